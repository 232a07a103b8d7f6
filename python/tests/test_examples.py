"""The README's example: a CSV column of written dates converted."""
import csv
import os
import subprocess
import sys

import pytest

import sorafumi

EXAMPLE = os.path.join(os.path.dirname(__file__), "..", "examples", "convert_csv_column.py")


def test_the_csv_example_adds_each_rows_answer(tmp_path):
    written = ["天正10年6月2日", "2023-04-19", "明治5年12月3日", "-666-01-01", "旧暦2023年閏2月29日"]
    source, target = tmp_path / "letters.csv", tmp_path / "dated.csv"
    with open(source, "w", newline="", encoding="utf-8-sig") as f:
        out = csv.writer(f)
        out.writerow(["letter", "written"])
        out.writerows([i, text] for i, text in enumerate(written))
    subprocess.run([sys.executable, EXAMPLE, str(source), str(target), "written"], check=True,
                   env={**os.environ}, timeout=60)
    with open(target, newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f))
    assert [r["written"] for r in rows] == written
    assert [(r["date"], r["old_calendar"], r["rokuyou"], r["error"]) for r in rows] == [
        ("1582-06-21", "1582年6月2日", "先勝", ""),
        ("2023-04-19", "2023年閏2月29日", "赤口", ""),
        ("", "", "", sorafumi.convert("明治5年12月3日")["error"]),
        ("-0666-01-01", "", "", ""),  # before the month table: no old-calendar date
        ("2023-04-19", "2023年閏2月29日", "赤口", ""),
    ]


def run_example(*arguments):
    return subprocess.run([sys.executable, EXAMPLE, *map(str, arguments)], capture_output=True, text=True,
                          env={**os.environ}, timeout=60)


@pytest.mark.parametrize(("lines", "column", "message"), [
    (["letter,written", "1,2023-04-19", "2,2023-04-20,extra"], "written", "line 3: more fields than the header names"),
    (["letter,written", "1,2023-04-19"], "missing", "no column 'missing'"),
    (["letter,date", "1,2023-04-19"], "letter", "the columns date would be overwritten"),
    ([], "written", "empty file"),
])
def test_the_csv_example_refuses_a_bad_file_and_leaves_the_old_output_whole(tmp_path, lines, column, message):
    source, target = tmp_path / "letters.csv", tmp_path / "dated.csv"
    source.write_text("".join(line + "\n" for line in lines), encoding="utf-8")
    target.write_text("an earlier whole file\n", encoding="utf-8")
    done = run_example(source, target, column)
    assert done.returncode == 1 and done.stdout == ""
    assert done.stderr.startswith("convert_csv_column.py: ") and message in done.stderr
    assert done.stderr.count("\n") == 1
    assert target.read_text(encoding="utf-8") == "an earlier whole file\n"
    assert sorted(p.name for p in tmp_path.iterdir()) == ["dated.csv", "letters.csv"]  # no partial file left


def test_the_csv_example_leaves_no_partial_file_when_the_last_step_fails(tmp_path):
    # Every row written, then the rename fails: the target is a folder.
    source, target = tmp_path / "letters.csv", tmp_path / "dated.csv"
    source.write_text("letter,written\n" + "".join(f"{i},2023-04-19\n" for i in range(5000)), encoding="utf-8")
    target.mkdir()
    done = run_example(source, target, "written")
    assert done.returncode == 1 and "convert_csv_column.py: " in done.stderr
    assert sorted(p.name for p in tmp_path.iterdir()) == ["dated.csv", "letters.csv"]
    assert list(target.iterdir()) == []
