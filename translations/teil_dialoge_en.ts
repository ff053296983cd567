<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Computer</name>
    <message>
        <location filename="../src/dialoge/sieg.cpp" line="97"/>
        <source>der Computer</source>
        <translation>the computer</translation>
    </message>
</context>
<context>
    <name>Einstellungsfehler</name>
    <message>
        <location filename="../src/dialoge/einstellungsfehler.cpp" line="14"/>
        <source>Es ist ein Fehler beim Speichern der<byte value="xd"/><byte value="xd"/>Einstellungen aufgetreten !</source>
        <translation>An error occurred while saving<byte value="xd"/><byte value="xd"/>the settings!</translation>
    </message>
</context>
<context>
    <name>Turnierdialoge</name>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="25"/>
        <source>Es ist ein Fehler beim Speichern der<byte value="xd"/><byte value="xd"/>Datei aufgetreten !</source>
        <translation>An error occurred while saving<byte value="xd"/><byte value="xd"/>the file!</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="28"/>
        <source>Es ist ein Fehler beim Laden der<byte value="xd"/><byte value="xd"/>Datei aufgetreten !</source>
        <translation>An error occurred while loading<byte value="xd"/><byte value="xd"/>the file!</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="72"/>
        <source>Turnierdateien (*.SAV *.sav)</source>
        <translation>Tournament files (*.SAV *.sav)</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="78"/>
        <source>Suchen in:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="80"/>
        <source>Dateiname:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="81"/>
        <source>Dateityp:</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="83"/>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="84"/>
        <source>Ö&amp;ffnen</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="85"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="107"/>
        <source>%1
Der Pfad ist nicht vorhanden.
Überprüfen Sie, ob der Pfad richtig angegeben wurde.</source>
        <translation>%1
The path does not exist.
Check that the path is correct.</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="116"/>
        <source>%1
Datei nicht gefunden.
Überprüfen Sie, ob der Dateiname richtig angegeben wurde.</source>
        <translation>%1
File not found.
Check that the file name is correct.</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="125"/>
        <source>%1 ist bereits vorhanden.
Möchten Sie sie ersetzen?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="129"/>
        <source>%1
Diese Datei ist nicht vorhanden.
Soll die Datei erstellt werden?</source>
        <translation>%1
This file does not exist.
Do you want to create it?</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="138"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="145"/>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="147"/>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="168"/>
        <source>Turnier speichern</source>
        <translation>Save Tournament</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="180"/>
        <source>Turnier laden</source>
        <translation>Load Tournament</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="181"/>
        <source>Tunier laden</source>
        <translation>Load Tournament</translation>
    </message>
</context>
<context>
    <name>lindenhof::TAufbauBrett</name>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="32"/>
        <source>Brett zum Aufbauen</source>
        <translation>Board to set up</translation>
    </message>
</context>
<context>
    <name>lindenhof::THilfe</name>
    <message>
        <location filename="../src/dialoge/hilfe.cpp" line="274"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../src/dialoge/hilfe.cpp" line="281"/>
        <source>Lindenhof - Hilfe</source>
        <translation>Lindenhof Help</translation>
    </message>
    <message>
        <location filename="../src/dialoge/hilfe.cpp" line="284"/>
        <source>Inhalt</source>
        <translation>Contents</translation>
    </message>
    <message>
        <location filename="../src/dialoge/hilfe.cpp" line="301"/>
        <source>Hilfetext</source>
        <translation>Help text</translation>
    </message>
    <message>
        <location filename="../src/dialoge/hilfe.cpp" line="347"/>
        <source>lindenhof.html</source>
        <extracomment>The help file of this language, beside the program (lindenhof_en.html); the German help stands in where it is missing.</extracomment>
        <translation>lindenhof_en.html</translation>
    </message>
    <message>
        <location filename="../src/dialoge/hilfe.h" line="38"/>
        <source>Die Hilfedatei &quot;lindenhof.html&quot; wurde nicht gefunden.<byte value="xd"/><byte value="xd"/>Sie gehört in das Verzeichnis des Programms oder in seinen Datenordner.</source>
        <translation>The help file &quot;lindenhof_en.html&quot; was not found.<byte value="xd"/><byte value="xd"/>It belongs in the program&apos;s folder or in its data folder.</translation>
    </message>
