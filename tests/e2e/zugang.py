#!/usr/bin/python3
"""Lindenhof through a screen reader's eyes: the program runs on the AT-SPI bus (inside
the caller's dbus-run-session, in the caller's X server), this script listens to the
bus with pyatspi as Orca does and, where Orca is installed, runs Orca itself with its
debug log and reads what it spoke.

First the settings dialog: the focus names the checked radio button, the toggle action
on "Mensch" and on the time-limit boxes works as a click does, the seconds field is a
spin button with its value.
Then a short game against the computer from a kept tournament, player 1 at the keys:
the selected stone (taken up, put back, taken up again), the point under the frame read
out anew when its stone changes (no name change Orca cannot speak), the own move with
its mill and the removal request, the removal, the computer's turn, F3, F6 into the
move list and back, the analysis of the game with its list of turns, resigning and the
winner.
Last a game of two people at 3 v 3 with the solved endings in the cache: the panel's
page "Nebenlinie" lists every turn with its outcome, and Orca reads the row the keys
are on, turn and outcome together.

Then the program in English (the language chosen in the settings file): the settings
dialog and the menus by their English names, Orca speaking them, and a screenshot of
the window in the X server.

Usage: zugang.py BUILD_DIR WORK_DIR.  Prints "ok ..." / "FAIL ..." lines and ends with
"N passed, M failed"; the exit status is 1 when a check failed."""
import os
import re
import shutil
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

BUILD, ARBEIT = sys.argv[1], sys.argv[2]
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "fixtures"))
from erzeuge import rekord  # noqa: E402  the hand-made tournament records

bestanden = 0
gescheitert = 0
ereignisse = []  # (type, role, name, detail1, any_data) as the bus delivered them
prozesse = []
orca_protokoll = None  # Orca's debug log while it runs
orca_bis_zur_suche = None  # the log's lines before the English walk over every object


def pruefe(name, bedingung, detail=""):
    global bestanden, gescheitert
    if bedingung:
        bestanden += 1
        print("ok   " + name, flush=True)
    else:
        gescheitert += 1
        print("FAIL " + name + (" — " + str(detail) if detail else ""), flush=True)
    return bedingung


def merke(e):
    try:
        rolle, name = e.source.getRole(), e.source.name
    except Exception:  # an object gone before we asked
        rolle, name = None, ""
    ereignisse.append((e.type, rolle, name, e.detail1, e.any_data))


def pumpe(sekunden):
    ctx = GLib.MainContext.default()
    ende = time.time() + sekunden
    while time.time() < ende:
        while ctx.iteration(False):
            pass
        time.sleep(0.02)


def warte(bedingung, sekunden=10):
    ende = time.time() + sekunden
    while time.time() < ende:
        pumpe(0.1)
        try:
            ergebnis = bedingung()
        except Exception:
            ergebnis = None
        if ergebnis:
            return ergebnis
    return None


def ansagen(ab=0):
    """The sentences of the notification objects shown since event number ab."""
    return [e[2] for e in ereignisse[ab:]
            if e[0] == "object:state-changed:showing" and e[1] == pyatspi.ROLE_NOTIFICATION
            and e[3] == 1]


def warte_auf_ansage(teil, ab, sekunden=10):
    return warte(lambda: next((a for a in ansagen(ab) if teil in a), None), sekunden)


def letzter_fokus(ab=0):
    fokus = [e for e in ereignisse[ab:] if e[0] == "object:state-changed:focused" and e[3] == 1]
    return fokus[-1] if fokus else None


def programm():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name.lower() == "lindenhof":
            return app
    return None


def finde(wurzel, rolle, name=None, anfang=None):
    def passt(o):
        return o is not None and (rolle is None or o.getRole() == rolle) and (name is None or o.name == name) and (
            anfang is None or o.name.startswith(anfang))
    return pyatspi.findDescendant(wurzel, passt, breadth_first=True)


def finde_fenster(rolle, name):
    app = programm()
    if app is None:
        return None
    for fenster in app:
        if fenster is not None and fenster.getRole() == rolle and fenster.name == name:
            return fenster
    return finde(app, rolle, name)


def aktion(obj, *namen):
    a = obj.queryAction()
    for i in range(a.nActions):
        if a.getName(i).lower() in namen:
            return a.doAction(i)
    raise RuntimeError("no action %s on %s (%s)" % (
        namen, obj.name, [a.getName(i) for i in range(a.nActions)]))


def aktion_ohne_antwort(obj, *namen):
    """An action that opens a modal window: the program answers only when the window
    closes, so the call gives up waiting after a second and the window is worked on."""
    pyatspi.setTimeout(1000, 1000)
    try:
        aktion(obj, *namen)
    except Exception:  # the timed-out reply
        pass
    finally:
        pyatspi.setTimeout(25000, 60000)


