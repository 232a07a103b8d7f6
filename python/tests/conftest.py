"""What the module's tests compare with: the built sorafumi-cli."""
import json
import os
import subprocess

import pytest


@pytest.fixture(scope="session")
def cli():
    return os.environ["SORAFUMI_CLI"]


def run_cli(cli, args, stdin=b""):
    """The program's status, standard output and standard error (text)."""
    done = subprocess.run([cli, *args], input=stdin, capture_output=True, timeout=120)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def cli_json(cli, *args):
    """The whole object `sorafumi-cli --json [OPTION...] DATE` prints."""
    status, out, err = run_cli(cli, ["--json", *args])
    assert status == 0, err
    answer = json.loads(out)
    assert answer["ephemeris"] in ("files", "moshier")
    return answer


def cli_error(cli, date_text):
    """The one-line message `sorafumi-cli DATE` refuses the date with."""
    status, out, err = run_cli(cli, [date_text])
    assert status == 2 and out == "", (status, out)
    prefix = "sorafumi-cli: "
    assert err.startswith(prefix) and err.endswith("\n") and err.count("\n") == 1, err
    return err[len(prefix):-1]


def cli_batch(cli, lines, options=()):
    """The answers `sorafumi-cli --batch` writes for the lines, one per line."""
    stdin = "".join(line + "\n" for line in lines).encode("utf-8")
    status, out, err = run_cli(cli, ["--batch", *options], stdin)
    assert status in (0, 2), err
    return [json.loads(line) for line in out.splitlines()]
