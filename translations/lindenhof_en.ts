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
        <location filename="../src/analyse/analyse.cpp" line="492"/>
        <source>%1: noch kein Zug</source>
        <translation>%1: no move yet</translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="493"/>
        <source>%1: %2, %3, %4; Genauigkeit %5 %, im Mittel %6 Prozentpunkte Gewinnerwartung je Zug abgegeben</source>
        <translation>%1: %2, %3, %4; accuracy %5%, on average %6 percentage points of expected score given away per move</translation>
    </message>
</context>
<context>
    <name>Analyse (einer)</name>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="497"/>
        <source>%1 ungenauer Zug</source>
        <translation>%1 inaccuracy</translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="499"/>
        <source>%1 Fehler</source>
        <translation>%1 mistake</translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="501"/>
        <source>%1 grober Fehler</source>
        <translation>%1 blunder</translation>
    </message>
</context>
<context>
    <name>Analyse (mehrere)</name>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="498"/>
        <source>%1 ungenaue Züge</source>
        <translation>%1 inaccuracies</translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="500"/>
        <source>%1 Fehler</source>
        <translation>%1 mistakes</translation>
    </message>
    <message>
        <location filename="../src/analyse/analyse.cpp" line="502"/>
        <source>%1 grobe Fehler</source>
        <translation>%1 blunders</translation>
    </message>
</context>
<context>
    <name>Ansage</name>
    <message>
        <location filename="../src/rules/ansage.cpp" line="37"/>
        <source>%1 und %2</source>
        <extracomment>The last two points of a spoken list of points: &quot;4, 7 und 9&quot;.</extracomment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="49"/>
        <source>deine Steine auf %1</source>
        <translation>your stones on %1</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="50"/>
        <source>deinen Stein auf %1</source>
        <translation>your stone on %1</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="51"/>
        <source>die Steine auf %1</source>
        <translation>the stones on %1</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="52"/>
        <source>den Stein auf %1</source>
        <translation>the stone on %1</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="57"/>
        <source>zwei Mühlen</source>
        <translation>two mills</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="58"/>
        <source>eine Mühle</source>
        <translation>a mill</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="64"/>
        <source>Du nimmst %2.</source>
        <translation>You take %2.</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="65"/>
        <source>%1 nimmt %2.</source>
        <translation>%1 takes %2.</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="76"/>
        <source>Du setzt auf Punkt %2.</source>
        <translation>You place a stone on point %2.</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="76"/>
        <source>Du ziehst von %2 nach %3.</source>
        <translation>You move from %2 to %3.</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="77"/>
        <source>Du springst von %2 nach %3.</source>
        <translation>You jump from %2 to %3.</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="78"/>
        <source>%1 setzt auf Punkt %2.</source>
        <translation>%1 places a stone on point %2.</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="78"/>
        <source>%1 zieht von %2 nach %3.</source>
        <translation>%1 moves from %2 to %3.</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="79"/>
        <source>%1 springt von %2 nach %3.</source>
        <translation>%1 jumps from %2 to %3.</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="83"/>
        <source>Du setzt auf Punkt %2, schließt %3 und nimmst %4.</source>
        <translation>You place a stone on point %2, close %3 and take %4.</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="84"/>
        <source>Du ziehst von %2 nach %3, schließt %4 und nimmst %5.</source>
        <translation>You move from %2 to %3, close %4 and take %5.</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="85"/>
        <source>Du springst von %2 nach %3, schließt %4 und nimmst %5.</source>
        <translation>You jump from %2 to %3, close %4 and take %5.</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="86"/>
        <source>%1 setzt auf Punkt %2, schließt %3 und nimmt %4.</source>
        <translation>%1 places a stone on point %2, closes %3 and takes %4.</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="87"/>
        <source>%1 zieht von %2 nach %3, schließt %4 und nimmt %5.</source>
        <translation>%1 moves from %2 to %3, closes %4 and takes %5.</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="88"/>
        <source>%1 springt von %2 nach %3, schließt %4 und nimmt %5.</source>
        <translation>%1 jumps from %2 to %3, closes %4 and takes %5.</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="90"/>
        <source>Du setzt auf Punkt %2 und schließt %3.</source>
        <translation>You place a stone on point %2 and close %3.</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="91"/>
        <source>Du ziehst von %2 nach %3 und schließt %4.</source>
        <translation>You move from %2 to %3 and close %4.</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="92"/>
        <source>Du springst von %2 nach %3 und schließt %4.</source>
        <translation>You jump from %2 to %3 and close %4.</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="93"/>
        <source>%1 setzt auf Punkt %2 und schließt %3.</source>
        <translation>%1 places a stone on point %2 and closes %3.</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="94"/>
        <source>%1 zieht von %2 nach %3 und schließt %4.</source>
        <translation>%1 moves from %2 to %3 and closes %4.</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="95"/>
        <source>%1 springt von %2 nach %3 und schließt %4.</source>
        <translation>%1 jumps from %2 to %3 and closes %4.</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="122"/>
        <source>Du</source>
        <translation>You</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="124"/>
        <source>Computer</source>
        <extracomment>The computer opponent as the subject at the start of a spoken sentence.</extracomment>
        <translation>The computer</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="126"/>
        <source>Spieler %1</source>
        <translation>Player %1</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="138"/>
        <source>Du bist am Zug.</source>
        <translation>Your move.</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="139"/>
        <source>%1 ist am Zug.</source>
        <translation>%1 to move.</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="143"/>
        <source>Spielende. Sieger ist %1.</source>
        <translation>Game over. The winner is %1.</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="148"/>
        <source>Noch kein Zug.</source>
        <translation>No move yet.</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="149"/>
        <source>Letzter Zug: %1</source>
        <translation>Last move: %1</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="151"/>
        <source>Das Spiel ist aus.</source>
        <translation>The game is over.</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="237"/>
        <source>Alle Steine sind gesetzt. Jetzt wird gezogen.</source>
        <translation>All stones are placed. Moving starts now.</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="243"/>
        <source>Du hast nur noch drei Steine und darfst springen.</source>
        <translation>You have only three stones left and may jump.</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.cpp" line="244"/>
        <source>%1 hat nur noch drei Steine und darf springen.</source>
        <translation>%1 has only three stones left and may jump.</translation>
    </message>
    <message>
        <location filename="../src/rules/ansage.h" line="21"/>
        <source>Mühle! Wähle einen Stein des Gegners zum Entfernen</source>
        <translation>Mill! Choose an opponent&apos;s stone to remove</translation>
    </message>
