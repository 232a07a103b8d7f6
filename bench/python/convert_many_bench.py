#!/usr/bin/python3
"""How fast sorafumi.convert_many() answers 10^6 ISO dates (goal: under 2 s).

Run by `make bench` (target python_benchmark) with the built module on
PYTHONPATH; by hand:

    PYTHONPATH=build/python /usr/bin/python3 bench/python/convert_many_bench.py

Each repetition converts the same million lines, every day from 1900-01-01
on in turn, and reports the wall time and the process's CPU time (both
threads of work: the library's and the dicts'). On a busy machine the CPU
time is the fairer figure.
"""
import datetime
import statistics
import sys
import time

import sorafumi

LINES = 10**6
REPETITIONS = 5
GOAL_SECONDS = 2.0


def main():
    first = datetime.date(1900, 1, 1).toordinal()
    days = 151 * 365  # 1900 to 2050
    lines = [datetime.date.fromordinal(first + i % days).isoformat() for i in range(LINES)]
    walls, cpus = [], []
    for _ in range(REPETITIONS):
        wall, cpu = time.perf_counter(), time.process_time()
        answers = sorafumi.convert_many(lines)
        walls.append(time.perf_counter() - wall)
        cpus.append(time.process_time() - cpu)
        assert len(answers) == LINES and "day" in answers[-1]
        del answers
    wall, cpu = statistics.median(walls), statistics.median(cpus)
    print(f"convert_many, {LINES} ISO dates, {REPETITIONS} repetitions")
    print(f"  wall  median {wall:.3f} s  min {min(walls):.3f} s  max {max(walls):.3f} s  "
          f"({LINES / wall:,.0f} lines/s)")
    print(f"  cpu   median {cpu:.3f} s  min {min(cpus):.3f} s  max {max(cpus):.3f} s")
    # The work is one thread's: on an idle core the wall time is the CPU time,
    # on a busy machine the wall time also counts the others' work.
    for figure, seconds in (("cpu", cpu), ("wall", wall)):
        print(f"  goal  under {GOAL_SECONDS:.0f} s by median {figure}: {'met' if seconds < GOAL_SECONDS else 'NOT met'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
