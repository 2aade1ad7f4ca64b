#!/usr/bin/python3
"""Plots the wave of each prestige of a simulator run against the simulated days.

usage: plot_balance.py CSVData.csv OUT.svg
"""
import csv
import sys
from pathlib import Path

KIND, DAY, WAVE, LAND = 0, 2, 3, 270
LANDS = ["Prestige", "GreenLand", "SnowLand", "DesertLand", "VolcanoLand", "SwampLand", "DarkLand"]
WIDTH, HEIGHT, LEFT, RIGHT, TOP, BOTTOM = 640, 360, 50, 620, 30, 320
TOP_WAVE = 4500


def plot(rows):
    last_day = int(rows[-1][DAY])

    def x(day):
        return round(LEFT + (RIGHT - LEFT) * int(day) / last_day)

    def y(wave):
        return round(BOTTOM - (BOTTOM - TOP) * int(wave) / TOP_WAVE)

    yield f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {WIDTH} {HEIGHT}" font-family="sans-serif" font-size="12">'
    yield f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#fff"/>'
    yield f'<text x="{LEFT}" y="20" font-weight="bold">Wave at each prestige, and the lands conquered</text>'
    for wave in range(0, TOP_WAVE, 1000):
        yield f'<path d="M{LEFT} {y(wave)}H{RIGHT}" stroke="#ddd"/>'
        yield f'<text x="{LEFT - 6}" y="{y(wave) + 4}" text-anchor="end">{wave}</text>'
    for day in range(0, last_day + 1, 10):
        yield f'<text x="{x(day)}" y="{BOTTOM + 20}" text-anchor="middle">day {day}</text>'
    for row in rows:
        if row[KIND] == "prestige":
            yield f'<circle cx="{x(row[DAY])}" cy="{y(row[WAVE])}" r="2.5" fill="#3a7bd5"/>'
    for before, row in zip(rows, rows[1:]):
        if int(row[LAND]) > max(int(before[LAND]), 0):
            yield f'<circle cx="{x(row[DAY])}" cy="{y(row[WAVE])}" r="5" fill="#e8912d"/>'
            yield f'<text x="{x(row[DAY]) + 10}" y="{y(row[WAVE]) + 9}">{LANDS[int(row[LAND])]}</text>'


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], newline="") as log:
        Path(sys.argv[2]).write_text("\n".join(plot(list(csv.reader(log)))) + "\n</svg>\n")
