#!/usr/bin/env python3
"""Members, parameters and locals in src/ are named plainly: no identifier ends in an
underscore. Such a name usually marks a member, or a parameter that would otherwise hide
one; the code names both by their meaning instead. Comments and string and character
literals are not looked at, nor the front half of a name pasted together in a macro
(`pa_##name` spells the library's `pa_...` functions). Fails, naming each file, line and
identifier.

Usage: namen.py SRC_FOLDER
"""
import pathlib
import re
import sys

# Files whose cases are still waiting for a rename that is under way elsewhere; each with
# the reason. Take a file off once it is clean (the check says so).
AUSNAHMEN = set()

# A name ending in "_", unless what follows is "##" (the macro pastes it to another).
NAME = re.compile(r"\b[A-Za-z][A-Za-z0-9_]*_\b(?!\s*##)")

# Comments, string literals (raw ones too) and character literals, so that they can be
# blanked out. A quote right after a digit or letter is a digit separator (1'000), unless
# the letters are a character literal's prefix (u8, u, U, L).
UNBEACHTET = re.compile(
    r'//[^\n]*'
    r'|/\*.*?\*/'
    r'|\b(?:u8|[uUL])?R"(?P<ende>[^(\s]*)\(.*?\)(?P=ende)"'
    r'|"(?:\\.|[^"\\\n])*"'
    r"|(?:(?<![0-9A-Za-z_])|(?<=\bu8)|(?<=\b[uUL]))'(?:\\.|[^'\\\n])+'",
    re.DOTALL,
)


def ohne_text(quelle):
    """The source with comments and literals blanked out; line breaks stay, so line
    numbers stay true."""
    return UNBEACHTET.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), quelle)


def funde(quelle):
    """(line number, name) for each name ending in "_" in the code of one file."""
    gefunden = []
    for nr, zeile in enumerate(ohne_text(quelle).splitlines(), 1):
        gefunden.extend((nr, m.group(0)) for m in NAME.finditer(zeile))
    return gefunden


def pruefe(src):
    fehler, hinweise = [], []
    for datei in sorted(src.rglob("*")):
        if datei.suffix not in (".h", ".cpp"):
            continue
        name = datei.relative_to(src).as_posix()
        gefunden = funde(datei.read_text(encoding="utf-8"))
        if name in AUSNAHMEN:
            if not gefunden:
                hinweise.append(f"src/{name}: keine Namen mit _ am Ende mehr, "
                                "aus AUSNAHMEN in namen.py nehmen")
            continue
        fehler.extend(f"src/{name}:{nr}: {wort} endet mit _" for nr, wort in gefunden)
    return fehler, hinweise


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    fehler, hinweise = pruefe(pathlib.Path(sys.argv[1]))
    for h in hinweise:
        print(h)
    for f in fehler:
        print(f, file=sys.stderr)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
