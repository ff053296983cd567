#!/usr/bin/env python3
"""The rooms of src/ and which rooms each may use: a file in a room includes headers of
its own room and of the rooms below it, never of one above. Fails, naming each file and
include, when an include runs the wrong way or a folder under src/ is no listed room.

Usage: raeume.py SRC_FOLDER
"""
import pathlib
import re
import sys

# The one list of arrows: each room and the rooms it uses directly. What those use, it
# may use too.
NUTZT = {
    "rules": [],
    "datei": [],
    "computer": ["rules"],
    "stellung": ["rules"],
    "endspiel": ["stellung", "datei"],
    "meister": ["endspiel"],
    "analyse": ["meister"],
    "view": ["rules"],
    "ablage": ["rules", "datei"],
    "klang": ["ablage"],
    "dialoge": ["ablage", "view"],
    "arbeit": [],
    "studie": ["analyse", "view", "arbeit"],
    "hauptfenster": ["dialoge", "klang", "computer", "studie"],
}

EINBINDUNG = re.compile(r'^\s*#\s*include\s*"([^"/]+)/[^"]*"')


def erreichbar(raum):
    """The rooms a room may include: itself and everything below it."""
    gesehen, offen = {raum}, [raum]
    while offen:
        for unten in NUTZT[offen.pop()]:
            if unten not in gesehen:
                gesehen.add(unten)
                offen.append(unten)
    return gesehen


def pruefe(src):
    fehler = []
    for ordner in sorted(p for p in src.iterdir() if p.is_dir()):
        raum = ordner.name
        if raum not in NUTZT:
            fehler.append(f"src/{raum}/: kein Raum in der Liste der Pfeile")
            continue
        erlaubt = erreichbar(raum)
        for datei in sorted(ordner.rglob("*")):
            if datei.suffix not in (".h", ".cpp"):
                continue
            for nr, zeile in enumerate(datei.read_text(encoding="utf-8").splitlines(), 1):
                m = EINBINDUNG.match(zeile)
                if m and m.group(1) in NUTZT and m.group(1) not in erlaubt:
                    fehler.append(f"{datei.relative_to(src.parent)}:{nr}: {raum} bindet "
                                  f"{m.group(1)} ein, einen Raum darüber")
    return fehler


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    for unbekannt in {u for unten in NUTZT.values() for u in unten} - NUTZT.keys():
        print(f"Pfeil zu {unbekannt}, der kein Raum ist", file=sys.stderr)
        return 2
    fehler = pruefe(pathlib.Path(sys.argv[1]))
    for f in fehler:
        print(f)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
