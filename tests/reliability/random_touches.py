#!/usr/bin/env python3
"""Writes an input file of random touches for a headless run, as a child's hands might make
them: taps, drags, presses never released, releases and moves with no press before them,
anywhere on the scene (wider on the shop's long aisle).

Usage: random_touches.py SEED SECONDS SCENE > moves.txt
"""
import random
import sys


def main():
    seed, seconds, scene = int(sys.argv[1]), float(sys.argv[2]), sys.argv[3]
    rng = random.Random(seed)
    left, right = (-12.0, 30.0) if scene == "Category2" else (-9.5, 9.5)
    low, high = -5.5, 5.5

    def place():
        return rng.uniform(left, right), rng.uniform(low, high)

    lines = []

    def event(t, kind, x, y):
        lines.append("%.4f %s %.3f %.3f" % (t, kind, x, y))

    t = rng.uniform(0, 0.5)
    while t < seconds:
        x, y = place()
        gesture = rng.random()
        if gesture < 0.45:  # a tap
            event(t, "press", x, y)
            event(t + rng.uniform(0.02, 0.4), "release", x, y)
        elif gesture < 0.8:  # a drag
            tx, ty = place()
            steps = rng.randint(1, 20)
            length = rng.uniform(0.05, 1.5)
            event(t, "press", x, y)
            for s in range(1, steps + 1):
                f = s / steps
                event(t + f * length, "move", x + (tx - x) * f, y + (ty - y) * f)
            if rng.random() < 0.9:
                event(t + length + 0.01, "release", tx, ty)
        elif gesture < 0.9:
            event(t, "release", x, y)
        else:
            event(t, "move", x, y)
        t += rng.expovariate(1 / 0.35)
    print("# random touches: seed %d, %g seconds, scene %s" % (seed, seconds, scene))
    print("\n".join(lines))


if __name__ == "__main__":
    main()
