<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Meldung</name>
    <message>
        <location filename="../src/view/meldung.cpp" line="94"/>
        <source>Bestätigung</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <location filename="../src/view/meldung.cpp" line="99"/>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../src/view/meldung.cpp" line="101"/>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location filename="../src/view/meldung.cpp" line="113"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../src/view/meldung.cpp" line="118"/>
        <location filename="../src/view/meldung.cpp" line="141"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/view/meldung.cpp" line="138"/>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>Spielfeld</name>
    <message>
        <location filename="../src/view/spielfeld.cpp" line="155"/>
        <source>%1: %2</source>
        <extracomment>The hint&apos;s outcome for the player to move: the player&apos;s name, then the outcome.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Sprache</name>
    <message>
        <location filename="../src/hauptfenster/mainform_sprache.cpp" line="21"/>
        <source>Deutsch</source>
        <extracomment>The name of this translation&apos;s language in the language itself, as the language menu lists it: &quot;English&quot; for English.</extracomment>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>Zugang</name>
    <message>
        <location filename="../src/view/zugang.cpp" line="85"/>
        <source>Spielbrett</source>
        <translation>Board</translation>
    </message>
    <message>
        <location filename="../src/view/zugang.cpp" line="176"/>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <location filename="../src/view/zugang.cpp" line="177"/>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <location filename="../src/view/zugang.cpp" line="178"/>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <location filename="../src/view/zugang.cpp" line="179"/>
        <source>Punkt %1: %2</source>
        <translation>Point %1: %2</translation>
    </message>
    <message>
        <location filename="../src/view/zugang.cpp" line="182"/>
        <source>%1, ausgewählt</source>
        <extracomment>A point&apos;s name, then that its stone is picked up to be moved.</extracomment>
        <translation>%1, selected</translation>
    </message>
    <message>
        <location filename="../src/view/zugang.cpp" line="200"/>
        <source>%1 und %2</source>
        <extracomment>The last two of a list of points.</extracomment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <location filename="../src/view/zugang.cpp" line="202"/>
        <source>Reihe %1, Spalte %2. Nachbarn: %3</source>
        <translation>Row %1, column %2. Neighbors: %3</translation>
    </message>
