#!/usr/bin/env python3
"""Print the fundamental deviation rows of src/fits/fitstable.cpp from a CSV.

Usage: gen_fits_deviation_rows.py deviations.csv > rows.inc

The CSV has one row per nominal size step: step_lo, step_hi, then the columns
listed in COLUMNS below (micrometres; an empty cell is a letter that the
standard does not define in that step). The output is the body of the
kDeviationRows array, one brace-enclosed row per step, undefined cells written
as U (std::nullopt), to be pasted into fitstable.cpp.
"""
import csv
import sys

COLUMNS = [
    "a", "b", "c", "cd", "d", "e", "ef", "f", "fg", "g", "h",
    "j56", "j7", "j8", "k47", "k_other", "m", "n", "p", "r", "s", "t", "u",
    "v", "x", "y", "z", "za", "zb", "zc",
    "J6", "J7", "J8", "K_le8_base", "M_le8_base", "M_gt8", "N_le8_base", "N_gt8",
    "P_gt7", "R_gt7", "S_gt7", "T_gt7", "U_gt7",
]


def main():
    with open(sys.argv[1], newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f))
    if len(rows) != 25:
        sys.exit("expected 25 nominal size steps, got %d" % len(rows))
    for row in rows:
        cells = []
        for name in COLUMNS:
            text = row[name].strip()
            cells.append("U" if text == "" else text)
        print("    {%s, %s, {%s}}," % (row["step_lo"], row["step_hi"], ", ".join(cells)))


if __name__ == "__main__":
    main()