</context>
<context>
    <name>Computer</name>
    <message>
        <location filename="../src/dialoge/sieg.cpp" line="97"/>
        <location filename="../src/rules/texte.h" line="59"/>
        <source>der Computer</source>
        <translation>the computer</translation>
    </message>
    <message>
        <location filename="../src/rules/texte.h" line="70"/>
        <source>Computer Leicht</source>
        <translation>Computer Easy</translation>
    </message>
    <message>
        <location filename="../src/rules/texte.h" line="71"/>
        <source>Computer Mittel</source>
        <translation>Computer Medium</translation>
    </message>
    <message>
        <location filename="../src/rules/texte.h" line="72"/>
        <source>Computer Schwer</source>
        <translation>Computer Hard</translation>
    </message>
    <message>
        <location filename="../src/rules/texte.h" line="73"/>
        <source>Computer Meister</source>
        <translation>Computer Master</translation>
    </message>
    <message>
        <location filename="../src/rules/texte.h" line="74"/>
        <source>Computer Meister Stufe 1</source>
        <translation>Computer Master level 1</translation>
    </message>
    <message>
        <location filename="../src/rules/texte.h" line="75"/>
        <source>Computer Meister Stufe 2</source>
        <translation>Computer Master level 2</translation>
    </message>
    <message>
        <location filename="../src/rules/texte.h" line="76"/>
        <source>Computer Meister Stufe 3</source>
        <translation>Computer Master level 3</translation>
    </message>
    <message>
        <location filename="../src/rules/texte.h" line="77"/>
        <source>Computer Meister Stufe 4</source>
        <translation>Computer Master level 4</translation>
    </message>
    <message>
        <location filename="../src/rules/texte.h" line="78"/>
        <source>Computer Meister Stufe 5</source>
        <translation>Computer Master level 5</translation>
    </message>
    <message>
        <location filename="../src/rules/texte.h" line="79"/>
        <source>Computer Meister Stufe 6</source>
        <translation>Computer Master level 6</translation>
    </message>
    <message>
        <location filename="../src/rules/texte.h" line="80"/>
        <source>Computer Meister Stufe 7</source>
        <translation>Computer Master level 7</translation>
    </message>
    <message>
        <location filename="../src/rules/texte.h" line="81"/>
        <source>Computer Meister Stufe 8</source>
        <translation>Computer Master level 8</translation>
    </message>
    <message>
        <location filename="../src/rules/texte.h" line="82"/>
        <source>Computer Meister Stufe 9</source>
        <translation>Computer Master level 9</translation>
    </message>
    <message>
        <location filename="../src/rules/texte.h" line="83"/>
        <source>Computer Meister Stufe 10</source>
        <translation>Computer Master level 10</translation>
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
    <name>Endspiel</name>
    <message>
        <location filename="../src/endspiel/wert.cpp" line="6"/>
        <source>Remis</source>
        <translation>Draw</translation>
    </message>
    <message>
        <location filename="../src/endspiel/wert.cpp" line="9"/>
        <source>Gewinn in %1 Zug</source>
        <translation>Win in %1 move</translation>
    </message>
    <message>
        <location filename="../src/endspiel/wert.cpp" line="10"/>
        <source>Gewinn in %1 Zügen</source>
        <translation>Win in %1 moves</translation>
    </message>
    <message>
        <location filename="../src/endspiel/wert.cpp" line="11"/>
        <source>Verlust in %1 Zug</source>
        <translation>Loss in %1 move</translation>
    </message>
    <message>
        <location filename="../src/endspiel/wert.cpp" line="12"/>
        <source>Verlust in %1 Zügen</source>
        <translation>Loss in %1 moves</translation>
    </message>