def hat(obj, zustand):
    return obj.getState().contains(zustand)


def taste(fenster_titel, *tasten):
    fenster = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                              "^%s$" % fenster_titel], capture_output=True, text=True,
                             timeout=10).stdout.split()
    subprocess.run(["xdotool", "windowfocus", "--sync", fenster[-1]], check=True, timeout=10)
    for t in tasten:
        subprocess.run(["xdotool", "key", t], check=True, timeout=10)
        pumpe(0.15)


def starte_programm(home, **mehr):
    umgebung = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                    XDG_DATA_HOME=os.path.join(home, ".local", "share"), **mehr,
                    QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                    QT_ACCESSIBILITY="1")
    p = subprocess.Popen([os.path.join(BUILD, "lindenhof")], env=umgebung,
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


def starte_orca(home):
    if shutil.which("orca") is None:
        return None, None
    log = os.path.join(ARBEIT, "orca-debug.out")
    umgebung = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                    XDG_DATA_HOME=os.path.join(home, ".local", "share"))
    p = subprocess.Popen(["orca", "--replace", "--debug-file=" + log], env=umgebung,
                         stdout=open(os.path.join(ARBEIT, "orca.log"), "w"),
                         stderr=subprocess.STDOUT)
    prozesse.append(p)
    # Orca writes its log through a buffer: it is read once Orca has stopped.
    def da():
        return any(a is not None and a.name.lower() == "orca" for a in pyatspi.Registry.getDesktop(0))
    if not warte(da, 30):
        return p, None
    pumpe(2)
    return p, log


def orca_ruhig(sekunden=5):
    """Waits until Orca has dealt with what it was sent: its debug log, which it writes
    at every event it handles, has stopped growing. Keys sent faster than Orca takes
    them are merged by it, and what it would have spoken for them is never spoken."""
    if orca_protokoll is None:
        return
    ende = time.time() + sekunden
    groesse, seit = -1, time.time()
    while time.time() < ende:
        pumpe(0.05)
        jetzt = os.path.getsize(orca_protokoll) if os.path.exists(orca_protokoll) else 0
        if jetzt != groesse:
            groesse, seit = jetzt, time.time()
        elif time.time() - seit >= 0.3:
            return


def orca_sagte(log, teil):
    if log is None:
        return False
    with open(log, errors="replace") as f:
        return any("SPEECH OUTPUT" in zeile and teil in zeile for zeile in f)


def orca_sagte_nach(log, vorher, teil):
    """Whether Orca spoke teil right after vorher, with nothing spoken between."""
    if log is None:
        return False
    with open(log, errors="replace") as f:
        gesagt = [zeile for zeile in f if "SPEECH OUTPUT" in zeile]
    return any(vorher in a and teil in b for a, b in zip(gesagt, gesagt[1:]))


def orca_zeilen(log, teil):
    if log is None:
        return []
    with open(log, errors="replace") as f:
        return [zeile.strip() for zeile in f if teil in zeile]


# ---------------------------------------------------------------------------------------


def tab_durch_die_gruppen(titel):
    """Tab through the settings dialog: the names the focus gives on the radio buttons."""
    gruppen = []
    for _ in range(14):
        ab = len(ereignisse)
        taste(titel, "Tab")
        pumpe(0.3)
        f = letzter_fokus(ab)
        if f and f[1] == pyatspi.ROLE_RADIO_BUTTON:
            gruppen.append(f[2])
    return gruppen