</context>
<context>
    <name>lindenhof::TMainform</name>
    <message>
        <location filename="../src/hauptfenster/mainform.cpp" line="200"/>
        <source>Spieler</source>
        <translation>Player</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform.cpp" line="202"/>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform.cpp" line="203"/>
        <location filename="../src/hauptfenster/mainform.cpp" line="204"/>
        <source>0 Sek.</source>
        <translation>0 sec.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_analyse.cpp" line="151"/>
        <source>Die Partie hat noch keinen Zug.</source>
        <translation>The game has no moves yet.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_analyse.cpp" line="240"/>
        <source>Zug %1 (%2): %3</source>
        <extracomment>The analysed turn on the board: its number, who played it, the turn as written.</extracomment>
        <translation>Move %1 (%2): %3</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_analyse.cpp" line="244"/>
        <source>Zug %1 (%2): %3 – %4, besser %5</source>
        <extracomment>As &quot;Zug %1 (%2): %3&quot;, then the turn&apos;s mark (&quot;Fehler&quot;) and the better turn.</extracomment>
        <translation>Move %1 (%2): %3 – %4, better %5</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_analyse.cpp" line="247"/>
        <location filename="../src/hauptfenster/mainform_nebenlinie.cpp" line="153"/>
        <source>Esc: zurück zum Spiel</source>
        <translation>Esc: back to the game</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_befehle.cpp" line="43"/>
        <source>Turnier laden</source>
        <translation>Load Tournament</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_groesse.cpp" line="32"/>
        <source>&amp;75 %</source>
        <translation>&amp;75%</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_groesse.cpp" line="33"/>
        <source>&amp;100 %</source>
        <translation>&amp;100%</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_groesse.cpp" line="34"/>
        <source>1&amp;50 %</source>
        <translation>1&amp;50%</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_groesse.cpp" line="35"/>
        <source>&amp;200 %</source>
        <translation>&amp;200%</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_groesse.cpp" line="36"/>
        <source>An den Bildschirm &amp;anpassen</source>
        <translation>Fit to &amp;Screen</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_groesse.cpp" line="72"/>
        <source>&amp;Größe</source>
        <translation>Si&amp;ze</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_groesse.cpp" line="91"/>
        <source>&amp;Vollbild</source>
        <translation>&amp;Full Screen</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_menue.cpp" line="44"/>
        <source>&amp;Spiel</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_menue.cpp" line="45"/>
        <source>&amp;Neues Turnier</source>
        <translation>&amp;New Tournament</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_menue.cpp" line="49"/>
        <source>&amp;Unendschieden anbieten</source>
        <translation>Offer &amp;Draw</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_menue.cpp" line="51"/>
        <source>Spiel &amp;aufgeben</source>
        <translation>&amp;Resign</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_menue.cpp" line="52"/>
        <source>Zug &amp;zurücknehmen</source>
        <translation>Take &amp;Back Move</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_menue.cpp" line="56"/>
        <source>&amp;Tipp</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_menue.cpp" line="61"/>
        <source>Pa&amp;rtie analysieren</source>
        <translation>&amp;Analyze Game</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_menue.cpp" line="65"/>
        <source>&amp;Meine Partien</source>
        <translation>&amp;My Games</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_menue.cpp" line="68"/>
        <source>Partie e&amp;xportieren</source>
        <translation>E&amp;xport Game</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_menue.cpp" line="72"/>
        <source>Partie &amp;importieren</source>
        <translation>&amp;Import Game</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_menue.cpp" line="75"/>
        <source>&amp;Stellung aufbauen</source>
        <translation>&amp;Set Up Position</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_menue.cpp" line="78"/>
        <source>Von &amp;hier weiterspielen</source>
        <translation>&amp;Play On From Here</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_menue.cpp" line="82"/>
        <source>Turnier &amp;laden</source>
        <translation>&amp;Load Tournament</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_menue.cpp" line="83"/>
        <source>Turnier s&amp;peichern</source>
        <translation>Sa&amp;ve Tournament</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_menue.cpp" line="85"/>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_menue.cpp" line="88"/>
        <source>&amp;Optionen</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_menue.cpp" line="89"/>
        <source>&amp;Zughilfe anzeigen</source>
        <translation>Show Move &amp;Help</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_menue.cpp" line="90"/>
        <source>&amp;Fehlermeldungen anzeigen</source>
        <translation>Show &amp;Rule Messages</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_menue.cpp" line="92"/>
        <source>&amp;Ton an</source>
        <translation>&amp;Sound On</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_menue.cpp" line="95"/>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_menue.cpp" line="98"/>
        <source>&amp;Info</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_menue.cpp" line="151"/>
        <source>&amp;Letzten Zug markieren</source>
        <translation>&amp;Mark Last Move</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_menue.cpp" line="153"/>
        <source>Zugliste &amp;anzeigen</source>
        <translation>Show Move &amp;List</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_menue.cpp" line="156"/>
        <source>&amp;Spieler 1 mit Tastatur</source>
        <translation>Player &amp;1 by Keyboard</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_nebenlinie.cpp" line="140"/>
        <source>Gewonnen hat %1.</source>
        <translation>%1 won.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_nebenlinie.cpp" line="142"/>
        <source>%1 ist am Zug (der Meister denkt).</source>
        <translation>%1 to move (the Master is thinking).</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_nebenlinie.cpp" line="144"/>
        <source>%1 ist am Zug.</source>
        <translation>%1 to move.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_nebenlinie.cpp" line="153"/>
        <source>Nebenlinie: %1</source>
        <translation>Side line: %1</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_nebenlinie.cpp" line="216"/>
        <source>Einen Stein des Gegners entfernen.</source>
        <translation>Remove one of the opponent&apos;s stones.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_nebenlinie.cpp" line="274"/>
        <source>Die Nebenlinie ist zu Ende.</source>
        <translation>The side line is over.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_nebenlinie.cpp" line="278"/>
        <source>Die Partie ist zu Ende.</source>
        <translation>The game is over.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_nebenlinie.cpp" line="283"/>
        <source>Hier ist kein Mensch am Zug.</source>
        <translation>No human player is to move here.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_nebenlinie.cpp" line="289"/>
        <source>Die gelösten Endspiele sind noch nicht da. Das Programm berechnet sie beim ersten Tipp oder Zug des Meisters selbst, im Hintergrund; danach stehen hier die Züge jeder gelösten Stellung.</source>
        <translation>The solved endings are not there yet. The program works them out itself, in the background, at the first hint or move of the Master; after that, the moves of every solved position are listed here.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_nebenlinie.cpp" line="297"/>
        <source>Diese Stellung liegt in keiner gelösten Endspieltafel.</source>
        <translation>This position is not in any solved ending table.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="33"/>
        <source>Die Partie kann nicht in „Meine Partien“ aufgenommen werden: %1</source>
        <extracomment>Then why: &quot;Der Datenträger ist voll.&quot; or &quot;Die Datei kann nicht geschrieben werden.&quot;</extracomment>
        <translation>The game cannot be added to “My Games”: %1</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="36"/>
        <source>Der Datenträger ist voll.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="38"/>
        <source>Die Datei kann nicht geschrieben werden.</source>
        <translation>The file cannot be written.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="40"/>
        <source>Die Partie ist beschädigt und kann nicht geöffnet werden.<byte value="xd"/>Sie kann gelöscht werden.</source>
        <translation>The game is damaged and cannot be opened.<byte value="xd"/>It can be deleted.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="45"/>
        <source>Partien (*.txt);;Alle Dateien (*)</source>
        <extracomment>The file dialog&apos;s file types; the patterns in brackets stay as they are.</extracomment>
        <translation>Games (*.txt);;All Files (*)</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="74"/>
        <source>Partie exportieren</source>
        <translation>Export Game</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="74"/>
        <source>Partie importieren</source>
        <translation>Import Game</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="81"/>
        <source>Suchen in:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="82"/>
        <source>Dateiname:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="83"/>
        <source>Dateityp:</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="85"/>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="85"/>
        <source>Ö&amp;ffnen</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="86"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="207"/>
        <source>Die Partie kann nicht gelöscht werden: %1</source>
        <translation>The game cannot be deleted: %1</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="223"/>
        <source>Die Partie kann nicht exportiert werden: %1</source>
        <translation>The game cannot be exported: %1</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="239"/>
        <source>Die Partie kann nicht importiert werden.<byte value="xd"/>%1</source>
        <extracomment>Then, after the line break, the first fault the reading found.</extracomment>
        <translation>The game cannot be imported.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="244"/>
        <source>Der Text enthält keine Partie.</source>
        <translation>The text contains no game.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="267"/>
        <source>Die Datei kann nicht gelesen werden.</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_sicherung.cpp" line="20"/>
        <source>Das letzte Turnier wurde nicht beendet.<byte value="xd"/>Soll es fortgesetzt werden?</source>
        <translation>The last tournament was not finished.<byte value="xd"/>Do you want to continue it?</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_sicherung.cpp" line="23"/>
        <source>Das laufende Turnier kann nicht gesichert werden.<byte value="xd"/><byte value="xd"/>Nach einem Absturz kann es nicht fortgesetzt werden.</source>
        <translation>The running tournament cannot be backed up.<byte value="xd"/><byte value="xd"/>After a crash it cannot be continued.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_sprache.cpp" line="33"/>
        <source>S&amp;prache</source>
        <translation>Lan&amp;guage</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_sprache.cpp" line="55"/>
        <source>Lindenhof spricht die gewählte Sprache ab dem nächsten Start.</source>
        <translation>Lindenhof will use the chosen language the next time it starts.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_zugang.cpp" line="27"/>
        <source>Letzten Zug ansagen</source>
        <translation>Announce Last Move</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_zugang.cpp" line="28"/>
        <source>Zugliste betreten</source>
        <translation>Go to Move List</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_zusaetze.cpp" line="99"/>
        <source>Spielstand %1</source>
        <translation>Score %1</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_zusaetze.cpp" line="103"/>
        <source>. Am Zug: %1. Vorrat: %2 %3, %4 %5</source>
        <extracomment>Goes on the score&apos;s description: whose turn it is, then each player&apos;s stones still to place.</extracomment>
        <translation>. To move: %1. Stones to place: %2 %3, %4 %5</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/umgebung.h" line="32"/>
        <source>Eine der folgenden Systemanforderungen ist nicht erfüllt.<byte value="xd"/><byte value="xd"/>- Bildschirmauflösung mindestens 800x600 Pixel<byte value="xd"/>- Farbtiefe mindestens 16bit (Hi-Color)<byte value="xd"/><byte value="xd"/>Bitte Einstellungen berichtigen und Programm neu starten.</source>
        <translation>One of the following system requirements is not met.<byte value="xd"/><byte value="xd"/>- Screen resolution at least 800x600 pixels<byte value="xd"/>- Color depth at least 16 bits (High Color)<byte value="xd"/><byte value="xd"/>Please correct the settings and restart the program.</translation>
    </message>
</context>
<context>
    <name>lindenhof::TZugtafelListe</name>
    <message>
        <location filename="../src/view/zugtafelliste.cpp" line="112"/>
        <source>Zug</source>
        <translation>Move</translation>
    </message>
    <message>
        <location filename="../src/view/zugtafelliste.cpp" line="112"/>
        <source>Ausgang</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <location filename="../src/view/zugtafelliste.cpp" line="121"/>
        <source>Züge und ihr Ausgang</source>
        <translation>Moves and their outcomes</translation>
    </message>
    <message>
        <location filename="../src/view/zugtafelliste.cpp" line="137"/>
        <source>%1: %2</source>
        <extracomment>A turn of the ending table, then what it leads to.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