</context>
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
    <name>Partien</name>
    <message>
        <location filename="../src/studie/partien.cpp" line="81"/>
        <source>Partie %1: %2 – %3</source>
        <translation>Game %1: %2 – %3</translation>
    </message>
    <message>
        <location filename="../src/studie/partien.cpp" line="84"/>
        <source>Laufende Partie</source>
        <translation>Current game</translation>
    </message>
</context>
<context>
    <name>Partietext</name>
    <message>
        <location filename="../src/rules/partietext_lesen.cpp" line="129"/>
        <source>Zeile %1: „%2“ unverständlich</source>
        <translation>Line %1: “%2” not understood</translation>
    </message>
    <message>
        <location filename="../src/rules/partietext_lesen.cpp" line="205"/>
        <source>Zeile %1: [%2] mit einem Steuerzeichen</source>
        <translation>Line %1: [%2] with a control character</translation>
    </message>
    <message>
        <location filename="../src/rules/partietext_lesen.cpp" line="214"/>
        <source>Zeile %1: [%2] doppelt</source>
        <translation>Line %1: [%2] given twice</translation>
    </message>
    <message>
        <location filename="../src/rules/partietext_lesen.cpp" line="231"/>
        <source>Zeile %1: Ergebnis „%2“ unverständlich</source>
        <translation>Line %1: result “%2” not understood</translation>
    </message>
    <message>
        <location filename="../src/rules/partietext_lesen.cpp" line="238"/>
        <source>Zeile %1: Stellung „%2“: %3</source>
        <translation>Line %1: position “%2”: %3</translation>
    </message>
    <message>
        <location filename="../src/rules/partietext_lesen.cpp" line="294"/>
        <source>Zeile %1: Zugnummer „%2.“ passt nicht, hier kommt %3.</source>
        <translation>Line %1: move number “%2.” is out of place, %3 comes here.</translation>
    </message>
    <message>
        <location filename="../src/rules/partietext_lesen.cpp" line="327"/>
        <source>Zug %1: %2 ist hier nicht möglich</source>
        <translation>Move %1: %2 is not possible here</translation>
    </message>
    <message>
        <location filename="../src/rules/partietext_lesen.cpp" line="330"/>
        <source>Partie %1, Zug %2: %3 ist hier nicht möglich</source>
        <translation>Game %1, move %2: %3 is not possible here</translation>
    </message>
    <message>
        <location filename="../src/rules/partietext_lesen.cpp" line="346"/>
        <source>Zeile %1: Ergebnis „%2“, im Kopf aber „%3“</source>
        <translation>Line %1: result “%2”, but “%3” in the header</translation>
    </message>
    <message>
        <location filename="../src/rules/partietext_lesen.cpp" line="355"/>
        <source>Zeile %1: Ergebnis „%2“, die Partie endet aber %3</source>
        <translation>Line %1: result “%2”, but the game ends %3</translation>
    </message>
    <message>
        <location filename="../src/rules/partietext_lesen.cpp" line="367"/>
        <source>Zeile %1: Kommentar ohne Ende</source>
        <translation>Line %1: comment without an end</translation>
    </message>
    <message>
        <location filename="../src/rules/partietext_lesen.cpp" line="378"/>
        <source>Zeile %1: kein gültiges UTF-8</source>
        <translation>Line %1: not valid UTF-8</translation>
    </message>
    <message>
        <location filename="../src/rules/partietext_lesen.cpp" line="404"/>
        <source>unverständlich</source>
        <translation>not understood</translation>
    </message>
    <message>
        <location filename="../src/rules/partietext_lesen.cpp" line="439"/>
        <source>Spieler %1 hat mehr als zwölf Steine</source>
        <translation>Player %1 has more than twelve stones</translation>
    </message>
    <message>
        <location filename="../src/rules/partietext_lesen.cpp" line="443"/>
        <source>Spieler %1 hat weniger als drei Steine</source>
        <translation>Player %1 has fewer than three stones</translation>
    </message>
    <message>
        <location filename="../src/rules/partietext_lesen.cpp" line="451"/>
        <source>so viele Steine sind nicht zu entfernen</source>
        <translation>that many stones cannot be removed</translation>
    </message>
    <message>
        <location filename="../src/rules/partietext_lesen.cpp" line="454"/>
        <source>Spieler %1 kann nicht ziehen</source>
        <translation>Player %1 cannot move</translation>
    </message>
