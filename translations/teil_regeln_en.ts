<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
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
    <name>Zahlen</name>
    <message>
        <location filename="../src/rules/uebersetzer.h" line="59"/>
        <source>,</source>
        <extracomment>The decimal separator of this language: &quot;,&quot; in German, &quot;.&quot; in English.</extracomment>
        <translation>.</translation>
    </message>
</context>
</TS>
