#!/usr/bin/python3
"""Lindenhof as a native Wayland client: the program runs on the caller's weston
(WAYLAND_DISPLAY, no DISPLAY and no Xwayland, so nothing could go through X), is driven
through the accessibility bus (inside the caller's dbus-run-session) and seen through
weston's screenshooter.

First a fresh start: the platform plugin the process mapped is Qt's Wayland plugin, the
main window and the settings dialog over it are on the bus, the screenshot shows the
board; "Übernehmen" closes the dialog, the "Spiel" menu opens with its entries.
Then a kept tournament with the computer to place: "Ja" goes on with it, the computer's
stone lands on a point (its name on the bus says so) and the screenshot changes there
by about a stone.
Last a kept game of two people: "Optionen" → "Zugliste anzeigen" opens the panel
"Zugliste und Analyse" inside the main window, the one frame of the program, which grows
by it on the bus and on the screen.

Usage: wayland.py PROGRAM WORK_DIR.  Prints "ok ..." / "FAIL ..." lines and ends with
"N passed, M failed"; the exit status is 1 when a check failed."""
import glob
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAMM, ARBEIT = sys.argv[1], sys.argv[2]
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "fixtures"))
from erzeuge import rekord  # noqa: E402  the hand-made tournament records

bestanden = 0
gescheitert = 0
prozesse = []


def pruefe(name, bedingung, detail=""):
    global bestanden, gescheitert
    if bedingung:
        bestanden += 1
        print("ok   " + name, flush=True)
    else:
        gescheitert += 1
        print("FAIL " + name + (" — " + str(detail) if detail else ""), flush=True)
    return bedingung


def warte(bedingung, sekunden=10):
    ctx = GLib.MainContext.default()
    ende = time.time() + sekunden
    while time.time() < ende:
        while ctx.iteration(False):
            pass
        try:
            ergebnis = bedingung()
        except Exception:  # an object gone while we asked
            ergebnis = None
        if ergebnis:
            return ergebnis
        time.sleep(0.1)
    return None


def programm():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name.lower() == "lindenhof":
            return app
    return None


def finde(wurzel, rolle, name=None, anfang=None):
    def passt(o):
        return o is not None and (rolle is None or o.getRole() == rolle) and (
            name is None or o.name == name) and (anfang is None or o.name.startswith(anfang))
    return pyatspi.findDescendant(wurzel, passt, breadth_first=True) if wurzel else None


def fenster(rolle, name):
    app = programm()
    if app is None:
        return None
    for f in app:
        if f is not None and f.getRole() == rolle and f.name == name:
            return f
    return None


def hat(obj, zustand):
    return obj.getState().contains(zustand)


def aktion(obj, *namen):
    """The first of the named actions the object offers. An action that opens a modal
    window is answered only when the window closes: the call gives up waiting after a
    second and the window is worked on."""
    a = obj.queryAction()
    for i in range(a.nActions):
        if a.getName(i).lower() in namen:
            pyatspi.setTimeout(1000, 1000)
            try:
                a.doAction(i)
            except Exception:  # the timed-out reply
                pass
            finally:
                pyatspi.setTimeout(25000, 60000)
            return True
    raise RuntimeError("no action %s on %s (%s)" % (
        namen, obj.name, [a.getName(i) for i in range(a.nActions)]))


def starte_programm(home):
    os.makedirs(home, exist_ok=True)
    umgebung = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "XAUTHORITY")}
    umgebung.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                    XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                    XDG_CACHE_HOME=os.path.join(home, ".cache"),
                    QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                    QT_ACCESSIBILITY="1", LC_ALL="C.UTF-8")
    p = subprocess.Popen([PROGRAMM], env=umgebung, cwd=home,
                         stdout=open(os.path.join(ARBEIT, "lindenhof.log"), "a"),
                         stderr=subprocess.STDOUT)
    prozesse.append(p)
    return p


def stoppe(p):
    if p.poll() is None:
        p.terminate()
        try:
            p.wait(5)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()


def plattform(p):
    """The Qt platform plugins the process has mapped, and whether DISPLAY is set."""
    with open("/proc/%d/maps" % p.pid) as f:
        plugins = sorted({z.split("/")[-1].strip() for z in f if "/platforms/libq" in z})
    with open("/proc/%d/environ" % p.pid, "rb") as f:
        display = any(e.startswith(b"DISPLAY=") for e in f.read().split(b"\0"))
    return plugins, display