</context>
<context>
    <name>Regeln</name>
    <message>
        <location filename="../src/rules/nebenlinie.cpp" line="90"/>
        <source>Das Spiel ist beendet.</source>
        <translation>The game is over.</translation>
    </message>
    <message>
        <location filename="../src/rules/nebenlinie.cpp" line="92"/>
        <source>Der andere Spieler ist am Zug.</source>
        <translation>The other player is to move.</translation>
    </message>
    <message>
        <location filename="../src/rules/nebenlinie.cpp" line="94"/>
        <source>Das Feld gibt es nicht.</source>
        <translation>There is no such point.</translation>
    </message>
    <message>
        <location filename="../src/rules/nebenlinie.cpp" line="96"/>
        <source>Dieser Zug passt nicht zur Phase des Spiels.</source>
        <translation>This move does not fit the phase of the game.</translation>
    </message>
    <message>
        <location filename="../src/rules/nebenlinie.cpp" line="98"/>
        <source>Die Mühle erlaubt es, mehr Steine zu entfernen.</source>
        <translation>The mill allows more stones to be removed.</translation>
    </message>
    <message>
        <location filename="../src/rules/nebenlinie.cpp" line="100"/>
        <source>So viele Steine darf der Zug nicht entfernen.</source>
        <translation>This move may not remove that many stones.</translation>
    </message>
    <message>
        <location filename="../src/rules/texte.h" line="23"/>
        <source>Bitte wähle zum Setzen eines neuen<byte value="xd"/><byte value="xd"/>Steines ein leeres Feld aus.</source>
        <translation>To place a new stone,<byte value="xd"/><byte value="xd"/>please choose an empty point.</translation>
    </message>
    <message>
        <location filename="../src/rules/texte.h" line="24"/>
        <source>Der Stein ist blockiert und kann nicht bewegt werden.<byte value="xd"/><byte value="xd"/>Bitte wähle einen anderen Stein aus.</source>
        <translation>This stone is blocked and cannot be moved.<byte value="xd"/><byte value="xd"/>Please choose another stone.</translation>
    </message>
    <message>
        <location filename="../src/rules/texte.h" line="27"/>
        <source>Bitte einen eigene Stein auswählen und<byte value="xd"/><byte value="xd"/>damit auf ein freies Feld ziehen.</source>
        <translation>Please choose one of your own stones<byte value="xd"/><byte value="xd"/>and move it to a free point.</translation>
    </message>
    <message>
        <location filename="../src/rules/texte.h" line="29"/>
        <source>Bitte einen gegnerischen Stein entfernen.</source>
        <translation>Please remove one of your opponent&apos;s stones.</translation>
    </message>
    <message>
        <location filename="../src/rules/texte.h" line="30"/>
        <source>Der ausgewählte Stein befindet sich in<byte value="xd"/><byte value="xd"/>einer Mühle und kann nicht entfernt werden.</source>
        <translation>The selected stone is part of<byte value="xd"/><byte value="xd"/>a mill and cannot be removed.</translation>
    </message>
    <message>
        <location filename="../src/rules/texte.h" line="33"/>
        <source>Es kann nur auf ein leeres Feld direkt<byte value="xd"/><byte value="xd"/>neben dem ausgewählten Stein gezogen werden.</source>
        <translation>You can only move to an empty point<byte value="xd"/><byte value="xd"/>right next to the selected stone.</translation>
    </message>
    <message>
        <location filename="../src/rules/texte.h" line="36"/>
        <source>Das ausgewählte Feld ist bereits belegt.<byte value="xd"/><byte value="xd"/>Bitte wähle ein leeres aus.</source>
        <translation>The selected point is already taken.<byte value="xd"/><byte value="xd"/>Please choose an empty one.</translation>
    </message>
    <message>
        <location filename="../src/rules/texte.h" line="51"/>
        <source>Der Computer bietet Dir ein Unendschieden an.<byte value="xd"/><byte value="xd"/>%1 willst Du es annehmen ?</source>
        <translation>The computer offers you a draw.<byte value="xd"/><byte value="xd"/>%1, do you want to accept it?</translation>
    </message>
    <message>
        <location filename="../src/rules/texte.h" line="56"/>
        <source>%1 Sek.</source>
        <extracomment>The thinking time left to the player to move, %1 seconds, beside the name.</extracomment>
        <translation>%1 sec.</translation>
    </message>
    <message>
        <location filename="../src/rules/turnier.cpp" line="14"/>
        <source>%1 willst Du das Spiel wirklich aufgeben ?</source>
        <translation>%1, do you really want to resign the game?</translation>
    </message>
    <message>
        <location filename="../src/rules/turnier.cpp" line="18"/>
        <source>%1 bietet ein Unendschieden an.<byte value="xd"/><byte value="xd"/>%2 willst Du es annehmen ?</source>
        <translation>%1 offers a draw.<byte value="xd"/><byte value="xd"/>%2, do you want to accept it?</translation>
    </message>
