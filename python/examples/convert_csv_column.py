#!/usr/bin/python3
"""Adds the civil date, the old-calendar date and the 六曜 to every row of a CSV
file, from the dates written in one of its columns (any form sorafumi-cli
reads: 2023-04-19, 天正10年6月2日, 旧暦2023年閏2月29日, ...).

    convert_csv_column.py IN.csv OUT.csv COLUMN
"""
import csv
import sys

import sorafumi


def convert_column(source, target, column):
    with open(source, newline="", encoding="utf-8-sig") as f:
        reader = csv.DictReader(f)
        fields = reader.fieldnames + ["date", "old_calendar", "rokuyou", "error"]
        rows = list(reader)
    answers = sorafumi.convert_many(row[column] for row in rows)
    with open(target, "w", newline="", encoding="utf-8") as f:
        writer = csv.DictWriter(f, fieldnames=fields)
        writer.writeheader()
        for row, answer in zip(rows, answers):
            day = answer.get("day")
            if day and day["lunar_month"]:
                leap = "閏" if day["leap"] else ""
                row["old_calendar"] = f"{day['lunar_year']}年{leap}{day['lunar_month']}月{day['lunar_day']}日"
            row["date"] = answer.get("date", "")
            row["rokuyou"] = (day["rokuyou"] or "") if day else ""
            row["error"] = answer.get("error", "")
            writer.writerow(row)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    convert_column(*sys.argv[1:])
