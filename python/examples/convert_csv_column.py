#!/usr/bin/python3
"""Adds the civil date, the old-calendar date and the 六曜 to every row of a CSV
file, from the dates written in one of its columns (any form sorafumi-cli
reads: 2023-04-19, 天正10年6月2日, 旧暦2023年閏2月29日, ...).

    convert_csv_column.py IN.csv OUT.csv COLUMN

OUT.csv appears whole or not at all: the rows are written to a temporary
file beside it, renamed to OUT.csv once every row is written. A row with
more fields than the header, a missing column or a failed write leaves no
OUT.csv (an earlier one stays as it was) and exits with status 1 and one line
saying why.
"""
import csv
import os
import sys
import tempfile

import sorafumi

ADDED = ["date", "old_calendar", "rokuyou", "error"]


class Refused(Exception):
    """The input cannot be converted as it stands."""


def read_rows(source, column):
    with open(source, newline="", encoding="utf-8-sig") as f:
        reader = csv.DictReader(f)
        if reader.fieldnames is None:
            raise Refused(f"{source}: empty file, no header row")
        if column not in reader.fieldnames:
            raise Refused(f"{source}: no column {column!r} (the columns are {', '.join(reader.fieldnames)})")
        clashing = [name for name in ADDED if name in reader.fieldnames]
        if clashing:
            raise Refused(f"{source}: the columns {', '.join(clashing)} would be overwritten")
        rows = []
        for row in reader:
            # DictReader keeps a row's extra fields under the key None.
            if None in row:
                raise Refused(f"{source}, line {reader.line_num}: more fields than the header names")
            rows.append(row)
        return reader.fieldnames, rows


def answered(row, answer):
    day = answer.get("day")
    old_calendar = ""
    if day and day["lunar_month"]:
        leap = "閏" if day["leap"] else ""
        old_calendar = f"{day['lunar_year']}年{leap}{day['lunar_month']}月{day['lunar_day']}日"
    return {**row, "date": answer.get("date", ""), "old_calendar": old_calendar,
            "rokuyou": (day["rokuyou"] or "") if day else "", "error": answer.get("error", "")}


def convert_column(source, target, column):
    fields, rows = read_rows(source, column)
    answers = sorafumi.convert_many(row[column] for row in rows)
    folder = os.path.dirname(os.path.abspath(target))
    handle, partial = tempfile.mkstemp(dir=folder, prefix=".", suffix=".part")
    try:
        with open(handle, "w", newline="", encoding="utf-8") as f:
            writer = csv.DictWriter(f, fieldnames=fields + ADDED)
            writer.writeheader()
            writer.writerows(answered(row, answer) for row, answer in zip(rows, answers))
            f.flush()
            os.fsync(f.fileno())
        os.chmod(partial, 0o666 & ~current_umask())
        os.replace(partial, target)
    except BaseException:
        os.unlink(partial)
        raise


def current_umask():
    mask = os.umask(0)
    os.umask(mask)
    return mask


def main(arguments):
    if len(arguments) != 3:
        sys.exit(__doc__)
    try:
        convert_column(*arguments)
    except (Refused, OSError, csv.Error, UnicodeDecodeError) as e:
        sys.exit(f"convert_csv_column.py: {e}")


if __name__ == "__main__":
    main(sys.argv[1:])