</context>
<context>
    <name>Spielfeld</name>
    <message>
        <location filename="../src/view/spielfeld.cpp" line="156"/>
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
        <location filename="../src/dialoge/turnierdialoge.cpp" line="157"/>
        <source>Suchen in:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="159"/>
        <source>Dateiname:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="161"/>
        <source>Dateityp:</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="163"/>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="164"/>
        <source>Ö&amp;ffnen</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="166"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="100"/>
        <source>%1
Der Pfad ist nicht vorhanden.
Überprüfen Sie, ob der Pfad richtig angegeben wurde.</source>
        <translation>%1
The path does not exist.
Check that the path is correct.</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="109"/>
        <source>%1
Datei nicht gefunden.
Überprüfen Sie, ob der Dateiname richtig angegeben wurde.</source>
        <translation>%1
File not found.
Check that the file name is correct.</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="118"/>
        <source>%1 ist bereits vorhanden.
Möchten Sie sie ersetzen?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="122"/>
        <source>%1
Diese Datei ist nicht vorhanden.
Soll die Datei erstellt werden?</source>
        <translation>%1
This file does not exist.
Do you want to create it?</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="131"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="138"/>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="140"/>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="175"/>
        <source>Turnier speichern</source>
        <translation>Save Tournament</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="187"/>
        <source>Turnier laden</source>
        <translation>Load Tournament</translation>
    </message>
    <message>
        <location filename="../src/dialoge/turnierdialoge.cpp" line="188"/>
        <source>Tunier laden</source>
        <translation>Load Tournament</translation>
    </message>
