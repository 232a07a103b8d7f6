"""What the tests of sorafumi-cli's JSON need: the program and its schema."""
import json
import os
import subprocess

import pytest


@pytest.fixture(scope="session")
def cli():
    return os.environ["SORAFUMI_CLI"]


@pytest.fixture(scope="session")
def schema():
    with open(os.environ["SORAFUMI_SCHEMA"], encoding="utf-8") as f:
        return json.load(f)


def run(cli, args, stdin=b""):
    """The program's status, standard output and standard error (bytes)."""
    done = subprocess.run([cli, *args], input=stdin, capture_output=True, timeout=120)
    return done.returncode, done.stdout, done.stderr
