<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Analyse</name>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="82"/>
        <source>Zug</source>
        <translation>Move</translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="83"/>
        <source>Spieler</source>
        <translation>Player</translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="84"/>
        <source>Gespielt</source>
        <translation>Played</translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="85"/>
        <source>Vorher</source>
        <translation>Before</translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="86"/>
        <source>Nachher</source>
        <translation>After</translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="87"/>
        <source>Bewertung</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="88"/>
        <source>Bester Zug</source>
        <translation>Best move</translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="89"/>
        <source>Erwartet danach</source>
        <translation>Expected next</translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="90"/>
        <source>Erwartet nach dem besten Zug</source>
        <translation>Expected after the best move</translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="126"/>
        <source>Gewinn</source>
        <translation>Win</translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="127"/>
        <source>Verlust</source>
        <translation>Loss</translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="136"/>
        <source>Ungenau</source>
        <translation>Inaccuracy</translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="138"/>
        <source>Fehler</source>
        <translation>Mistake</translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="140"/>
        <source>Grober Fehler</source>
        <translation>Blunder</translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="469"/>
        <source>%1: noch kein Zug</source>
        <translation>%1: no move yet</translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="470"/>
        <source>%1: %2, %3, %4; Genauigkeit %5 %, im Mittel %6 Prozentpunkte Gewinnerwartung je Zug abgegeben</source>
        <translation>%1: %2, %3, %4; accuracy %5%, on average %6 percentage points of expected score given away per move</translation>
    </message>
</context>
<context>
    <name>Analyse (einer)</name>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="474"/>
        <source>%1 ungenauer Zug</source>
        <translation>%1 inaccuracy</translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="476"/>
        <source>%1 Fehler</source>
        <translation>%1 mistake</translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="478"/>
        <source>%1 grober Fehler</source>
        <translation>%1 blunder</translation>
    </message>
</context>
<context>
    <name>Analyse (mehrere)</name>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="475"/>
        <source>%1 ungenaue Züge</source>
        <translation>%1 inaccuracies</translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="477"/>
        <source>%1 Fehler</source>
        <translation>%1 mistakes</translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="479"/>
        <source>%1 grobe Fehler</source>
        <translation>%1 blunders</translation>
    </message>
</context>
<context>
    <name>Partien</name>
    <message>
        <location filename="../src/studie/partien.cpp" line="78"/>
        <source>Partie %1: %2 – %3</source>
        <translation>Game %1: %2 – %3</translation>
    </message>
    <message>
        <location filename="../src/studie/partien.cpp" line="81"/>
        <source>Laufende Partie</source>
        <translation>Current game</translation>
    </message>
</context>
<context>
    <name>lindenhof::TAnalysefenster</name>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="47"/>
        <source>Analyse</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="49"/>
        <source>&amp;Analysieren</source>
        <translation>A&amp;nalyze</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="53"/>
        <source>Fortschritt der Analyse</source>
        <translation>Analysis progress</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="54"/>
        <source>%v von %m Zügen</source>
        <translation>%v of %m moves</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="55"/>
        <source>A&amp;bbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="63"/>
        <source>Züge der Partie</source>
        <translation>Moves of the game</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="68"/>
        <source>Zug</source>
        <translation>Move</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="68"/>
        <source>Spieler</source>
        <translation>Player</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="68"/>
        <source>Gespielt</source>
        <translation>Played</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="68"/>
        <source>Vorher</source>
        <translation>Before</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="68"/>
        <source>Nachher</source>
        <translation>After</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="69"/>
        <source>Bewertung</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="69"/>
        <source>Bester Zug</source>
        <translation>Best move</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="76"/>
        <source>&amp;Kopieren</source>
        <translation>Co&amp;py</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="78"/>
        <source>&amp;Zurück zum Spiel</source>
        <translation>&amp;Back to the Game</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="241"/>
        <location filename="../src/studie/analysefenster.cpp" line="244"/>
        <source>Erwartet danach: %1</source>
        <translation>Expected next: %1</translation>
    </message>