def einstellungen(home):
    p = starte_programm(home)
    dialog = warte(lambda: finde_fenster(pyatspi.ROLE_DIALOG, "Einstellungen Lindenhof"), 20)
    pruefe("settings dialog on the bus", dialog is not None)
    if dialog is None:
        stoppe(p)
        return
    pumpe(0.5)
    # Tab through the dialog: the focus names the checked button of each radio group, and
    # "Gegner" comes before "Schwierigkeit".
    gruppen = tab_durch_die_gruppen("Einstellungen Lindenhof")
    pruefe("tab focus names the checked radio buttons, Gegner first",
           gruppen[:2] == ["Computer", "Mittel"], gruppen)

    mensch = finde(dialog, pyatspi.ROLE_RADIO_BUTTON, "Mensch")
    aktion(mensch, "toggle", "press", "click")
    name2 = finde(dialog, pyatspi.ROLE_TEXT, "Spieler Nr.2")
    pruefe("toggle action on Mensch acts as a click",
           warte(lambda: hat(mensch, pyatspi.STATE_CHECKED) and
                 name2.queryText().getText(0, -1) == "Spieler 2", 5),
           name2.queryText().getText(0, -1))

    # The toggle action on the time-limit boxes acts as a click: "pro Spiel" turns the
    # seconds on with their bounds, "pro Zug" then takes its place, and off again.
    pro_spiel = finde(dialog, pyatspi.ROLE_CHECK_BOX, "pro Spiel")
    pro_zug = finde(dialog, pyatspi.ROLE_CHECK_BOX, "pro Zug")
    sekunden = finde(dialog, pyatspi.ROLE_SPIN_BUTTON, "Sekunden")

    def zeit():
        w = sekunden.queryValue()
        return (hat(pro_zug, pyatspi.STATE_CHECKED), hat(pro_spiel, pyatspi.STATE_CHECKED),
                hat(sekunden, pyatspi.STATE_ENABLED),
                (int(w.currentValue), int(w.minimumValue), int(w.maximumValue)))

    for box, erwartet in ((pro_spiel, (False, True, True, (300, 30, 900))),
                          (pro_zug, (True, False, True, (10, 5, 30))),
                          (pro_zug, (False, False, False, (0, 0, 0)))):
        aktion(box, "toggle", "press", "click")
        pruefe("toggle action on %s acts as a click %s" % (box.name, erwartet),
               warte(lambda: zeit() == erwartet, 5), zeit())

    # "pro Zug" by the keyboard, then the arrows: a spin button with value and bounds.
    pro_zug.queryComponent().grabFocus()
    pumpe(0.3)
    taste("Einstellungen Lindenhof", "space", "Tab", "Tab")
    sekunden = warte(lambda: finde(dialog, pyatspi.ROLE_SPIN_BUTTON, "Sekunden"), 5)
    f = letzter_fokus(0)
    pruefe("seconds arrows focused as spin button Sekunden",
           sekunden is not None and f is not None and f[1] == pyatspi.ROLE_SPIN_BUTTON, f)
    if sekunden is not None:
        wert = sekunden.queryValue()
        pruefe("seconds value 10 in 5..30",
               (wert.currentValue, wert.minimumValue, wert.maximumValue) == (10, 5, 30),
               (wert.currentValue, wert.minimumValue, wert.maximumValue))
        ab = len(ereignisse)
        taste("Einstellungen Lindenhof", "Up")
        pruefe("Up changes the value and tells the bus",
               warte(lambda: any(e[0] == "object:property-change:accessible-value" and
                                 e[1] == pyatspi.ROLE_SPIN_BUTTON for e in ereignisse[ab:]), 5)
               and sekunden.queryValue().currentValue == 11, sekunden.queryValue().currentValue)
    stoppe(p)


def hilfe():
    """F1 opens the help; F6 goes to its contents list, where the arrows name the
    headings; Return shows a section and puts the keyboard into the text at its
    heading; Tab there selects the next link, Return follows it; Esc closes."""
    ab = len(ereignisse)
    taste("Lindenhof", "F1")
    fenster = warte(lambda: finde_fenster(pyatspi.ROLE_FRAME, "Lindenhof - Hilfe") or
                    finde_fenster(pyatspi.ROLE_WINDOW, "Lindenhof - Hilfe"), 10)
    pruefe("F1 opens the help window", fenster is not None)
    if fenster is None:
        return
    inhalt = warte(lambda: finde(fenster, pyatspi.ROLE_TREE, "Inhalt") or
                   finde(fenster, pyatspi.ROLE_TREE_TABLE, "Inhalt"), 5)
    pruefe("the help has its contents list", inhalt is not None)
    orca_ruhig()
    taste("Lindenhof - Hilfe", "F6")
    orca_ruhig()
    gesehen = []
    for _ in range(3):
        ab = len(ereignisse)
        taste("Lindenhof - Hilfe", "Down")
        f = warte(lambda: letzter_fokus(ab), 3)
        gesehen.append(f[2] if f else None)
        orca_ruhig()
    pruefe("the arrows in the contents name the headings",
           gesehen[-1] == "2. Das Spielbrett", gesehen)
    ab = len(ereignisse)
    taste("Lindenhof - Hilfe", "Return")
    # Qt 6.4 shows the read-only text as a label with the text interface.
    f = warte(lambda: (lambda f: f and f[2] == "Hilfetext" and f)(letzter_fokus(ab)), 3)
    pruefe("Return puts the keyboard into the text", f, letzter_fokus(ab))
    text = finde(fenster, None, "Hilfetext")
    def auswahl():
        t = text.queryText()
        if t.getNSelections() < 1:
            return ""
        a, b = t.getSelection(0)
        return t.getText(a, b)
    pruefe("the text is at the heading", warte(lambda: auswahl() == "2. Das Spielbrett", 3),
           auswahl())
    ganz = text.queryText().getText(0, -1)
    pruefe("the text's tables read cell by cell, without the cells' marks",
           "\nMittel\nEr achtet" in ganz and not any(z in ganz for z in "\ufdd0\ufdd1\u2029"),
           [z for z in "\ufdd0\ufdd1\u2029" if z in ganz])
    taste("Lindenhof - Hilfe", "Tab")
    pruefe("Tab selects the section's first link", warte(lambda: auswahl() == "Zugliste", 3),
           auswahl())
    taste("Lindenhof - Hilfe", "Return")
    pruefe("Return follows the link", warte(lambda: auswahl().endswith("Die Zugliste"), 3),
           auswahl())
    pumpe(1)
    taste("Lindenhof - Hilfe", "Escape")
    pruefe("Esc closes the help", warte(lambda: not hat(fenster, pyatspi.STATE_SHOWING), 5))


