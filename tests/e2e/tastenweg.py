#!/usr/bin/env python3
"""The shortest run of arrow keys that takes player 2's cursor from one point to
another, read from the program's own cursor table:

    tastenweg.py TABELLEN_H FROM TO   ->   e.g. "Right Down Down"
"""
import re
import sys
from collections import deque


def cursor_tabelle(pfad):
    text = open(pfad, encoding="utf-8").read()
    rumpf = text[text.index("CursorTabelle{{") :]
    rumpf = rumpf[: rumpf.index("}};")]
    zeilen = re.findall(r"\{(\d+),\s*(\d+),\s*(\d+),\s*(\d+)\}", rumpf)
    return [tuple(map(int, z)) for z in zeilen]  # point 0 first


def weg(tabelle, von, nach):
    tasten = ("Left", "Right", "Up", "Down")
    vorher = {von: None}
    schlange = deque([von])
    while schlange:
        p = schlange.popleft()
        if p == nach:
            folge = []
            while vorher[p] is not None:
                p, taste = vorher[p]
                folge.append(taste)
            return list(reversed(folge))
        for taste, q in zip(tasten, tabelle[p]):
            if q not in vorher:
                vorher[q] = (p, taste)
                schlange.append(q)
    raise SystemExit(f"no way from {von} to {nach}")


if __name__ == "__main__":
    print(" ".join(weg(cursor_tabelle(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]))))