</context>
<context>
    <name>lindenhof::TInfoBox</name>
    <message>
        <location filename="../src/dialoge/infobox.cpp" line="88"/>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../src/dialoge/infobox.cpp" line="91"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/dialoge/infobox.cpp" line="108"/>
        <source>Programmname</source>
        <translation>Program name</translation>
    </message>
    <message>
        <location filename="../src/dialoge/infobox.cpp" line="116"/>
        <source>Version :</source>
        <translation>Version:</translation>
    </message>
    <message>
        <location filename="../src/dialoge/infobox.cpp" line="145"/>
        <source>Tel. : %1</source>
        <translation>Phone: %1</translation>
    </message>
    <message>
        <location filename="../src/dialoge/infobox.cpp" line="151"/>
        <source>EMail :</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <location filename="../src/dialoge/infobox.cpp" line="158"/>
        <source>Homepage :</source>
        <translation>Homepage:</translation>
    </message>
    <message>
        <location filename="../src/dialoge/infobox.cpp" line="181"/>
        <source>Version : %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <location filename="../src/dialoge/infobox.cpp" line="183"/>
        <source>%1 - Info über ...</source>
        <extracomment>The About box&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>About %1</translation>
    </message>
</context>
<context>
    <name>lindenhof::TKlangPuls</name>
    <message>
        <location filename="../src/klang/klang_puls.cpp" line="178"/>
        <source>Klang</source>
        <extracomment>A sound&apos;s name in the desktop&apos;s volume control, after the program&apos;s name.</extracomment>
        <translation>Sound</translation>
    </message>
</context>
<context>
    <name>lindenhof::TOptionenform</name>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="40"/>
        <location filename="../src/dialoge/optionenform.cpp" line="164"/>
        <source>Stufe %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="43"/>
        <source>%1: Wertungszahl %2 („Leicht“ 0, „Schwer“ %3)</source>
        <extracomment>A level&apos;s tooltip: the level, its rating, and the ratings of &quot;Leicht&quot; and &quot;Schwer&quot;.</extracomment>
        <translation>%1: rating %2 (“Easy” 0, “Hard” %3)</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="66"/>
        <location filename="../src/dialoge/optionenform.cpp" line="265"/>
        <source>Sekunden</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="124"/>
        <source>Einstellungen Lindenhof</source>
        <translation>Lindenhof Settings</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="131"/>
        <source>Tunier laden</source>
        <translation>Load Tournament</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="139"/>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="144"/>
        <source>Spiel beenden</source>
        <translation>Quit Game</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="152"/>
        <source>Auswahl Schwierigkeit</source>
        <translation>Strength</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="153"/>
        <source>Leicht</source>
        <translation>Easy</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="153"/>
        <source>Mittel</source>
        <translation>Medium</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="154"/>
        <source>Schwer</source>
        <translation>Hard</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="154"/>
        <source>Meister</source>
        <translation>Master</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="171"/>
        <source>Stufe des Meisters</source>
        <translation>Master&apos;s level</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="174"/>
        <source>Wie stark der Meister spielt: „Stufe 1“ ist die schwächste Stufe, „Voll“ der ganze Meister. Die Wertungszahlen stehen in der Hilfe unter „Wie stark ist der Computer?“.</source>
        <extracomment>The last quotation is the title of a section of the help.</extracomment>
        <translation>How strongly the Master plays: “Level 1” is the weakest level, “Full” the whole Master. The ratings are in the help under “How strong is the computer?”.</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="187"/>
        <source>Auswahl Gegner</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="188"/>
        <location filename="../src/dialoge/optionenform.cpp" line="342"/>
        <location filename="../src/dialoge/optionenform.cpp" line="375"/>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="188"/>
        <source>Mensch</source>
        <translation>Human</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="197"/>
        <source>Spielernamen</source>
        <translation>Player names</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="200"/>
        <source>Spieler Nr.1 :</source>
        <translation>Player 1:</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="203"/>
        <source>Spieler Nr.2 :</source>
        <translation>Player 2:</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="218"/>
        <source>Spieler Nr.1</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="219"/>
        <source>Spieler Nr.2</source>
        <translation>Player 2</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="223"/>
        <source>Bedenkzeit</source>
        <translation>Thinking time</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="226"/>
        <source>pro Zug</source>
        <translation>per move</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="229"/>
        <source>pro Spiel</source>
        <translation>per game</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="251"/>
        <source>auf</source>
        <extracomment>Before the number of seconds: &quot;auf [30] Sekunden begrenzen&quot;.</extracomment>
        <translation>limit to</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="279"/>
        <source>Sekunden begrenzen</source>
        <extracomment>After the number of seconds: &quot;auf [30] Sekunden begrenzen&quot;.</extracomment>
        <translation>seconds</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="308"/>
        <source>Zum Spiel zurück</source>
        <translation>Back to the Game</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="326"/>
        <location filename="../src/dialoge/optionenform.cpp" line="374"/>
        <source>Spieler</source>
        <extracomment>The name player 1 is given at the very first start.</extracomment>
        <translation>Player</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="374"/>
        <source>Spieler 1</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.cpp" line="375"/>
        <source>Spieler 2</source>
        <translation>Player 2</translation>
    </message>
    <message>
        <location filename="../src/dialoge/optionenform.h" line="27"/>
        <source>Voll</source>
        <translation>Full</translation>
    </message>