# --- screenshots ------------------------------------------------------------------------

zaehler = 0


def foto(name):
    """weston's screenshooter writes the whole output to a PNG in its working folder;
    it is renamed to NAME.png and read as rows of (r, g, b)."""
    global zaehler
    zaehler += 1
    ordner = os.path.join(ARBEIT, "foto-%d" % zaehler)
    os.makedirs(ordner)
    subprocess.run(["weston-screenshooter"], cwd=ordner, timeout=10,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    dateien = glob.glob(os.path.join(ordner, "*.png"))
    if not dateien:
        return None
    ziel = os.path.join(ARBEIT, name + ".png")
    os.rename(dateien[0], ziel)
    return lies_png(ziel)


def lies_png(pfad):
    """A PNG as rows of 8-bit RGB, through ImageMagick."""
    breite, hoehe = map(int, subprocess.run(
        ["identify", "-format", "%w %h", pfad], capture_output=True, text=True,
        check=True).stdout.split())
    roh = subprocess.run(["convert", pfad, "-depth", "8", "rgb:-"], capture_output=True,
                         check=True).stdout
    return breite, hoehe, 3, [roh[y * breite * 3:(y + 1) * breite * 3] for y in range(hoehe)]


def anteile(bild):
    """The shares of the screen in the board's sky blue, its meadow green and the cream
    of its empty points: a painted board, not an empty or a black output."""
    breite, hoehe, bpp, zeilen = bild
    himmel = wiese = punkte = 0
    for zeile in zeilen[::2]:
        for x in range(0, breite * bpp, 2 * bpp):
            r, g, b = zeile[x], zeile[x + 1], zeile[x + 2]
            if b > r + 40 and b > g and b > 150:
                himmel += 1
            elif g > r + 30 and g > b + 30:
                wiese += 1
            elif r > 235 and g > 225 and 190 < b < 235:
                punkte += 1
    n = (breite // 2) * (hoehe // 2)
    return himmel / n, wiese / n, punkte / n


def markiert(bild):
    """The pixels in the orange of the frame round the last turn's stone."""
    breite, _, bpp, zeilen = bild
    anzahl = 0
    for zeile in zeilen:
        for x in range(0, breite * bpp, bpp):
            r, g, b = zeile[x], zeile[x + 1], zeile[x + 2]
            if r > 220 and 130 < g < 200 and b < 70:
                anzahl += 1
    return anzahl


def unterschied(a, b):
    """The pixels that differ by more than a little and their bounding box."""
    breite, hoehe, bpp, za = a
    zb = b[3]
    anzahl, box = 0, None
    for y in range(hoehe):
        if za[y] == zb[y]:
            continue
        for x in range(breite):
            i = x * bpp
            if sum(abs(za[y][i + k] - zb[y][i + k]) for k in range(3)) > 60:
                anzahl += 1
                box = (x, y, x, y) if box is None else (
                    min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y))
    return anzahl, box


# --- the cases --------------------------------------------------------------------------


def erster_start(home):
    p = starte_programm(home)
    haupt = warte(lambda: fenster(pyatspi.ROLE_FRAME, "Lindenhof"), 20)
    pruefe("the main window \"Lindenhof\" is on the accessibility bus", haupt is not None)
    if haupt is None:
        stoppe(p)
        return
    plugins, display = plattform(p)
    pruefe("the process runs on Qt's Wayland plugin, no X: %s" % plugins,
           plugins and all(n.startswith("libqwayland") for n in plugins) and not display,
           "DISPLAY set" if display else "")
    dialog = warte(lambda: fenster(pyatspi.ROLE_DIALOG, "Einstellungen Lindenhof"), 10)
    pruefe("the settings dialog \"Einstellungen Lindenhof\" is shown at start",
           dialog is not None and hat(dialog, pyatspi.STATE_SHOWING))
    time.sleep(0.5)
    bild = foto("start")
    if pruefe("weston's screenshooter takes the screen", bild is not None):
        himmel, wiese, punkte = anteile(bild)
        pruefe("the screenshot shows the board: sky %.0f %%, meadow %.0f %%, points %.1f %%"
               % (100 * himmel, 100 * wiese, 100 * punkte),
               # The settings dialog grows with the fitted board and covers much of it.
               himmel > 0.03 and wiese > 0.03 and punkte > 0.005)
    if dialog is None:
        stoppe(p)
        return
    aktion(finde(dialog, pyatspi.ROLE_PUSH_BUTTON, "Übernehmen"), "press", "click")
    pruefe("\"Übernehmen\" closes the settings dialog",
           warte(lambda: not hat(dialog, pyatspi.STATE_SHOWING), 10))

    time.sleep(1.0)  # weston fades the closed dialog out
    menue = finde(finde(haupt, pyatspi.ROLE_MENU_BAR), pyatspi.ROLE_MENU_ITEM, "Spiel")
    if not pruefe("the menu bar has the \"Spiel\" menu", menue is not None,
                  [(c.getRoleName(), c.name) for c in finde(haupt, pyatspi.ROLE_MENU_BAR) or []]):
        stoppe(p)
        return
    vorher = foto("ohne-menue")
    aktion(menue, "show menu", "showmenu", "press", "click")
    neu = warte(lambda: (lambda e: e if e and hat(e, pyatspi.STATE_SHOWING) else None)(
        finde(menue, pyatspi.ROLE_MENU_ITEM, "Neues Turnier")), 10)
    pruefe("the \"Spiel\" menu opens with \"Neues Turnier\" showing", neu is not None)
    time.sleep(0.3)
    nachher = foto("menue")
    if vorher and nachher:
        anzahl, box = unterschied(vorher, nachher)
        pruefe("the open menu shows in the screenshot (%d pixels changed in %s)" % (anzahl, box),
               anzahl > 2000)
    stoppe(p)


def computer_setzt(home):
    # Against the computer ("Leicht") in the placing phase, the person's stone on 1, the
    # computer to place.
    brett = "1" + "0" * 31
    ordner = os.path.join(home, ".local", "share", "Lindenhof", "Lindenhof")
    os.makedirs(ordner, exist_ok=True)
    with open(os.path.join(ordner, "laufendes-turnier.sav"), "wb") as f:
        f.write(rekord(brett, (11, 12), (12, 12), 2, 1, 0, "Anna", "Computer", staerke=0))
    p = starte_programm(home)
    ja = warte(lambda: finde(programm(), pyatspi.ROLE_PUSH_BUTTON, None, "Ja") or
               finde(programm(), pyatspi.ROLE_PUSH_BUTTON, None, "&Ja"), 20)
    pruefe("the kept tournament is offered", ja is not None)
    if ja is None:
        stoppe(p)
        return
    # The board before the computer's stone: the question is answered only after the
    # screenshot, and the computer places only then.
    time.sleep(0.5)
    vorher = foto("vor-dem-stein")
    aktion(ja, "press", "click")
    brettobj = warte(lambda: finde(programm(), pyatspi.ROLE_PANEL, "Spielbrett") or
                     finde(programm(), pyatspi.ROLE_FILLER, "Spielbrett"), 10)
    if not pruefe("the board is on the bus", brettobj is not None):
        stoppe(p)
        return

    def weisse():
        return [k.name for k in brettobj if k is not None and "weiß" in k.name]
    gesetzt = warte(weisse, 20)
    pruefe("the computer places a stone: %s" % gesetzt, gesetzt and len(gesetzt) == 1,
           [k.name for k in brettobj])
    # The board shows the computer's stone about two seconds after the tournament goes
    # on (on X11 as well); the screen is looked at until it does.
    nachher = warte(lambda: (lambda b: b if b and markiert(b) > 300 else None)(
        foto("nach-dem-stein")), 10) or foto("nach-dem-stein")
    if vorher and nachher:
        rahmen = markiert(vorher), markiert(nachher)
        pruefe("the screenshot shows the new stone in the frame of the last turn "
               "(%d orange pixels before, %d after)" % rahmen,
               rahmen[0] < 50 and rahmen[1] > 300)
        himmel, wiese, punkte = anteile(nachher)
        pruefe("the screenshot after the stone still shows the board",
               # The settings dialog grows with the fitted board and covers much of it.
               himmel > 0.03 and wiese > 0.03 and punkte > 0.005)
    stoppe(p)


def studie_im_fenster(home):
    # Two people, both jumping, Anna to move: nothing moves by itself while the
    # panel opens.
    brett = "".join("1" if p in (1, 2, 10) else "2" if p in (20, 30, 31) else "0"
                    for p in range(1, 33))
    ordner = os.path.join(home, ".local", "share", "Lindenhof", "Lindenhof")
    os.makedirs(ordner, exist_ok=True)
    with open(os.path.join(ordner, "laufendes-turnier.sav"), "wb") as f:
        f.write(rekord(brett, (0, 0), (3, 3), 1, 3, 1, "Anna", "Bert"))
    p = starte_programm(home)
    ja = warte(lambda: finde(programm(), pyatspi.ROLE_PUSH_BUTTON, None, "Ja") or
               finde(programm(), pyatspi.ROLE_PUSH_BUTTON, None, "&Ja"), 20)
    if not pruefe("the kept game of two people is offered", ja is not None):
        stoppe(p)
        return
    aktion(ja, "press", "click")
    haupt = warte(lambda: fenster(pyatspi.ROLE_FRAME, "Lindenhof"), 10)
    menue = warte(lambda: finde(finde(haupt, pyatspi.ROLE_MENU_BAR), pyatspi.ROLE_MENU_ITEM,
                                "Optionen"), 10) if haupt else None
    if not pruefe("the menu bar has the \"Optionen\" menu", menue is not None):
        stoppe(p)
        return
    time.sleep(1.0)  # weston fades the closed question out
    breite_vorher = haupt.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width
    vorher = foto("ohne-studie")
    aktion(menue, "show menu", "showmenu", "press", "click")
    eintrag = warte(lambda: (lambda e: e if e and hat(e, pyatspi.STATE_SHOWING) else None)(
        finde(menue, pyatspi.ROLE_MENU_ITEM, "Zugliste anzeigen")), 10)
    if not pruefe("the \"Optionen\" menu opens with \"Zugliste anzeigen\"", eintrag is not None):
        stoppe(p)
        return
    aktion(eintrag, "click", "press", "toggle")
    studie = warte(lambda: (lambda s: s if s and hat(s, pyatspi.STATE_SHOWING) else None)(
        finde(programm(), None, "Zugliste und Analyse")), 10)
    if not pruefe("\"Zugliste anzeigen\" shows the panel \"Zugliste und Analyse\"",
                  studie is not None):
        stoppe(p)
        return
    vorfahren = []
    o = studie.parent
    while o is not None and o.getRole() != pyatspi.ROLE_APPLICATION:
        vorfahren.append((o.getRoleName(), o.name))
        o = o.parent
    pruefe("the panel lies inside the main window", vorfahren and vorfahren[-1] == (
        haupt.getRoleName(), "Lindenhof"), vorfahren)
    rahmen = [(f.getRoleName(), f.name) for f in programm()
              if f is not None and f.getRole() == pyatspi.ROLE_FRAME]
    pruefe("the program has one frame, the main window: %s" % rahmen,
           rahmen == [(haupt.getRoleName(), "Lindenhof")])
    breite = warte(lambda: (lambda b: b if b > breite_vorher else None)(
        haupt.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width), 10)
    pruefe("the main window grows by the panel (%s wide, %s before)" % (breite, breite_vorher),
           breite is not None)
    time.sleep(1.0)
    nachher = foto("mit-studie")
    if vorher and nachher:
        anzahl, box = unterschied(vorher, nachher)
        # The window grows to the right by the panel: what changed is wider than the
        # window was.
        pruefe("the screenshot shows the wider window (%d pixels changed in %s, %d wide before)"
               % (anzahl, box, breite_vorher), anzahl > 20000 and box is not None and
               box[2] - box[0] > breite_vorher)
        himmel, wiese, punkte = anteile(nachher)
        pruefe("the screenshot with the panel still shows the board",
               himmel > 0.03 and wiese > 0.03 and punkte > 0.005)
    stoppe(p)


def main():
    try:
        erster_start(os.path.join(ARBEIT, "home-1"))
        computer_setzt(os.path.join(ARBEIT, "home-2"))
        studie_im_fenster(os.path.join(ARBEIT, "home-3"))
    finally:
        for p in reversed(prozesse):
            stoppe(p)
    print("%d passed, %d failed" % (bestanden, gescheitert))
    return 1 if gescheitert else 0


if __name__ == "__main__":
    sys.exit(main())