def analyse():
    """"Partie analysieren" on the running game: the analysis opens in the study panel
    beside the board and its list of turns takes the keyboard; its cells hold each turn,
    its worth before and after and its mark; the keyboard in the list has the line read
    out, and Esc goes back to the game, then gives the keys back to the board."""
    app = programm()
    aktion(finde(app, None, "Partie analysieren"), "click", "press", "toggle")
    tabelle = warte(lambda: finde(app, pyatspi.ROLE_TREE, "Züge der Partie") or
                    finde(app, pyatspi.ROLE_TREE_TABLE, "Züge der Partie") or
                    finde(app, pyatspi.ROLE_TABLE, "Züge der Partie"), 10)
    pruefe("the analysis window's list of turns is on the bus", tabelle is not None)
    if tabelle is None:
        return

    def zellen():
        return [tabelle.getChildAtIndex(i).name for i in range(tabelle.childCount)]
    kopf = ["Zug", "Spieler", "Gespielt", "Vorher", "Nachher", "Bewertung", "Bester Zug"]
    pruefe("the analysis weighs both turns, the cells read with their columns",
           warte(lambda: all(k in zellen() for k in kopf) and "6-3 x7" in zellen() and
                 "2" in zellen(), 60), zellen())
    bilanz = finde(app, None, None, "Anna:")
    pruefe("each player's summary is readable",
           bilanz is not None and "grobe Fehler" in bilanz.name and "Genauigkeit" in bilanz.name
           and "je Zug" in bilanz.name,
           bilanz.name if bilanz else None)
    orca_ruhig()
    ab = len(ereignisse)
    tabelle.queryComponent().grabFocus()
    taste("Lindenhof", "Home")
    pruefe("the keyboard in the list of turns",
           warte(lambda: any(e[0] == "object:state-changed:focused" for e in ereignisse[ab:]), 5))
    orca_ruhig()
    taste("Lindenhof", "Escape")
    orca_ruhig()
    taste("Lindenhof", "Escape")
    pruefe("Esc goes back to the game, then gives the keys back to the board",
           warte(lambda: not hat(tabelle, pyatspi.STATE_FOCUSED), 5))