</context>
<context>
    <name>Zahlen</name>
    <message>
        <location filename="../src/rules/uebersetzer.h" line="59"/>
        <source>,</source>
        <extracomment>The decimal separator of this language: &quot;,&quot; in German, &quot;.&quot; in English.</extracomment>
        <translation>.</translation>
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
    <name>lindenhof::TAnalysefenster</name>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="48"/>
        <source>Analyse</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="50"/>
        <source>&amp;Analysieren</source>
        <translation>A&amp;nalyze</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="54"/>
        <source>Fortschritt der Analyse</source>
        <translation>Analysis progress</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="55"/>
        <source>%v von %m Zügen</source>
        <translation>%v of %m moves</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="56"/>
        <source>A&amp;bbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="61"/>
        <source>Kurve:</source>
        <translation>Chart:</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="62"/>
        <source>Gewinnerwartung</source>
        <translation>Expected score</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="64"/>
        <source>Steine</source>
        <translation>Stones</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="68"/>
        <source>Was die Kurve zeigt</source>
        <translation>What the chart shows</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="74"/>
        <source>Züge der Partie</source>
        <translation>Moves of the game</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="79"/>
        <source>Zug</source>
        <translation>Move</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="79"/>
        <source>Spieler</source>
        <translation>Player</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="79"/>
        <source>Gespielt</source>
        <translation>Played</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="79"/>
        <source>Vorher</source>
        <translation>Before</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="79"/>
        <source>Nachher</source>
        <translation>After</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="80"/>
        <source>Bewertung</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="80"/>
        <source>Bester Zug</source>
        <translation>Best move</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="87"/>
        <source>&amp;Kopieren</source>
        <translation>Co&amp;py</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="89"/>
        <source>&amp;Zurück zum Spiel</source>
        <translation>&amp;Back to the Game</translation>
    </message>
    <message>
        <location filename="../src/studie/analysefenster.cpp" line="274"/>
        <location filename="../src/studie/analysefenster.cpp" line="277"/>
        <source>Erwartet danach: %1</source>
        <translation>Expected next: %1</translation>
    </message>
