// A game as text: random games played through the rules come back turn for turn and
// position for position, set-up starts and every way a game ends included; a faulty
// text is refused whole, with its first fault named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "lage.h"
#include "rules/nachspiel.h"
#include "rules/partietext.h"
#include "support/klammer_uebersetzer.h"

namespace lindenhof::test {
namespace {

// A Stellung tag's board: the points of player 1 and of player 2.
std::string Punkte(std::initializer_list<int> eins, std::initializer_list<int> zwei) {
    // Character i stands for point i + 1, hence the p - 1 below: Punkte({1}, {2}) gives "12"
    // followed by 30 dots. Points must lie in 1 to 32, since the index is not checked, and a point
    // named in both lists ends up with player 2.
    std::string brett(32, '.');
    for (int p : eins) brett[static_cast<std::size_t>(p - 1)] = '1';
    for (int p : zwei) brett[static_cast<std::size_t>(p - 1)] = '2';
    return brett;
}

// Compares a game that was read with the recorded one. A failed ASSERT here leaves only this
// helper, so a caller that should stop has to ask HasFailure() itself.
void ErwarteGleich(const TPartie& gelesen, const std::vector<TStellung>& stellungen,
                   const std::vector<TZugInfo>& zuege, bool beendet) {
    // Both sizes must agree before the loops, which index the two sides with the same i.
    ASSERT_EQ(gelesen.Zuege.size(), zuege.size());
    ASSERT_EQ(gelesen.Stellungen.size(), stellungen.size());
    for (std::size_t i = 0; i < zuege.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "turn " << i << " " << zuege[i].Text());
        EXPECT_EQ(gelesen.Zuege[i].Spieler, zuege[i].Spieler);
        EXPECT_EQ(gelesen.Zuege[i].Text(), zuege[i].Text());
        EXPECT_EQ(gelesen.Zuege[i].Sprung, zuege[i].Sprung);
    }
    for (std::size_t i = 0; i < stellungen.size(); ++i)
        EXPECT_TRUE(GleicheStellung(gelesen.Stellungen[i], stellungen[i])) << "position " << i;
    EXPECT_EQ(gelesen.Beendet, beendet);
}

// A random game through the rules' own gestures, recorded as the main window records
// it; the computer (opponent 0) plays random legal actions with its blinking.
struct ZufallsPartie {
    // The constructor hands the address of verlauf to r.s, which records into it during play. A
    // game is therefore played in the object it was built in, and the tests copy only the finished
    // verlauf out of it.
    Runde r;
    TVerlauf verlauf;
    Wuerfel w;

    ZufallsPartie(int gegner, std::uint32_t saat) : r(gegner), w{saat} {
        // The computer gets a random stream of its own, apart from w. Seed 1 starts it at 10, and
        // the same seed gives the same game again.
        r.computer.wuerfel = Wuerfel{saat * 7 + 3};
        r.d.MitFehlermeldung = 0;
        // NextGame takes the beginner from this number: an even seed leaves 0 and player 1 begins,
        // an odd one leaves 1 and player 2 begins. A set-up board names its player to move
        // instead.
        r.d.SpielNr = static_cast<std::uint8_t>(saat % 2);  // either player begins
        r.s.SetzeVerlauf(&verlauf);
    }