</context>
<context>
    <name>lindenhof::TKurve</name>
    <message>
        <location filename="../src/studie/kurve.cpp" line="26"/>
        <source>Bewertungskurve</source>
        <translation>Evaluation chart</translation>
    </message>
    <message>
        <location filename="../src/studie/kurve.cpp" line="28"/>
        <source>Die Gewinnerwartung von Spieler 1 nach jedem Zug, oben für Spieler 1. Dieselben Werte stehen in der Liste der Züge.</source>
        <translation>Player 1's expected score after every move, Player 1's advantage upward. The same values are in the list of moves.</translation>
    </message>
    <message>
        <location filename="../src/studie/kurve.cpp" line="100"/>
        <location filename="../src/studie/kurve.cpp" line="135"/>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>lindenhof::TMeinePartien</name>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="25"/>
        <source>Alle Ergebnisse</source>
        <translation>All results</translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="26"/>
        <source>Gewonnen (Spieler 1)</source>
        <translation>Won (Player 1)</translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="27"/>
        <source>Verloren (Spieler 1)</source>
        <translation>Lost (Player 1)</translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="28"/>
        <source>Unentschieden</source>
        <translation>Draw</translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="29"/>
        <source>Nicht beendet</source>
        <translation>Unfinished</translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="34"/>
        <source>Alle Gegner</source>
        <translation>All opponents</translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="37"/>
        <source>Zwei Personen</source>
        <translation>Two people</translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="76"/>
        <source>Gegner</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="77"/>
        <location filename="../src/studie/meinepartien.cpp" line="85"/>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="81"/>
        <source>Meine Partien</source>
        <translation>My games</translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="85"/>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="85"/>
        <source>Spieler</source>
        <translation>Players</translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="85"/>
        <source>Züge</source>
        <translation>Moves</translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="89"/>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="90"/>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="91"/>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="92"/>
        <source>Die gezeigte Partie als Text in die Zwischenablage</source>
        <translation>Copy the game shown to the clipboard as text</translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="94"/>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="95"/>
        <source>Partien als Text aus der Zwischenablage aufnehmen</source>
        <translation>Add games from text on the clipboard</translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="174"/>
        <source>beschädigt</source>
        <translation>damaged</translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="206"/>
        <source>Bestätigung</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="207"/>
        <source>Soll die Partie aus „Meine Partien“ gelöscht werden?</source>
        <translation>Delete this game from “My Games”?</translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="209"/>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="210"/>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>lindenhof::TNebenlinienseite</name>
    <message>
        <location filename="../src/studie/nebenlinienseite.cpp" line="20"/>
        <source>von Hand</source>
        <translation>by hand</translation>
    </message>
    <message>
        <location filename="../src/studie/nebenlinienseite.cpp" line="21"/>
        <source>Meister</source>
        <translation>Master</translation>
    </message>
    <message>
        <location filename="../src/studie/nebenlinienseite.cpp" line="46"/>
        <source>&amp;Von hier weiterspielen</source>
        <translation>&amp;Play On From Here</translation>
    </message>
    <message>
        <location filename="../src/studie/nebenlinienseite.cpp" line="47"/>
        <source>&amp;Zurück zum Spiel</source>
        <translation>&amp;Back to the Game</translation>
    </message>
    <message>
        <location filename="../src/studie/nebenlinienseite.cpp" line="48"/>
        <source>Zug zu&amp;rücknehmen</source>
        <translation>Take Back &amp;Move</translation>
    </message>
    <message>
        <location filename="../src/studie/nebenlinienseite.cpp" line="49"/>
        <source>&amp;Analysieren</source>
        <translation>A&amp;nalyze</translation>
    </message>
    <message>
        <location filename="../src/studie/nebenlinienseite.cpp" line="52"/>
        <source>Züge der Nebenlinie</source>
        <translation>Moves of the side line</translation>
    </message>
    <message>
        <location filename="../src/studie/nebenlinienseite.cpp" line="56"/>
        <location filename="../src/studie/nebenlinienseite.cpp" line="83"/>
        <source>Endspieltafel</source>
        <translation>Ending table</translation>
    </message>
    <message>
        <location filename="../src/studie/nebenlinienseite.cpp" line="64"/>
        <source>Spieler 1</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <location filename="../src/studie/nebenlinienseite.cpp" line="64"/>
        <source>Spieler 2</source>
        <translation>Player 2</translation>
    </message>
    <message>
        <location filename="../src/studie/nebenlinienseite.cpp" line="108"/>
        <source>Keine Nebenlinie.</source>
        <translation>No side line.</translation>
    </message>
</context>
<context>
    <name>lindenhof::TStudie</name>
    <message>
        <location filename="../src/studie/studie.cpp" line="32"/>
        <source>Zugliste und Analyse</source>
        <translation>Move list and analysis</translation>
    </message>
    <message>
        <location filename="../src/studie/studie.cpp" line="39"/>
        <source>Partie</source>
        <translation>Game</translation>
    </message>
    <message>
        <location filename="../src/studie/studie.cpp" line="44"/>
        <source>Partie:</source>
        <translation>Game:</translation>
    </message>
    <message>
        <location filename="../src/studie/studie.cpp" line="47"/>
        <source>Zugliste und Analyse schließen</source>
        <translation>Close move list and analysis</translation>
    </message>
    <message>
        <location filename="../src/studie/studie.cpp" line="48"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../src/studie/studie.cpp" line="56"/>
        <source>Züge</source>
        <translation>Moves</translation>
    </message>
    <message>
        <location filename="../src/studie/studie.cpp" line="57"/>
        <source>Analyse</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <location filename="../src/studie/studie.cpp" line="58"/>
        <source>Partien</source>
        <translation>Games</translation>
    </message>
    <message>
        <location filename="../src/studie/studie.cpp" line="59"/>
        <source>Nebenlinie</source>
        <translation>Side Line</translation>
    </message>
</context>
<context>
    <name>lindenhof::TZugliste</name>
    <message>
        <location filename="../src/studie/zugliste.cpp" line="18"/>
        <source>Zugliste</source>
        <translation>Move list</translation>
    </message>
    <message>
        <location filename="../src/studie/zugliste.cpp" line="24"/>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location filename="../src/studie/zugliste.cpp" line="29"/>
        <source>Analysieren</source>
        <translation>Analyze</translation>
    </message>
</context>
</TS>