def partie(home):
    # Against the computer ("Leicht"), moving phase, Anna to move: 6-3 closes a mill,
    # 7 is the computer's stone to take, after which it has three and jumps.
    brett = "".join("1" if p in (1, 2, 6, 14, 30) else "2" if p in (7, 13, 20, 29) else "0"
                    for p in range(1, 33))
    ordner = os.path.join(home, ".local", "share", "Lindenhof", "Lindenhof")
    os.makedirs(ordner, exist_ok=True)
    with open(os.path.join(ordner, "laufendes-turnier.sav"), "wb") as f:
        f.write(rekord(brett, (0, 0), (5, 4), 1, 2, 0, "Anna", "Computer", staerke=0))
    p = starte_programm(home)
    frage = warte(lambda: finde(programm(), pyatspi.ROLE_PUSH_BUTTON, None, "Ja") or
                  finde(programm(), pyatspi.ROLE_PUSH_BUTTON, None, "&Ja"), 20)
    pruefe("the kept tournament is offered", frage is not None)
    if frage is None:
        stoppe(p)
        return
    aktion(frage, "press", "click")
    app = programm()
    schalter = warte(lambda: finde(app, None, "Spieler 1 mit Tastatur"))
    aktion(schalter, "click", "press", "toggle")
    brettobj = warte(lambda: finde(app, pyatspi.ROLE_PANEL, "Spielbrett") or
                     finde(app, pyatspi.ROLE_FILLER, "Spielbrett"))
    pumpe(0.5)

    class Punkte:
        """The points as the board has them now: a point whose stone changed under the
        keyboard frame is a new object."""
        def __getitem__(self, n):
            return brettobj.getChildAtIndex(n - 1)

        def items(self):
            return ((n, self[n]) for n in range(1, 33))

    punkte = Punkte()

    def fokus_punkt():
        for n, k in punkte.items():
            if hat(k, pyatspi.STATE_FOCUSED):
                return n
        return None

    def ort(n):
        e = punkte[n].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return e.x, e.y

    def abstand(n, ziel):
        (ax, ay), (bx, by) = ort(n), ort(ziel)
        return abs(ax - bx) + abs(ay - by)

    zurueck = {"Right": "Left", "Left": "Right", "Up": "Down", "Down": "Up"}

    def gehe_zu(ziel):
        # Towards the target along the larger distance first; a key that does not bring
        # the frame nearer (the end of a line wraps round) is taken back.
        for _ in range(20):
            jetzt = warte(fokus_punkt, 3)
            if jetzt == ziel:
                return True
            (ax, ay), (bx, by) = ort(jetzt), ort(ziel)
            dx, dy = bx - ax, by - ay
            waagrecht = ["Right" if dx > 0 else "Left"] if dx else []
            senkrecht = ["Down" if dy > 0 else "Up"] if dy else []
            for t in (waagrecht + senkrecht if abs(dx) > abs(dy) else senkrecht + waagrecht):
                taste("Lindenhof", t)
                neu = warte(lambda: (lambda n: n != jetzt and n)(fokus_punkt()), 1)
                if neu and abstand(neu, ziel) < abstand(jetzt, ziel):
                    break
                if neu:
                    taste("Lindenhof", zurueck[t])
                    warte(lambda: fokus_punkt() == jetzt, 1)
        return fokus_punkt() == ziel

    pruefe("the keyboard frame reaches point 6", gehe_zu(6), fokus_punkt())
    taste("Lindenhof", "space")
    pruefe("the selected stone has its state and name",
           warte(lambda: hat(punkte[6], pyatspi.STATE_SELECTED) and
                 punkte[6].name == "Punkt 6: schwarz, ausgewählt", 5), punkte[6].name)
    # Put back and taken up again: the selected state goes and comes.
    taste("Lindenhof", "space")
    pruefe("the stone put back loses its state",
           warte(lambda: not hat(punkte[6], pyatspi.STATE_SELECTED) and
                 punkte[6].name == "Punkt 6: schwarz", 5), punkte[6].name)
    taste("Lindenhof", "space")
    pruefe("the stone taken up again", warte(lambda: hat(punkte[6], pyatspi.STATE_SELECTED), 5))
    gehe_zu(3)
    ab = len(ereignisse)
    taste("Lindenhof", "space")
    zug = warte_auf_ansage("Du ziehst von 6 nach 3 und schließt eine Mühle.", ab)
    pruefe("own move with its mill announced", zug, ansagen(ab))
    pruefe("removal request announced",
           zug and "Mühle! Wähle einen Stein des Gegners zum Entfernen" in zug, zug)
    gehe_zu(7)
    ab = len(ereignisse)
    taste("Lindenhof", "space")
    weg = warte_auf_ansage("Du nimmst den Stein auf 7.", ab)
    pruefe("removal and the computer's jumping announced",
           weg and "Computer hat nur noch drei Steine und darf springen." in weg, ansagen(ab))
    computer = warte_auf_ansage("Computer springt von", ab, 20)
    pruefe("computer's turn announced with whose turn it is",
           computer and computer.endswith("Du bist am Zug."), ansagen(ab))

    ab = len(ereignisse)
    taste("Lindenhof", "F3")
    pruefe("F3 tells the last turn", warte_auf_ansage("Letzter Zug: Computer springt", ab),
           ansagen(ab))
    ab = len(ereignisse)
    taste("Lindenhof", "F6")
    liste = warte(lambda: (lambda f: f and f[1] == pyatspi.ROLE_TEXT and f)(letzter_fokus(ab)), 5)
    pruefe("F6 moves the focus into the move list", liste, letzter_fokus(ab))
    ab = len(ereignisse)
    taste("Lindenhof", "F6")
    pruefe("F6 in the move list gives the keys back to the board, which tells the game",
           warte_auf_ansage("Du bist am Zug.", ab), ansagen(ab))
    ab = len(ereignisse)
    taste("Lindenhof", "Left")
    pruefe("the board has the keys again",
           warte(lambda: any(e[0] == "object:state-changed:focused" and e[2].startswith("Punkt")
                             for e in ereignisse[ab:]), 5))

    hilfe()
    analyse()

    # Resigning: the question, then the winner.
    ab = len(ereignisse)
    aktion_ohne_antwort(finde(app, None, "Spiel aufgeben"), "click", "press", "toggle")
    ja = warte(lambda: finde(programm(), pyatspi.ROLE_PUSH_BUTTON, None, "Ja"), 10)
    if ja is not None:
        aktion_ohne_antwort(ja, "press", "click")
    sieg = warte_auf_ansage("Spielende. Sieger ist der Computer.", ab)
    pruefe("the end and the winner announced", sieg, ansagen(ab))
    dialog = warte(lambda: finde_fenster(pyatspi.ROLE_DIALOG, "Siegerehrung"), 10)
    pruefe("winner dialog's description holds the winner",
           dialog is not None and "Sieger im letzten Spiel war der Computer" in dialog.description,
           dialog.description if dialog else None)
    pumpe(3)  # time for Orca to read the dialog before the program ends
    nein = finde(dialog, pyatspi.ROLE_PUSH_BUTTON, None, "Nein") if dialog else None
    if nein is not None:
        aktion_ohne_antwort(nein, "press", "click")
    pruefe("Nein in the winner dialog ends the program", warte(lambda: p.poll() is not None, 10))
    stoppe(p)