    // Makes at most aktionen passes and stops early once the window is told to close. A pass is
    // either one clock tick or one random action, so a game with blinking holds fewer turns than
    // passes.
    void Spiele(int aktionen) {
        for (int i = 0; i < aktionen && !r.f.beendet; ++i) {
            // While an action blinks, the board is between two states, so the pass only drives the
            // clock and the legal actions are gathered once the blinking is over.
            if (r.d.Blinken != 0) {
                r.s.UhrTimer();
                continue;
            }
            // Each entry is a pair of source and target, with source 0 for placing or removing a
            // stone, which need only one point.
            std::vector<std::pair<int, int>> zuege;
            const int k = r.d.Spieler;
            for (int p = 1; p <= AnzahlFelder; ++p) {
                // The legal actions are worked out here from the raw data: phase 1 places on an
                // empty point, phase 4 removes an opposing stone marked as removable, phase 2
                // moves to an empty neighbour, phase 3 jumps to any empty point. The opponent of k
                // is 3 - k.
                if (r.d.Phase == 1 && r.d.Feld[p] == 0) zuege.push_back({0, p});
                if (r.d.Phase == 4 && r.d.Feld[p] == 3 - k && r.d.Entfernbar[p] > 0)
                    zuege.push_back({0, p});
                if ((r.d.Phase == 2 || r.d.Phase == 3) && r.d.Feld[p] == k)
                    for (int q = 1; q <= AnzahlFelder; ++q)
                        if (r.d.Feld[q] == 0 && (r.d.Phase == 3 || SindNachbarn(p, q)))
                            zuege.push_back({p, q});
            }
            // A player who is to move without a legal action should have lost already. The check
            // also keeps an empty list away from the random index below.
            ASSERT_FALSE(zuege.empty());
            const auto [von, nach] =
                zuege[static_cast<std::size_t>(w.Bis(static_cast<int>(zuege.size())))];
            // Player 1 plays with the mouse and player 2 with the keys, so both kinds of input
            // feed the record. With the keys a move takes two strokes, first the source, then the
            // target.
            if (k == 1) {
                if (von == 0)
                    r.Klick(nach);
                else
                    r.Ziehe(von, nach);
            } else {
                if (von != 0) r.Leertaste(von);
                r.Leertaste(nach);
            }
        }
    }
};

// Tally of what the random games of one case contained. The test demands certain counts above
// zero, so a round trip cannot pass merely because no removal or finished game came up.
struct Arten {
    int entfernt = 0, gesprungen = 0, blockiert = 0, zweiSteine = 0, offen = 0;
};

// Adds to the tally without resetting it. The first two fields count turns and the other three
// count games, and a call raises exactly one of those three.
void Zaehle(const TVerlauf& v, Arten& a) {
    for (const TZugInfo& z : v.Zuege()) {
        a.entfernt += !z.Weg.empty();
        a.gesprungen += z.Sprung;
    }
    if (!v.Beendet()) {
        ++a.offen;
        return;
    }
    const TStellung& ende = v.Stellungen().back();
    // Steine includes the stones still in hand, so a side with few stones on the board while
    // placing is not mistaken for a beaten one. A finished game in which both sides have three or
    // more counts as blocked.
    if (ende.Steine[1] < 3 || ende.Steine[2] < 3)
        ++a.zweiSteine;
    else
        ++a.blockiert;
}

// Varies the tags by remainders of the seed, with quotes, a backslash and umlauts to strain the
// escaping. Seed 12 gives "Jörg\Ö", "Mensch", "*" and the two further tags; seed 5 gives "Computer
// Mittel", "Computer" and "½-½". The tags need not fit the game played.
TPartieKopf Kopf(std::uint32_t saat) {
    TPartieKopf kopf;
    kopf.Spieler1 = "Anna \"die Erste\"";
    kopf.Spieler2 = saat % 3 == 0 ? "Jörg\\Ö" : "Computer Mittel";
    kopf.Gegner = saat % 2 == 0 ? "Mensch" : "Computer";
    kopf.Datum = "2027.01.04";
    kopf.Ergebnis = saat % 5 == 0 ? "½-½" : "*";
    if (saat % 4 == 0) kopf.Weitere = {{"Ort", "Lindenhof"}, {"Runde", "3"}};
    return kopf;
}

// Write, read, and write again: the same turns, positions, end and tags, the same text.
void PruefeRundreise(const TPartieKopf& kopf, const TVerlauf& v) {
    const std::string text = SchreibePartie(kopf, v);
    // Puts the whole written text into the message of any failure below.
    SCOPED_TRACE(text);
    const TPartienLesung l = LiesPartien(text, Deutsch());
    ASSERT_TRUE(l.Gelesen()) << l.Fehler;
    ASSERT_EQ(l.Partien.size(), 1u);
    ErwarteGleich(l.Partien[0], v.Stellungen(), v.Zuege(), v.Beendet());
    TPartieKopf erwartet = kopf;
    // For a finished game the writer takes the result from the game and not from the given tags:
    // whoever made the last turn has won. Seed 5 asks for "½-½", yet a finished game comes back as
    // "1-0" or "0-1".
    if (v.Beendet()) erwartet.Ergebnis = v.Zuege().back().Spieler == 1 ? "1-0" : "0-1";
    EXPECT_EQ(l.Partien[0].Kopf, erwartet);
    // This writes from the game as read, not from the record, and must yield the identical text,
    // so a detail lost in reading shows up even where the comparisons above do not look.
    EXPECT_EQ(SchreibePartie(l.Partien[0]), text);
}

TEST(PartieText, ZufallsspieleKommenZugUmZugZurueck) {
    struct Fall {
        const char* name;
        int gegner;
        const char* brett;  // empty: the game begins on the empty board
        // Used only for a set-up board; where brett is empty, nothing reads these three values.
        int spieler, vorrat1, vorrat2;
    };
    // A board is written in groups of 3, 4, 6, 6, 6, 4 and 3 characters, 32 points in all. The
    // jumping board gives both sides just three stones, and the placing board starts with 6 and 5
    // stones still in hand.
    const Fall faelle[] = {
        {"zwei Menschen", 1, "", 1, 12, 12},
        {"gegen den Computer", 0, "", 1, 12, 12},
        {"aufgebaut, ziehen", 1, "1.2 .1.2 ..1.2. 1....2 .2..1. .1.. 2.2", 1, 0, 0},
        {"aufgebaut, springen", 1, "1.. ...2 ...1.. ...... ..2... .1.. ..2", 2, 0, 0},
        {"aufgebaut, setzen", 1, "... .1.. ...2.. ...... ...... .... ...", 2, 6, 5},
    };
    for (const Fall& fall : faelle) {
        Arten arten;
        for (std::uint32_t saat = 1; saat <= 40; ++saat) {
            SCOPED_TRACE(testing::Message() << fall.name << ", seed " << saat);
            ZufallsPartie z(fall.gegner, saat);
            if (*fall.brett == 0) {
                z.r.s.NextGame();
            } else {
                // A set-up board does not go through NextGame, so the record has to be begun by
                // hand, and only after Stelle, because it takes its first position from the data.
                z.r.Stelle(fall.brett, fall.spieler, fall.vorrat1, fall.vorrat2);
                z.verlauf.Beginne(z.r.d);
            }
            // Seeds 7, 14, 21, 28 and 35 are cut off after 15 passes, so that unfinished games are
            // written and read too; the others get 600 passes to reach an end.
            z.Spiele(saat % 7 == 0 ? 15 : 600);
            Zaehle(z.verlauf, arten);
            PruefeRundreise(Kopf(saat), z.verlauf);
            // Stops at the first failing seed, because a failed ASSERT in the helpers does not end
            // the test itself.
            if (HasFailure()) return;
        }
        SCOPED_TRACE(fall.name);
        EXPECT_GT(arten.entfernt, 0);
        EXPECT_GT(arten.offen, 0);
        EXPECT_GT(arten.zweiSteine + arten.blockiert, 0);
        // Jumps are demanded only of the two set-up boards with nothing in hand. The games that
        // begin with placing are not required to get that far within 40 seeds.
        if (fall.brett[0] != 0 && fall.vorrat1 == 0) {
            EXPECT_GT(arten.gesprungen, 0);
        }
    }
}

// Hand-written games: each read, then written and read back alike.
TEST(PartieText, GeschriebenePartienWerdenGelesen) {
    struct Fall {
        const char* name;
        std::string text;
        // The turns as Text() spells them, which may differ from the input: "3x4" and "3 x4" both
        // come out as "3 x4".
        std::vector<std::string> zuege;
        const char* ergebnis;
        bool beendet;
    };
    // A hyphen marks a move, a colon a jump, x a removal, and "..." stands for player 1's missing
    // turn when player 2 begins. In "zwei Steine" the move 6-3 closes 1-2-3 and takes 9, which
    // leaves player 2 two stones: the result is "1-0" though the text names none.
    const Fall faelle[] = {
        {"Muehle und Entfernen",
         "1. 1 4 2. 2 5 3. 3x4 6",
         {"1", "4", "2", "5", "3 x4", "6"},
         "*",
         false},
        {"die Notation im Überblick",
         "[Spieler1 \"Anna\"]\n[Ergebnis \"*\"]\n\n1. 1 4 2. 2 5 3. 3x4 6 4. 9 12 5. 10 4x9 *\n",
         {"1", "4", "2", "5", "3 x4", "6", "9", "12", "10", "4 x9"},
         "*",
         false},
        {"Entfernen getrennt, Kommentare, CRLF",
         "{Eröffnung}\r\n1. 1 4 {gut} 2. 2 5\r\n3. 3 x4 6 *\r\n",
         {"1", "4", "2", "5", "3 x4", "6"},
         "*",
         false},
        {"ohne Nummern, Nummer angeschrieben",
         "1.1 4 2 5 3.3x4",
         {"1", "4", "2", "5", "3 x4"},
         "*",
         false},
        {"Spieler 2 beginnt", "1. ... 4 2. 1 5 3. 2 6x1", {"4", "1", "5", "2", "6 x1"}, "*", false},
        {"Nummer vor der Antwort", "1. 4 {Kommentar} 1... 5", {"4", "5"}, "*", false},
        {"falsche Nummer vor der Antwort", "1. 4 2... 5", {}, "", false},
        {"blockiert",
         "[Stellung \"" + Punkte({4, 5, 6, 12, 13, 25}, {1, 3, 7, 19}) + " 1 0/0\"]\n1. 5-2 1-0",
         {"5-2"},
         "1-0",
         true},
        {"zwei Steine",
         "[Stellung \"" + Punkte({1, 2, 6, 7}, {9, 30, 32}) + " 1 0/0\"]\n1. 6-3x9",
         {"6-3 x9"},
         "1-0",
         true},
        {"springen",
         "[Stellung \"" + Punkte({1, 2, 6, 7}, {9, 30, 32}) + " 2 0/0\"]\n1. ... 9:3",
         {"9:3"},
         "*",
         false},
        {"Entfernen geschuldet",
         "[Stellung \"" + Punkte({1, 2, 3}, {9, 30, 32, 4}) + " 1 5/4 x1\"]\n1. x4 10",
         {"x4", "10"},
         "*",
         false},
        {"leer, Spieler 2 am Zug",
         "[Stellung \"" + Punkte({}, {}) + " 2 12/12\"]\n*",
         {},
         "*",
         false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const TPartienLesung l = LiesPartien(fall.text, Deutsch());
        // Only the empty ergebnis marks a text to be refused. An empty list of turns is not
        // enough, since the game on the empty board has no turns either and is still read with
        // "*".
        if (fall.zuege.empty() && *fall.ergebnis == 0) {
            EXPECT_FALSE(l.Gelesen());
            continue;
        }
        ASSERT_TRUE(l.Gelesen()) << l.Fehler;
        ASSERT_EQ(l.Partien.size(), 1u);
        const TPartie& p = l.Partien[0];
        std::vector<std::string> zuege;
        for (const TZugInfo& z : p.Zuege) zuege.push_back(z.Text());
        EXPECT_EQ(zuege, fall.zuege);
        EXPECT_EQ(p.Kopf.Ergebnis, fall.ergebnis);
        EXPECT_EQ(p.Beendet, fall.beendet);
        // The rewritten text is not compared with the input, because comments, line ends and
        // spacing may differ; only the game must survive.
        const TPartienLesung wieder = LiesPartien(SchreibePartie(p), Deutsch());
        ASSERT_TRUE(wieder.Gelesen()) << wieder.Fehler << "\n" << SchreibePartie(p);
        ErwarteGleich(wieder.Partien[0], p.Stellungen, p.Zuege, p.Beendet);
    }
}

TEST(PartieText, FehlerNennenDieErsteFalscheStelle) {
    const std::string blockiert =
        "[Stellung \"" + Punkte({4, 5, 6, 12, 13, 25}, {1, 3, 7, 19}) + " 1 0/0\"]\n";
    struct Fall {
        std::string text;
        const char* fehler;
        std::size_t zeile;
    };
    // The refused turns break one rule at a time: 4 is already taken, "3" closes a mill without
    // naming a removal, "3x4x5" removes two stones for one mill, "6x5" removes without a mill,
    // "3x1" takes an own stone. A later game is refused with its number, and the sound first game
    // is not returned either.
    const Fall faelle[] = {
        {"1. 4 4", "Zug 1: 4 ist hier nicht möglich", 1},
        {"1. 4 5\n2. 20-21", "Zug 2: 20-21 ist hier nicht möglich", 2},
        {"1. 1 4 2. 2 5 3. 3", "Zug 3: 3 ist hier nicht möglich", 1},
        {"1. 1 4 2. 2 5 3. 3x4x5", "Zug 3: 3 x4 x5 ist hier nicht möglich", 1},
        {"1. 4 5 2. 6x5", "Zug 2: 6 x5 ist hier nicht möglich", 1},
        {"1. 1 4 2. 2 5 3. 3x1", "Zug 3: 3 x1 ist hier nicht möglich", 1},
        {blockiert + "1. 5-2 13-14", "Zug 1: 13-14 ist hier nicht möglich", 2},
        {blockiert + "1. 5:2", "Zug 1: 5:2 ist hier nicht möglich", 2},
        {blockiert + "1. 4-2", "Zug 1: 4-2 ist hier nicht möglich", 2},
        {"[Stellung \"" + Punkte({1, 2, 6, 7}, {9, 30, 32}) + " 2 0/0\"]\n1. ... 9-3",
         "Zug 1: 9-3 ist hier nicht möglich", 2},
        {"1. 4 5\n\n1. 4 4", "Partie 2, Zug 1: 4 ist hier nicht möglich", 3},
        {"1. 4 5\n3. 6", "Zeile 2: Zugnummer „3.“ passt nicht, hier kommt 2.", 2},
        {"1. 4 5 2. 9–12", "Zeile 1: „9–12“ unverständlich", 1},
        {"1. 4 33", "Zeile 1: „33“ unverständlich", 1},
        {"1. 4 05", "Zeile 1: „05“ unverständlich", 1},
        {"1. 4 ... 5", "Zeile 1: „...“ unverständlich", 1},
        {"[Spieler1 \"A\"]\n[Spieler1 \"B\"]", "Zeile 2: [Spieler1] doppelt", 2},
        {"[Spieler1 \"A]\n1. 4", "Zeile 1: „[Spieler1 \"A]“ unverständlich", 1},
        {"[Ergebnis \"2-0\"]", "Zeile 1: Ergebnis „2-0“ unverständlich", 1},
        {"[Ergebnis \"1-0\"]\n1. 4 0-1", "Zeile 2: Ergebnis „0-1“, im Kopf aber „1-0“", 2},
        {blockiert + "1. 5-2 0-1", "Zeile 2: Ergebnis „0-1“, die Partie endet aber 1-0", 2},
        {"1. 4 {offen\n5", "Zeile 1: Kommentar ohne Ende", 1},
        {"[Spieler1 \"\xff\"]", "Zeile 1: kein gültiges UTF-8", 1},
    };
    for (const Fall& fall : faelle) {
        if (fall.fehler == nullptr) continue;
        SCOPED_TRACE(fall.text);
        const TPartienLesung l = LiesPartien(fall.text, Deutsch());
        EXPECT_FALSE(l.Gelesen());
        EXPECT_TRUE(l.Partien.empty()) << "never half of what was read";
        EXPECT_EQ(l.Fehler, fall.fehler);
        // Lines count from 1. A message about a turn names only the turn, so this field is where
        // its line can be found.
        EXPECT_EQ(l.Zeile, fall.zeile);
    }
}

// In another language each fault is one sentence of the translation with its values,
// the reason for a refused start a sentence of its own within it.
TEST(PartieText, FehlerInDerSpracheDesLesers) {
    // Player 1 has two stones and none in hand, one too few for a start.
    const std::string zuWenig = "[Stellung \"" + Punkte({1, 2}, {3, 4, 5}) + " 1 0/0\"]";
    const struct {
        std::string text;
        std::string fehler;
    } faelle[] = {
        {"1. 4 4", "[Zug 1: 4 ist hier nicht möglich]"},
        {"1. 4 5\n\n1. 4 4", "[Partie 2, Zug 1: 4 ist hier nicht möglich]"},
        {"1. 4 5 2. 9–12", "[Zeile 1: „9–12“ unverständlich]"},
        {"1. 4 5\n3. 6", "[Zeile 2: Zugnummer „3.“ passt nicht, hier kommt 2.]"},
        {zuWenig, "[Zeile 1: Stellung „" + zuWenig.substr(11, 38) +
                      "“: [Spieler 1 hat weniger als drei Steine]]"},
        {"[Spieler1 \"\xff\"]", "[Zeile 1: kein gültiges UTF-8]"},
    };
    // This translator puts brackets around each sentence it is given. The nested pair in the case
    // of the refused start shows that the reason was translated by itself and then inserted as a
    // value.
    const KlammerUebersetzer u;
    for (const auto& fall : faelle) EXPECT_EQ(LiesPartien(fall.text, u).Fehler, fall.fehler);
}

// The Stellung tag: every start a player can set up comes back as the rules hold it;
// a start that is no game is refused with its reason.
TEST(PartieText, StellungenAufgebaut) {
    struct Fall {
        std::string text;
        const char* fehler;  // nullptr: read
    };
    // Stones on the board and in hand count together: two on the board and one in hand make the
    // required three, while three on the board and ten in hand make 13, one above the limit. The
    // last rows break the form alone, such as a doubled blank or a board of 31 characters.
    const Fall faelle[] = {
        {Punkte({4, 5, 6, 12, 13, 25}, {1, 3, 7, 19}) + " 1 0/0", nullptr},
        {Punkte({1, 2, 3}, {9, 30, 32, 4}) + " 1 5/4 x1", nullptr},
        {Punkte({1, 2, 3, 13, 18}, {9, 30, 32, 4}) + " 1 3/4 x2", nullptr},
        {Punkte({}, {}) + " 2 12/12", nullptr},
        {Punkte({1, 2}, {9, 30, 32}) + " 2 1/0", nullptr},
        {Punkte({1}, {2}) + " 1 0/0", "Spieler 1 hat weniger als drei Steine"},
        {Punkte({1, 2, 3}, {4, 5, 6}) + " 1 10/9", "Spieler 1 hat mehr als zwölf Steine"},
        {Punkte({1, 2, 3}, {4, 5, 6}) + " 1 0/13", "Spieler 2 hat mehr als zwölf Steine"},
        {Punkte({1, 2, 3}, {4, 5, 6}) + " 1 0/0 x1", "so viele Steine sind nicht zu entfernen"},
        {Punkte({4, 5, 6, 12, 13, 25, 2}, {1, 3, 7, 19}) + " 2 0/0", "Spieler 2 kann nicht ziehen"},
        {Punkte({1, 2, 3}, {4, 5, 6}) + " 3 0/0", "unverständlich"},
        {Punkte({1, 2, 3}, {4, 5, 6}) + " 1 0/0 x4", "unverständlich"},
        {Punkte({1, 2, 3}, {4, 5, 6}) + "  1 0/0", "unverständlich"},
        {Punkte({1, 2, 3}, {4, 5, 6}).substr(1) + " 1 0/0", "unverständlich"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        TStellung s;
        std::string fehler;
        const bool gelesen = LiesStellungsText(fall.text, s, fehler, Deutsch());
        if (fall.fehler != nullptr) {
            EXPECT_FALSE(gelesen);
            EXPECT_EQ(fehler, fall.fehler);
            continue;
        }
        ASSERT_TRUE(gelesen) << fehler;
        // Accepted rows are already spelled the way the writer spells them, so the text must come
        // back character for character.
        EXPECT_EQ(StellungsText(s), fall.text);
        // The rules take the start up as it is: a game of it begins there.
        TNachspiel spiel(s);
        EXPECT_TRUE(GleicheStellung(spiel.Verlauf().Stellungen().front(), s));
        // A game with one position and no turns: the start can come back only through what the
        // writer says about it in the tags.
        const std::string partie = SchreibePartie(TPartieKopf{}, {s}, {}, false);
        const TPartienLesung l = LiesPartien(partie, Deutsch());
        ASSERT_TRUE(l.Gelesen()) << l.Fehler;
        EXPECT_TRUE(GleicheStellung(l.Partien[0].Stellungen.front(), s)) << partie;
    }
}

TEST(PartieText, VielePartienInEinerDatei) {
    std::string text;
    std::vector<TVerlauf> verlaeufe;
    for (std::uint32_t saat = 1; saat <= 6; ++saat) {
        // Odd seeds play two people against each other, even ones the computer, so the text mixes
        // both kinds of game.
        ZufallsPartie z(saat % 2, saat);
        z.r.s.NextGame();
        z.Spiele(200);
        // The line break goes in front of every game but the first.
        text += (text.empty() ? "" : "\n") + SchreibePartie(Kopf(saat), z.verlauf);
        // Copies the record, because z and the verlauf inside it end with this pass of the loop.
        verlaeufe.push_back(z.verlauf);
    }
    const TPartienLesung l = LiesPartien(text, Deutsch());
    ASSERT_TRUE(l.Gelesen()) << l.Fehler;
    ASSERT_EQ(l.Partien.size(), verlaeufe.size());
    for (std::size_t i = 0; i < verlaeufe.size(); ++i)
        ErwarteGleich(l.Partien[i], verlaeufe[i].Stellungen(), verlaeufe[i].Zuege(),
                      verlaeufe[i].Beendet());
}

}  // namespace
}  // namespace lindenhof::test

namespace lindenhof::test {
namespace {

// Finds the file from the path of this source, two levels up to tests and then down to
// fixtures/funde, instead of from the working directory.
std::string Fund(const char* name) {
    const auto pfad =
        std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" / "funde" / name;
    // Binary mode keeps control characters and line ends as they are in the file.
    std::ifstream datei(pfad, std::ios::binary);
    // An ASSERT cannot stand in a function that returns a value. A missing file is reported here,
    // and the test goes on with an empty text.
    EXPECT_TRUE(datei) << pfad;
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// Found by fuzzing: a name with a control character in it (here a NUL byte). The writer
// keeps a tag on one line and writes such a character as a blank, so the game read did
// not come back alike. A tag with a control character is refused.
TEST(PartieTextFund, SteuerzeichenImTagWerdenAbgelehnt) {
    const TPartienLesung l = LiesPartien(Fund("partietext_steuerzeichen_im_namen.txt"), Deutsch());
    // Entered only if the text is accepted, to show whether its tags survive being written and
    // read again. The expected refusal skips this and is checked below.
    if (l.Gelesen()) {
        ASSERT_EQ(l.Partien.size(), 1u);
        const TPartienLesung wieder = LiesPartien(SchreibePartie(l.Partien[0]), Deutsch());
        ASSERT_TRUE(wieder.Gelesen()) << wieder.Fehler;
        EXPECT_EQ(wieder.Partien[0].Kopf, l.Partien[0].Kopf);
    }
    EXPECT_EQ(l.Fehler, "Zeile 2: [Spieler2] mit einem Steuerzeichen");
    // A tab counts as a control character as well, and the rule also holds for further tags such
    // as Ort.
    EXPECT_FALSE(LiesPartien("[Ort \"a\tb\"]\n*", Deutsch()).Gelesen());
}

}  // namespace
}  // namespace lindenhof::test