</context>
<context>
    <name>lindenhof::TAufbauBrett</name>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="33"/>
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
    <name>lindenhof::TKurve</name>
    <message>
        <location filename="../src/studie/kurve.cpp" line="54"/>
        <source>Bewertungskurve</source>
        <translation>Evaluation chart</translation>
    </message>
    <message>
        <location filename="../src/studie/kurve.cpp" line="153"/>
        <location filename="../src/studie/kurve.cpp" line="219"/>
        <source>Spieler 1</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <location filename="../src/studie/kurve.cpp" line="154"/>
        <location filename="../src/studie/kurve.cpp" line="220"/>
        <source>Spieler 2</source>
        <translation>Player 2</translation>
    </message>
    <message>
        <location filename="../src/studie/kurve.cpp" line="157"/>
        <source>Der Wert der Stellung in Steinen aus der Sicht von %1 nach jedem Zug.</source>
        <translation>The worth of the position in stones from %1&apos;s side after every move.</translation>
    </message>
    <message>
        <location filename="../src/studie/kurve.cpp" line="158"/>
        <source>Die Gewinnerwartung von %1 nach jedem Zug, von 0 bis 100 Prozent.</source>
        <translation>%1&apos;s expected score after every move, from 0 to 100 percent.</translation>
    </message>
    <message>
        <location filename="../src/studie/kurve.cpp" line="159"/>
        <source>Über der Mitte steht %1 besser, darunter %2.</source>
        <translation>Above the middle %1 stands better, below it %2.</translation>
    </message>
    <message>
        <location filename="../src/studie/kurve.cpp" line="160"/>
        <source>Unten die Züge 1 bis %1.</source>
        <translation>Along the bottom the moves 1 to %1.</translation>
    </message>
    <message>
        <location filename="../src/studie/kurve.cpp" line="162"/>
        <source>Ein Dreieck zeigt „%1“, eine Raute „%2“, ein Kreuz „%3“.</source>
        <translation>A triangle shows “%1”, a diamond “%2”, a cross “%3”.</translation>
    </message>
    <message>
        <location filename="../src/studie/kurve.cpp" line="168"/>
        <source>Dieselben Werte stehen in der Liste der Züge.</source>
        <translation>The same values are in the list of moves.</translation>
    </message>
    <message>
        <location filename="../src/studie/kurve.cpp" line="225"/>
        <source>oben: %1 besser</source>
        <translation>top: %1 better</translation>
    </message>
    <message>
        <location filename="../src/studie/kurve.cpp" line="226"/>
        <source>unten: %1 besser</source>
        <translation>bottom: %1 better</translation>
    </message>
    <message>
        <location filename="../src/studie/kurve.cpp" line="178"/>
        <location filename="../src/studie/kurve.cpp" line="192"/>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>lindenhof::TMainform</name>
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
        <location filename="../src/hauptfenster/mainform_analyse.cpp" line="168"/>
        <source>Die Partie hat noch keinen Zug.</source>
        <translation>The game has no moves yet.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_analyse.cpp" line="257"/>
        <source>Zug %1 (%2): %3</source>
        <extracomment>The analysed turn on the board: its number, who played it, the turn as written.</extracomment>
        <translation>Move %1 (%2): %3</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_analyse.cpp" line="260"/>
        <source>Zug %1 (%2): %3 – %4, besser %5</source>
        <extracomment>As &quot;Zug %1 (%2): %3&quot;, then the turn&apos;s mark (&quot;Fehler&quot;) and the better turn.</extracomment>
        <translation>Move %1 (%2): %3 – %4, better %5</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_analyse.cpp" line="264"/>
        <location filename="../src/hauptfenster/mainform_nebenlinie.cpp" line="158"/>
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
        <location filename="../src/hauptfenster/mainform_nebenlinie.cpp" line="145"/>
        <source>Gewonnen hat %1.</source>
        <translation>%1 won.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_nebenlinie.cpp" line="147"/>
        <source>%1 ist am Zug (der Meister denkt).</source>
        <translation>%1 to move (the Master is thinking).</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_nebenlinie.cpp" line="149"/>
        <source>%1 ist am Zug.</source>
        <translation>%1 to move.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_nebenlinie.cpp" line="158"/>
        <source>Nebenlinie: %1</source>
        <translation>Side line: %1</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_nebenlinie.cpp" line="221"/>
        <source>Einen Stein des Gegners entfernen.</source>
        <translation>Remove one of the opponent&apos;s stones.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_nebenlinie.cpp" line="280"/>
        <source>Die Nebenlinie ist zu Ende.</source>
        <translation>The side line is over.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_nebenlinie.cpp" line="284"/>
        <source>Die Partie ist zu Ende.</source>
        <translation>The game is over.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_nebenlinie.cpp" line="289"/>
        <source>Hier ist kein Mensch am Zug.</source>
        <translation>No human player is to move here.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_nebenlinie.cpp" line="295"/>
        <source>Die gelösten Endspiele sind noch nicht da. Das Programm berechnet sie beim ersten Tipp oder Zug des Meisters selbst, im Hintergrund; danach stehen hier die Züge jeder gelösten Stellung.</source>
        <translation>The solved endings are not there yet. The program works them out itself, in the background, at the first hint or move of the Master; after that, the moves of every solved position are listed here.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_nebenlinie.cpp" line="303"/>
        <source>Diese Stellung liegt in keiner gelösten Endspieltafel.</source>
        <translation>This position is not in any solved ending table.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="34"/>
        <source>Die Partie kann nicht in „Meine Partien“ aufgenommen werden: %1</source>
        <extracomment>Then why: &quot;Der Datenträger ist voll.&quot; or &quot;Die Datei kann nicht geschrieben werden.&quot;</extracomment>
        <translation>The game cannot be added to “My Games”: %1</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="37"/>
        <source>Der Datenträger ist voll.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="39"/>
        <source>Die Datei kann nicht geschrieben werden.</source>
        <translation>The file cannot be written.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="41"/>
        <source>Die Partie ist beschädigt und kann nicht geöffnet werden.<byte value="xd"/>Sie kann gelöscht werden.</source>
        <translation>The game is damaged and cannot be opened.<byte value="xd"/>It can be deleted.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="46"/>
        <source>Partien (*.txt);;Alle Dateien (*)</source>
        <extracomment>The file dialog&apos;s file types; the patterns in brackets stay as they are.</extracomment>
        <translation>Games (*.txt);;All Files (*)</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="75"/>
        <source>Partie exportieren</source>
        <translation>Export Game</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="75"/>
        <source>Partie importieren</source>
        <translation>Import Game</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="203"/>
        <source>Die Partie kann nicht gelöscht werden: %1</source>
        <translation>The game cannot be deleted: %1</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="219"/>
        <source>Die Partie kann nicht exportiert werden: %1</source>
        <translation>The game cannot be exported: %1</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="235"/>
        <source>Die Partie kann nicht importiert werden.<byte value="xd"/>%1</source>
        <extracomment>Then, after the line break, the first fault the reading found.</extracomment>
        <translation>The game cannot be imported.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="240"/>
        <source>Der Text enthält keine Partie.</source>
        <translation>The text contains no game.</translation>
    </message>
    <message>
        <location filename="../src/hauptfenster/mainform_partien.cpp" line="263"/>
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
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="141"/>
        <source>Stellung aufbauen</source>
        <translation>Set Up Position</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="145"/>
        <source>Spieler 1</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="145"/>
        <source>Spieler 2</source>
        <translation>Player 2</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="159"/>
        <source>Prüfung der Stellung</source>
        <translation>Position check</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="160"/>
        <source>Gegen den &amp;Meister</source>
        <translation>Against the &amp;Master</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="162"/>
        <source>&amp;Zu zweit</source>
        <translation>&amp;Two Players</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="164"/>
        <source>&amp;Leeren</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="166"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="170"/>
        <source>&amp;Am Zug:</source>
        <translation>&amp;Player to move:</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="171"/>
        <source>In der Hand, Spieler &amp;1:</source>
        <translation>In hand, Player &amp;1:</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="172"/>
        <source>In der Hand, Spieler &amp;2:</source>
        <translation>In hand, Player &amp;2:</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="173"/>
        <source>Noch zu &amp;entfernen:</source>
        <translation>Still to &amp;remove:</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="249"/>
        <source>Setzen</source>
        <extracomment>The phase of an allowed position: &quot;Die Stellung ist erlaubt (Setzen).&quot;</extracomment>
        <translation>placing</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="249"/>
        <source>Ziehen</source>
        <translation>moving</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="250"/>
        <source>Springen</source>
        <translation>jumping</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="250"/>
        <source>Entfernen</source>
        <translation>removing</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="252"/>
        <source>Die Stellung ist erlaubt (%1).</source>
        <translation>The position is allowed (%1).</translation>
    </message>
    <message>
        <location filename="../src/dialoge/stellungaufbauen.cpp" line="253"/>
        <source>Nicht erlaubt: %1.</source>
        <translation>Not allowed: %1.</translation>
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
