#!/usr/bin/env python3
"""Prints the stand-in for the chip's responses:  make_stand_in.py > responses.csv

Each response is a sum of smooth lobes, scaled so that it passes through five given points. The
width of the main lobe is then chosen to give the wanted DC gain.
"""

from decimal import ROUND_HALF_UP, Context, Decimal
from math import exp

POINTS = 80
STEP = Decimal("5.7870625e-12")
EIGHT_DIGITS = Context(prec=8, rounding=ROUND_HALF_UP)

HEAD = """\
# STAND-IN DATA: these are not the chip's measurements, and they are not for sign-off.
# Only the time stamps and five points each of T1, T3, T6 and T9 are the chip's; make_stand_in.py
# made up the rest. To build with the real responses, put them in a file of this form and run
#     cmake --preset release -DRQ71M40_RESPONSES=/path/to/measured.csv
# Time is in seconds, the impulse responses are in 1/s. Column T(1 + corner + 3 * Vreg) is used.
time,T1,T2,T3,T4,T5,T6,T7,T8,T9"""

# DC gain; then the values at the first two points, the peak, the minimum and the last point.
T3 = (1.00, {0: 53794086, 1: -699600510, 14: 46176751000, 29: -13216341000, 79: 1584205000})
RESPONSES = [
    (0.815, {0: 217526910, 1: -405969070, 14: 33016941000, 29: -12013053000, 79: 1614162100}),
    (0.90, {0: 1.4e8, 1: -5.5e8, 14: 3.95e10, 29: -1.26e10, 79: 1.60e9}),
    T3,
    (0.88, {0: 2.6e8, 1: -4.2e8, 14: 3.80e10, 30: -1.23e10, 79: 1.25e9}),
    (0.95, {0: 1.8e8, 1: -5.8e8, 14: 4.30e10, 30: -1.28e10, 79: 1.35e9}),
    T3,
    (1.04, {0: 3.5e8, 1: -3.9e8, 15: 5.10e10, 30: -1.27e10, 79: 6.0e8}),
    (1.12, {0: 4.1e8, 1: -4.1e8, 15: 5.80e10, 31: -1.31e10, 79: 3.0e8}),
    (1.195, {0: 480061240, 1: -433102050, 15: 65214284000, 31: -13550619000, 79: 54000816}),
]


def bell(centre, width):
    return [exp(-0.5 * ((k - centre) / width) ** 2) for k in range(POINTS)]


def curve_through(points, main_width):
    _, _, peak, minimum, _ = points
    settling = [1 / (1 + exp((50 - k) / 4)) for k in range(POINTS)]
    lobes = [bell(0, 0.5), bell(1, 1.5), bell(peak, main_width), bell(minimum, 4.5), settling]
    curve = [0.0] * POINTS
    # The lobes overlap little, so correcting each at its own point in turn converges.
    for _ in range(50):
        for (k, value), lobe in zip(points.items(), lobes):
            scale = (value - curve[k]) / lobe[k]
            curve = [y + scale * x for y, x in zip(curve, lobe)]
    return curve


def response(gain, points):
    narrow, wide = 1.0, 5.0
    for _ in range(40):
        width = (narrow + wide) / 2
        curve = curve_through(points, width)
        if sum(curve) * float(STEP) < gain:
            narrow = width
        else:
            wide = width
    return curve


def main():
    curves = [response(*facts) for facts in RESPONSES]
    print(HEAD)
    for k in range(POINTS):
        row = [float(EIGHT_DIGITS.multiply(STEP, k))] + [curve[k] for curve in curves]
        print(",".join(f"{value:.7e}" for value in row))


if __name__ == "__main__":
    main()
