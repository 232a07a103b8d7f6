"""The README's example: a CSV column of written dates converted."""
import csv
import os
import subprocess
import sys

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
