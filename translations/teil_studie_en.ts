<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Analyse</name>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="82"/>
        <source>Zug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="83"/>
        <source>Spieler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="84"/>
        <source>Gespielt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="85"/>
        <source>Vorher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="86"/>
        <source>Nachher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="87"/>
        <source>Bewertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="88"/>
        <source>Bester Zug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="89"/>
        <source>Erwartet danach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="90"/>
        <source>Erwartet nach dem besten Zug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="126"/>
        <source>Gewinn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="127"/>
        <source>Verlust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="136"/>
        <source>Ungenau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="138"/>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="140"/>
        <source>Grober Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="469"/>
        <source>%1: noch kein Zug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="470"/>
        <source>%1: %2, %3, %4; Genauigkeit %5 %, im Mittel %6 Prozentpunkte Gewinnerwartung je Zug abgegeben</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Analyse (einer)</name>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="474"/>
        <source>%1 ungenauer Zug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="476"/>
        <source>%1 Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="478"/>
        <source>%1 grober Fehler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Analyse (mehrere)</name>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="475"/>
        <source>%1 ungenaue Züge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="477"/>
        <source>%1 Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="479"/>
        <source>%1 grobe Fehler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Partien</name>
    <message>
        <location filename="../src/studie/partien.cpp" line="78"/>
        <source>Partie %1: %2 – %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/partien.cpp" line="81"/>
        <source>Laufende Partie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAnalysefenster</name>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="47"/>
        <source>Analyse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="49"/>
        <source>&amp;Analysieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="53"/>
        <source>Fortschritt der Analyse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="54"/>
        <source>%v von %m Zügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="55"/>
        <source>A&amp;bbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="63"/>
        <source>Züge der Partie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="68"/>
        <source>Zug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="68"/>
        <source>Spieler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="68"/>
        <source>Gespielt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="68"/>
        <source>Vorher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="68"/>
        <source>Nachher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="69"/>
        <source>Bewertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="69"/>
        <source>Bester Zug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="76"/>
        <source>&amp;Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="78"/>
        <source>&amp;Zurück zum Spiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="241"/>
        <location filename="../src/studie/analysefenster.cpp" line="244"/>
        <source>Erwartet danach: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TKurve</name>
    <message>
        <location filename="../src/studie/kurve.cpp" line="26"/>
        <source>Bewertungskurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/kurve.cpp" line="28"/>
        <source>Die Gewinnerwartung von Spieler 1 nach jedem Zug, oben für Spieler 1. Dieselben Werte stehen in der Liste der Züge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/kurve.cpp" line="100"/>
        <location filename="../src/studie/kurve.cpp" line="135"/>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMeinePartien</name>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="26"/>
        <source>Alle Ergebnisse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="27"/>
        <source>Gewonnen (Spieler 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="28"/>
        <source>Verloren (Spieler 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="29"/>
        <source>Unentschieden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="30"/>
        <source>Nicht beendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="35"/>
        <source>Alle Gegner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="38"/>
        <source>Zwei Personen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="77"/>
        <source>Gegner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="78"/>
        <location filename="../src/studie/meinepartien.cpp" line="86"/>
        <source>Ergebnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="82"/>
        <source>Meine Partien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="86"/>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="86"/>
        <source>Spieler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="86"/>
        <source>Züge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="90"/>
        <source>Öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="91"/>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="92"/>
        <source>Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="93"/>
        <source>Die gezeigte Partie als Text in die Zwischenablage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="95"/>
        <source>Einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="96"/>
        <source>Partien als Text aus der Zwischenablage aufnehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="175"/>
        <source>beschädigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="207"/>
        <source>Bestätigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="208"/>
        <source>Soll die Partie aus „Meine Partien“ gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="210"/>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/meinepartien.cpp" line="211"/>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TNebenlinienseite</name>
    <message>
        <location filename="../src/studie/nebenlinienseite.cpp" line="21"/>
        <source>von Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/nebenlinienseite.cpp" line="22"/>
        <source>Meister</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/nebenlinienseite.cpp" line="47"/>
        <source>&amp;Von hier weiterspielen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/nebenlinienseite.cpp" line="48"/>
        <source>&amp;Zurück zum Spiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/nebenlinienseite.cpp" line="49"/>
        <source>Zug zu&amp;rücknehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/nebenlinienseite.cpp" line="50"/>
        <source>&amp;Analysieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/nebenlinienseite.cpp" line="53"/>
        <source>Züge der Nebenlinie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/nebenlinienseite.cpp" line="57"/>
        <location filename="../src/studie/nebenlinienseite.cpp" line="84"/>
        <source>Endspieltafel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/nebenlinienseite.cpp" line="65"/>
        <source>Spieler 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/nebenlinienseite.cpp" line="65"/>
        <source>Spieler 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/nebenlinienseite.cpp" line="109"/>
        <source>Keine Nebenlinie.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStudie</name>
    <message>
        <location filename="../src/studie/studie.cpp" line="32"/>
        <source>Zugliste und Analyse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/studie.cpp" line="39"/>
        <source>Partie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/studie.cpp" line="44"/>
        <source>Partie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/studie.cpp" line="47"/>
        <source>Zugliste und Analyse schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/studie.cpp" line="48"/>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/studie.cpp" line="56"/>
        <source>Züge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/studie.cpp" line="57"/>
        <source>Analyse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/studie.cpp" line="58"/>
        <source>Partien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/studie.cpp" line="59"/>
        <source>Nebenlinie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TZugliste</name>
    <message>
        <location filename="../src/studie/zugliste.cpp" line="18"/>
        <source>Zugliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/zugliste.cpp" line="24"/>
        <source>Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/studie/zugliste.cpp" line="29"/>
        <source>Analysieren</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