TAFELZEILE = re.compile(r"\d+:\d+(?: x\d+)?: (?:Gewinn|Verlust) in \d+ (?:Zug|Zügen)|"
                        r"\d+:\d+(?: x\d+)?: Remis")


def endspieltafel(home):
    """A game of two people, 3 v 3, Anna to move: with the solved 3 v 3 endings in the
    cache the panel's page "Nebenlinie" shows every turn with its outcome, and the
    keyboard goes through those rows. Returns the rows seen on the bus."""
    # 10 jumps to 3 and closes 1-2-3: Bert is left with two stones.
    brett = "".join("1" if p in (1, 2, 10) else "2" if p in (20, 30, 31) else "0"
                    for p in range(1, 33))
    ordner = os.path.join(home, ".local", "share", "Lindenhof", "Lindenhof")
    os.makedirs(ordner, exist_ok=True)
    with open(os.path.join(ordner, "laufendes-turnier.sav"), "wb") as f:
        f.write(rekord(brett, (0, 0), (3, 3), 1, 3, 1, "Anna", "Bert"))
    # The build makes the tables up to three stones as the unit tests' fixture; the
    # stages run after those tests, so a missing table is a fault here, not a reason
    # to skip.
    tafel = os.path.join(BUILD, "tests", "endspiel", "tafeln", "endspiel-3-3.tafel")
    if not pruefe("the solved 3 v 3 endings are at hand: " + tafel, os.path.isfile(tafel)):
        return []
    cache = os.path.join(home, ".cache")
    endspiele = os.path.join(cache, "Lindenhof", "Lindenhof", "endspiele")
    os.makedirs(endspiele, exist_ok=True)
    shutil.copy(tafel, endspiele)
    p = starte_programm(home, XDG_CACHE_HOME=cache)
    frage = warte(lambda: finde(programm(), pyatspi.ROLE_PUSH_BUTTON, None, "Ja") or
                  finde(programm(), pyatspi.ROLE_PUSH_BUTTON, None, "&Ja"), 20)
    if not pruefe("the kept 3 v 3 game is offered", frage is not None):
        stoppe(p)
        return []
    aktion(frage, "press", "click")
    app = programm()
    eintrag = warte(lambda: finde(app, pyatspi.ROLE_MENU_ITEM, "Zugliste anzeigen"))
    aktion(eintrag, "click", "press", "toggle")
    reiter = warte(lambda: finde(app, pyatspi.ROLE_PAGE_TAB, "Nebenlinie"))
    if not pruefe("the panel has the page \"Nebenlinie\"", reiter is not None):
        stoppe(p)
        return []
    aktion(reiter, "press", "click", "switch")
    tafelobj = warte(lambda: (lambda t: t if t and hat(t, pyatspi.STATE_SHOWING) else None)(
        finde(app, None, "Endspieltafel")), 10)
    if not pruefe("the page \"Nebenlinie\" shows the ending table", tafelobj is not None):
        stoppe(p)
        return []

    def zeilen():
        namen = [z.name for z in pyatspi.findAllDescendants(
            tafelobj, lambda o: o is not None and TAFELZEILE.fullmatch(o.name or ""))]
        return namen or None
    gesehen = warte(zeilen, 20)
    pruefe("the table has the turns of 3 v 3 with their outcomes: %s" % (gesehen or [])[:4],
           gesehen and any("10:3 x" in z and "Gewinn in 1 Zug" in z for z in gesehen),
           [c.name for c in tafelobj] if tafelobj else None)
    orca_ruhig()
    ab = len(ereignisse)

    def in_der_tafel():
        f = letzter_fokus(ab)
        return f and (f[2] == "Endspieltafel" or TAFELZEILE.fullmatch(f[2] or ""))
    # A click on the table's first row, as a sighted helper would put the keys there.
    erste = pyatspi.findDescendant(
        tafelobj, lambda o: o is not None and TAFELZEILE.fullmatch(o.name or ""))
    e = erste.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(e.x + e.width // 2), str(e.y + e.height // 2),
                    "click", "1"], check=True, timeout=10)
    orca_ruhig()
    pruefe("the keyboard goes into the table", warte(in_der_tafel, 5),
           [f[2] for f in ereignisse[ab:] if f[0] == "object:state-changed:focused"])
    orca_ruhig()
    ab = len(ereignisse)
    taste("Lindenhof", "Down")
    orca_ruhig()
    pruefe("Down goes to the next row",
           warte(lambda: (lambda f: f and TAFELZEILE.fullmatch(f[2] or ""))(letzter_fokus(ab)), 5),
           letzter_fokus(ab))
    orca_ruhig()
    stoppe(p)
    return gesehen or []