</context>
<context>
    <name>lindenhof::TSiegForm</name>
    <message>
        <location filename="../src/dialoge/sieg.cpp" line="35"/>
        <source>Siegerehrung</source>
        <translation>Winner</translation>
    </message>
    <message>
        <location filename="../src/dialoge/sieg.cpp" line="40"/>
        <source>SIEGER IM LETZTEN SPIEL WAR</source>
        <translation>THE LAST GAME WAS WON BY</translation>
    </message>
    <message>
        <location filename="../src/dialoge/sieg.cpp" line="42"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/dialoge/sieg.cpp" line="49"/>
        <source>Soll es noch ein Spiel sein ?</source>
        <translation>Play another game?</translation>
    </message>
    <message>
        <location filename="../src/dialoge/sieg.cpp" line="55"/>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../src/dialoge/sieg.cpp" line="60"/>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location filename="../src/dialoge/sieg.cpp" line="75"/>
        <source>SIEGER IM LETZTEN SPIEL WAR %1</source>
        <translation>THE LAST GAME WAS WON BY %1</translation>
    </message>
    <message>
        <location filename="../src/dialoge/sieg.cpp" line="78"/>
        <source>Sieger im letzten Spiel war %1. Soll es noch ein Spiel sein?</source>
        <translation>The last game was won by %1. Play another game?</translation>
    </message>
</context>
<context>
    <name>lindenhof::TStellungAufbauen</name>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="140"/>
        <source>Stellung aufbauen</source>
        <translation>Set Up Position</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="144"/>
        <source>Spieler 1</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="144"/>
        <source>Spieler 2</source>
        <translation>Player 2</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="158"/>
        <source>Prüfung der Stellung</source>
        <translation>Position check</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="159"/>
        <source>Gegen den &amp;Meister</source>
        <translation>Against the &amp;Master</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="161"/>
        <source>&amp;Zu zweit</source>
        <translation>&amp;Two Players</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="163"/>
        <source>&amp;Leeren</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="165"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="169"/>
        <source>&amp;Am Zug:</source>
        <translation>&amp;Player to move:</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="170"/>
        <source>In der Hand, Spieler &amp;1:</source>
        <translation>In hand, Player &amp;1:</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="171"/>
        <source>In der Hand, Spieler &amp;2:</source>
        <translation>In hand, Player &amp;2:</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="172"/>
        <source>Noch zu &amp;entfernen:</source>
        <translation>Still to &amp;remove:</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="248"/>
        <source>Setzen</source>
        <extracomment>The phase of an allowed position: &quot;Die Stellung ist erlaubt (Setzen).&quot;</extracomment>
        <translation>placing</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="248"/>
        <source>Ziehen</source>
        <translation>moving</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="249"/>
        <source>Springen</source>
        <translation>jumping</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="249"/>
        <source>Entfernen</source>
        <translation>removing</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="251"/>
        <source>Die Stellung ist erlaubt (%1).</source>
        <translation>The position is allowed (%1).</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="252"/>
        <source>Nicht erlaubt: %1.</source>
        <translation>Not allowed: %1.</translation>
    </message>
</context>
<context>
    <name>lindenhof::UpDownControl</name>
    <message>
        <location filename="../src/dialoge/dialogparts.cpp" line="292"/>
        <source>Mehr Sekunden</source>
        <translation>More seconds</translation>
    </message>
    <message>
        <location filename="../src/dialoge/dialogparts.cpp" line="293"/>
        <source>Weniger Sekunden</source>
        <translation>Fewer seconds</translation>
    </message>
</context>
</TS>