def englisch(home):
    """English chosen: the settings dialog, its radio buttons and the menu bar speak
    English on the bus, and a screenshot is kept of the window as it shows them."""
    os.makedirs(os.path.join(home, ".config", "Lindenhof"), exist_ok=True)
    with open(os.path.join(home, ".config", "Lindenhof", "Lindenhof.conf"), "w") as f:
        f.write("[Optionen]\nSprache=en\n")
    p = starte_programm(home)
    dialog = warte(lambda: finde_fenster(pyatspi.ROLE_DIALOG, "Lindenhof Settings"), 20)
    pruefe("English: the settings dialog is \"Lindenhof Settings\"", dialog is not None)
    if dialog is None:
        stoppe(p)
        return
    pumpe(0.5)
    knoepfe = [finde(dialog, pyatspi.ROLE_RADIO_BUTTON, n) for n in
               ("Easy", "Medium", "Hard", "Master", "Computer", "Human")]
    pruefe("English: the strengths and opponents by their English names",
           all(k is not None for k in knoepfe))
    orca_ruhig()
    gruppen = tab_durch_die_gruppen("Lindenhof Settings")
    pruefe("English: Tab focus names the checked radio buttons", gruppen[:2] == ["Computer", "Medium"],
           gruppen)
    orca_ruhig()
    subprocess.run(["import", "-window", "root", os.path.join(ARBEIT, "englisch.png")],
                   timeout=20, check=False)
    pruefe("English: the dialog's buttons Apply, Load Tournament, Quit Game",
           all(finde(dialog, pyatspi.ROLE_PUSH_BUTTON, n) is not None
               for n in ("Apply", "Load Tournament", "Quit Game")))
    # The main window behind the dialog, read as it stands.
    rahmen = warte(lambda: finde_fenster(pyatspi.ROLE_FRAME, "Lindenhof"), 10)
    menues = []
    if rahmen is not None:
        leiste = finde(rahmen, pyatspi.ROLE_MENU_BAR)
        menues = [leiste.getChildAtIndex(i).name for i in range(leiste.childCount)] if leiste else []
    pruefe("English: the menu bar reads Game, Options, Help, About",
           menues == ["Game", "Options", "Help", "About"], menues)
    if rahmen is not None:
        # Reading every object at once, the hidden ones too, is no user's way through the
        # window, and Orca hears of each object made for it: what it spoke from here on
        # is not judged.
        global orca_bis_zur_suche
        orca_ruhig()
        orca_bis_zur_suche = len(orca_zeilen(orca_protokoll, ""))
        deutsch = deutsche_namen(rahmen)
        pruefe("English: no German among the %d names and descriptions of the main window "
               "and its menus" % deutsch[1], not deutsch[0], deutsch[0][:8])
    stoppe(p)


# Words only German has, and the letters only German writes (as the widget walk checks).
DEUTSCH = re.compile(
    r"[äöüÄÖÜß]|\b(der|die|das|und|oder|nicht|ist|ein|eine|mit|von|zum|zur|auf|noch|kein|"
    r"Bitte|Spieler|Zug|Stein|Steine|Partie|Partien|Turnier|Tunier|Spiel|Einstellungen|"
    r"Abbrechen|Hilfe|Optionen|Stufe|Leicht|Mittel|Schwer|Meister|Gegner|Mensch|Bedenkzeit|"
    r"Sek|Ja|Nein|Fehler|Unendschieden|Aufgeben|Beenden|laden|speichern|Tipp|Zugliste|"
    r"anzeigen|markieren|Tastatur|Vollbild|Sprache|Neues|Nebenlinie|Stellung|Punkt|leer|"
    r"schwarz|weiß|Vorrat|Spielstand)\b")


def deutsche_namen(wurzel):
    """The names and descriptions under wurzel with a German word, and how many were read;
    the language menu's "Deutsch" names German in German and is left out."""
    gefunden, gelesen, offen = [], 0, [wurzel]
    while offen and gelesen < 3000:
        o = offen.pop()
        if o is None:
            continue
        for text in (o.name or "", o.description or ""):
            gelesen += 1
            if text and text != "Deutsch" and DEUTSCH.search(text):
                gefunden.append(text)
        offen.extend(o.getChildAtIndex(i) for i in range(o.childCount))
    return gefunden, gelesen


def main():
    pyatspi.Registry.registerEventListener(
        merke, "object:state-changed:showing", "object:state-changed:focused",
        "object:property-change:accessible-value")
    home = os.path.join(ARBEIT, "zugang-home")
    os.makedirs(home, exist_ok=True)
    global orca_protokoll
    orca, orca_log = starte_orca(home)
    orca_protokoll = orca_log
    if orca is not None:
        pruefe("Orca runs with its debug log", orca_log is not None)
    try:
        einstellungen(home)
        shutil.rmtree(os.path.join(home, ".config", "Lindenhof"), ignore_errors=True)
        partie(home)
        tafelzeilen = endspieltafel(os.path.join(ARBEIT, "tafel-home"))
        englisch(os.path.join(ARBEIT, "englisch-home"))
        if orca_log is not None:
            pumpe(1)
            stoppe(orca)
            for teil in ("'Mittel.'", "'Sekunden 10 spin button.'", "'11'",
                         "'Punkt 6: schwarz, ausgewählt push button.'",
                         "'notification Du ziehst von 6 nach 3 und schließt eine Mühle. "
                         "Mühle! Wähle einen Stein des Gegners zum Entfernen.'",
                         "'notification Du nimmst den Stein auf 7.",
                         "'notification Computer springt von",
                         "'notification Letzter Zug: Computer springt",
                         "'notification Spielende. Sieger ist der Computer.'",
                         "Sieger im letzten Spiel war der Computer. Soll es noch ein Spiel sein?",
                         "6-3 x7"):
                pruefe("Orca spoke: " + teil, orca_sagte(orca_log, teil))
            # The point under the frame is read out anew when its stone changes or is
            # taken up or put back.
            for vorher, teil in (("'space '", "'Punkt 6: schwarz, ausgewählt push button.'"),
                                 ("'space '", "'Punkt 6: schwarz push button.'"),
                                 ("'space '", "'Punkt 3: schwarz push button.'"),
                                 ("'notification Du nimmst den Stein auf 7.",
                                  "'Punkt 7: leer push button.'")):
                pruefe("Orca spoke %s right after %s" % (teil, vorher),
                       orca_sagte_nach(orca_log, vorher, teil))
            # The help: the headings in the contents list, the heading the text is put
            # at, a link that Tab selects, the heading it leads to.
            for vorher, teil in (("'Inhalt tree'", "'Lindenhof – Hilfe.'"),
                                 ("'1. Das Spiel im Überblick.'", "'2. Das Spielbrett.'"),
                                 ("'return '", "'2. Das Spielbrett'"),
                                 ("'unselected'", "'Zugliste'"),
                                 ("'unselected'", "'20. Die Zugliste'")):
                pruefe("Orca spoke %s right after %s" % (teil, vorher),
                       orca_sagte_nach(orca_log, vorher, teil))
            # The ending table: the row under the keyboard with its turn and outcome.
            gesprochen = [z for z in orca_zeilen(orca_log, "SPEECH OUTPUT")
                          if TAFELZEILE.search(z)]
            pruefe("Orca spoke a row of the ending table: %s" % gesprochen[:2],
                   gesprochen and any(TAFELZEILE.search(z).group(0) in tafelzeilen
                                      for z in gesprochen), tafelzeilen[:4])
            # English: what Orca spoke of the English settings dialog.
            for teil in ("'Lindenhof Settings", "'Medium.'"):
                pruefe("Orca spoke in English: " + teil, orca_sagte(orca_log, teil))
            schlecht = [z for z in orca_zeilen(orca_log, "")[:orca_bis_zur_suche]
                        if "bad content sent to speak()" in z]
            pruefe("Orca got nothing it could not speak", not schlecht, schlecht[:3])
    finally:
        for p in reversed(prozesse):
            stoppe(p)
    print("%d passed, %d failed" % (bestanden, gescheitert))
    return 1 if gescheitert else 0


if __name__ == "__main__":
    sys.exit(main())
