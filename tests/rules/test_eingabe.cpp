// Player 1's mouse and player 2's keyboard: every rule message from the gesture that
// raises it, the gestures that are silent or ignored, the drag, the cursor frames, and
// the start of the computer's reply.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lage.h"

namespace lindenhof::test {
namespace {

// The seven texts and the left offset of their boxes, as the player reads them.
struct Meldungstext {
    const char* text;
    int dx;
};
// Entry 0 is empty so that a message number from 1 to 7 indexes the table directly; number 6, for
// instance, has offset 65. The texts are compared character for character, including the doubled
// carriage returns.
const Meldungstext Texte[8] = {
    {"", 0},
    {"Bitte wähle zum Setzen eines neuen\r\rSteines ein leeres Feld aus.", 90},
    {"Der Stein ist blockiert und kann nicht bewegt werden.\r\rBitte wähle einen anderen "
     "Stein aus.",
     65},
    {"Bitte einen eigene Stein auswählen und\r\rdamit auf ein freies Feld ziehen.", 90},
    {"Bitte einen gegnerischen Stein entfernen.", 90},
    {"Der ausgewählte Stein befindet sich in\r\reiner Mühle und kann nicht entfernt werden.", 90},
    {"Es kann nur auf ein leeres Feld direkt\r\rneben dem ausgewählten Stein gezogen werden.", 65},
    {"Das ausgewählte Feld ist bereits belegt.\r\rBitte wähle ein leeres aus.", 90},
};

// Moving phase, player 1 on 1, 20, 26, 30 and player 2 on 2, 4, 29, 32: the stone on 1
// is blocked, the others can move. Swapped, the same for the keyboard player.
constexpr const char* Ziehlage = "12. 2... ...... ...... 1..... 1..2 1.2";
constexpr const char* ZiehlageTastatur = "21. 1... ...... ...... 2..... 2..1 2.1";
// Player 1 at 1, 20, 30 and player 2 at 2, 4, 29, 32: player 1 jumps.
constexpr const char* Sprunglage = "12. 2... ...... ...... 1..... ...2 1.2";
constexpr const char* SprunglageTastatur = "21. 1... ...... ...... 2..... ...1 2.1";

// The mover places on 3 and closes 1-2-3; the opponent stands in 30-31-32 and on 26.
void ZumEntfernen(Runde& r, int spieler) {
    // Points 1 and 2 belong to the mover, 3 is free. The opponent's mill 30-31-32 gives a stone
    // that may not be removed, and the one on 26 a stone that may.
    const char* brett = spieler == 1 ? "11. .... ...... ...... ...... 2... 222"
                                     : "22. .... ...... ...... ...... 1... 111";
    // Five stones in stock for both sides put the game in phase 1, so the next gesture is a
    // placement and not a move.
    r.Stelle(brett, spieler, 5, 5);
    if (spieler == 1)
        r.Klick(3);
    else
        r.Leertaste(3);
    // A failed ASSERT in a helper returns from the helper alone. The calling test goes on and
    // fails in its own checks too.
    ASSERT_EQ(r.d.Phase, 4);
}

// Walks the cursor to the point and presses space there. With no stone selected yet this picks the
// stone up as VonFeld; a second Leertaste then names the target.
void Waehle(Runde& r, int von) {
    r.Leertaste(von);
}

// One refused gesture: aufbau brings the game to the position, geste is the action under test, and
// nr is the index in Texte of the message it must raise.
struct Gestenfall {
    const char* name;
    std::function<void(Runde&)> aufbau;
    std::function<void(Runde&)> geste;
    int nr;
};

// Plays one case in a fresh game and checks that the refusal shows one message, beeps once and
// leaves nothing half done: no selection, no target, no open drag, same board, same turn.
void PruefeMeldung(const Gestenfall& fall) {
    SCOPED_TRACE(fall.name);
    Runde r;
    fall.aufbau(r);
    // Taken after aufbau, because ZumEntfernen itself places a stone and changes the phase from 1
    // to 4.
    const TBrett brett = r.d.Feld;
    const int spieler = r.d.Spieler, phase = r.d.Phase;
    // The setup may already have logged sounds, frames and paints. Without clearing them the
    // counts below would include more than the gesture.
    r.f.Leeren();
    fall.geste(r);
    const Meldungstext& m = Texte[fall.nr];
    EXPECT_EQ(r.f.meldungen, std::vector<std::string>{m.text});
    // Finde gives a position in the log, so 0 or more means found. For offset 90 the entry sought
    // begins "meldung 90,220 ".
    EXPECT_GE(r.f.Finde("meldung " + std::to_string(m.dx) + ",220 "), 0);
    EXPECT_EQ(r.f.pieps, 1);
    // A refused target also drops the selection. In the keyboard case that selects 26 and then
    // tries 20, VonFeld must be back at 0, so the player starts again by choosing a stone.
    EXPECT_EQ(r.d.VonFeld, 0);
    EXPECT_EQ(r.d.ZielFeld, 0);
    EXPECT_EQ(r.d.MausZiehen, 0);
    EXPECT_EQ(r.d.Feld, brett) << "a refused action leaves the board as it was";
    EXPECT_EQ(r.d.Spieler, spieler);
    EXPECT_EQ(r.d.Phase, phase);
}

TEST(Eingabe, JedeMeldungDerMaus) {
    // The stock decides the phase through Stelle: 5 gives phase 1. With 0 the stones on the board
    // count, so Ziehlage with four stones of player 1 gives phase 2 and Sprunglage with three
    // gives phase 3.
    auto lage = [](const char* brett, int vorrat = 0) {
        return [=](Runde& r) { r.Stelle(brett, 1, vorrat, vorrat); };
    };
    // A press beside the points raises message 3 when moving and 4 when removing, but is silent
    // when placing; StilleGesten holds that last case. An occupied target gives 7 both when moving
    // and when jumping.
    const Gestenfall faelle[] = {
        {"place on own stone", lage(Ziehlage, 5), [](Runde& r) { r.Klick(1); }, 1},
        {"place on opponent", lage(Ziehlage, 5), [](Runde& r) { r.Klick(2); }, 1},
        {"blocked stone", lage(Ziehlage), [](Runde& r) { r.Klick(1); }, 2},
        {"press on empty", lage(Ziehlage), [](Runde& r) { r.Klick(3); }, 3},
        {"press on opponent", lage(Ziehlage), [](Runde& r) { r.Klick(2); }, 3},
        {"press beside the points", lage(Ziehlage),
         [](Runde& r) { r.s.SpielfeldMouseDown(Maustaste::Links, 210, 215); }, 3},
        {"jump: press on opponent", lage(Sprunglage), [](Runde& r) { r.Klick(2); }, 3},
        {"remove own stone", [](Runde& r) { ZumEntfernen(r, 1); }, [](Runde& r) { r.Klick(1); }, 4},
        {"remove beside the points", [](Runde& r) { ZumEntfernen(r, 1); },
         [](Runde& r) { r.s.SpielfeldMouseDown(Maustaste::Links, 0, 0); }, 4},
        {"remove from a mill", [](Runde& r) { ZumEntfernen(r, 1); }, [](Runde& r) { r.Klick(31); },
         5},
        {"drop on a far free point", lage(Ziehlage), [](Runde& r) { r.Ziehe(20, 3); }, 6},
        {"drop on an opponent", lage(Ziehlage), [](Runde& r) { r.Ziehe(26, 29); }, 7},
        {"drop on an own stone", lage(Ziehlage), [](Runde& r) { r.Ziehe(26, 20); }, 7},
        {"jump onto a stone", lage(Sprunglage), [](Runde& r) { r.Ziehe(1, 32); }, 7},
    };
    for (const Gestenfall& fall : faelle) PruefeMeldung(fall);
}

TEST(Eingabe, JedeMeldungDerTastatur) {
    auto lage = [](const char* brett, int vorrat = 0) {
        return [=](Runde& r) { r.Stelle(brett, 2, vorrat, vorrat); };
    };
    // The keyboard differs from the mouse in the moving phase: an occupied target gives message 6,
    // the same as a far free point, where the mouse gives 7. When jumping, both give 7.
    const Gestenfall faelle[] = {
        {"place on a stone", lage(ZiehlageTastatur, 5), [](Runde& r) { r.Leertaste(2); }, 1},
        {"blocked stone", lage(ZiehlageTastatur), [](Runde& r) { r.Leertaste(1); }, 2},
        {"select empty", lage(ZiehlageTastatur), [](Runde& r) { r.Leertaste(3); }, 3},
        {"select opponent", lage(ZiehlageTastatur), [](Runde& r) { r.Leertaste(2); }, 3},
        {"jump: select opponent", lage(SprunglageTastatur), [](Runde& r) { r.Leertaste(2); }, 3},
        {"remove own stone", [](Runde& r) { ZumEntfernen(r, 2); }, [](Runde& r) { r.Leertaste(1); },
         4},
        {"remove empty point", [](Runde& r) { ZumEntfernen(r, 2); },
         [](Runde& r) { r.Leertaste(5); }, 4},
        {"remove from a mill", [](Runde& r) { ZumEntfernen(r, 2); },
         [](Runde& r) { r.Leertaste(30); }, 5},
        {"move onto a stone", lage(ZiehlageTastatur),
         [](Runde& r) {
             Waehle(r, 26);
             r.Leertaste(20);
         },
         6},
        {"move to a far free point", lage(ZiehlageTastatur),
         [](Runde& r) {
             Waehle(r, 20);
             r.Leertaste(3);
         },
         6},
        {"jump onto a stone", lage(SprunglageTastatur),
         [](Runde& r) {
             Waehle(r, 1);
             r.Leertaste(32);
         },
         7},
    };
    for (const Gestenfall& fall : faelle) PruefeMeldung(fall);
}

// The box interrupts the release handler, so the data must already be in order when it opens: the
// dragged stone is back on 20 and has been painted there once.
TEST(Eingabe, AbgelehnterZugStehtVorDerMeldungWiederAufSeinemPunkt) {
    Runde r;
    r.Stelle(Ziehlage, 1);
    r.s.SpielfeldMouseDown(Maustaste::Links, MitteX(20), MitteY(20));
    r.s.SpielfeldMouseMove(MitteX(3), MitteY(3));
    const int paintsVorher = r.f.paints;
    // No point of the board holds -2, so the check below fails if the message never comes and the
    // callback never runs.
    std::int32_t feldBeiMeldung = -2;
    int paintsBeiMeldung = 0;
    // Runs while the message is being shown, inside SpielfeldMouseUp, and records what a repaint
    // under the open box would see.
    r.f.beiMeldung = [&] {
        feldBeiMeldung = r.d.Feld[20];
        paintsBeiMeldung = r.f.paints;
    };
    r.s.SpielfeldMouseUp(MitteX(3), MitteY(3));
    EXPECT_EQ(feldBeiMeldung, 1);
    EXPECT_EQ(paintsBeiMeldung, paintsVorher + 1);
    // The total is still one more than before, so no further paint follows once the box is closed.
    EXPECT_EQ(r.f.paints, paintsVorher + 1);
}

TEST(Eingabe, OhneFehlermeldungNurPiep) {
    Runde r;
    r.Stelle(Ziehlage, 1);
    r.d.MitFehlermeldung = 0;
    r.Ziehe(20, 3);
    EXPECT_EQ(r.f.pieps, 1);
    EXPECT_TRUE(r.f.meldungen.empty());
    EXPECT_EQ(r.d.VonFeld, 0);
    EXPECT_EQ(r.d.Feld[20], 1);
}

// Gestures that change nothing and are not mistakes either: no beep, no message, and a stone
// lifted by the press is back on its point afterwards.
TEST(Eingabe, StilleGesten) {
    struct Fall {
        const char* name;
        const char* brett;
        int vorrat;
        std::function<void(Runde&)> geste;
    };
    const Fall faelle[] = {
        {"right button", Ziehlage, 5, [](Runde& r) { r.Klick(3, Maustaste::Rechts); }},
        {"middle button", Ziehlage, 0, [](Runde& r) { r.Klick(20, Maustaste::Mitte); }},
        {"place beside the points", Ziehlage, 5,
         [](Runde& r) { r.s.SpielfeldMouseDown(Maustaste::Links, 12, 200); }},
        {"back onto its own point", Ziehlage, 0, [](Runde& r) { r.Ziehe(20, 20); }},
        {"dropped beside the board", Ziehlage, 0,
         [](Runde& r) {
             r.s.SpielfeldMouseDown(Maustaste::Links, MitteX(20), MitteY(20));
             r.s.SpielfeldMouseUp(5, 480);
         }},
        {"the mouse on player 2's turn", ZiehlageTastatur, 0,
         [](Runde& r) {
             // Set after Stelle, which was called for player 1. The stone on 26 is player 2's own,
             // so what stops the drag is the mouse being used on that player's turn.
             r.d.Spieler = 2;
             r.Ziehe(26, 21);
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Runde r;
        r.Stelle(fall.brett, 1, fall.vorrat, fall.vorrat);
        const TBrett brett = r.d.Feld;
        fall.geste(r);
        EXPECT_EQ(r.f.pieps, 0);
        EXPECT_EQ(r.d.Feld, brett);
        EXPECT_EQ(r.d.VonFeld, 0);
        EXPECT_EQ(r.d.MausZiehen, 0);
        EXPECT_TRUE(r.f.meldungen.empty());
    }
}

TEST(Eingabe, ZiehenMitDerMaus) {
    Runde r;
    r.Stelle(Ziehlage, 1);
    r.s.SpielfeldMouseDown(Maustaste::Links, MitteX(20), MitteY(20));
    EXPECT_EQ(r.d.Feld[20], 0) << "the dragged stone is missing from its point";
    EXPECT_EQ(r.d.MausZiehen, 1);
    // The invariants must hold in the middle of a drag too, when the lifted stone is on no point
    // but still counted in Steine.
    EXPECT_EQ(PruefeInvarianten(r.d), "");
    r.s.SpielfeldMouseMove(100, 300);
    // The stored position is the pointer less 26 on both axes: 100 - 26 = 74 and 300 - 26 = 274.
    EXPECT_EQ(r.d.MausX, 74);
    EXPECT_EQ(r.d.MausY, 274);
    // The last move event was at 100,300, yet the stone lands on 14: the release goes by its own
    // coordinates.
    r.s.SpielfeldMouseUp(MitteX(14), MitteY(14));
    EXPECT_EQ(r.d.Feld[14], 1);
    EXPECT_EQ(r.d.Spieler, 2);
    EXPECT_EQ(r.f.Zaehle("ton ton1.wav"), 1);
    r.s.SpielfeldMouseMove(1, 1);
    EXPECT_EQ(r.d.MausX, 74) << "no drag, no effect";

    Runde s;
    s.Stelle(Sprunglage, 1);
    s.Ziehe(1, 17);  // a jump goes anywhere
    EXPECT_EQ(s.d.Feld[17], 1);
    EXPECT_EQ(s.d.Feld[1], 0);
    EXPECT_EQ(PruefeInvarianten(s.d), "");
}

// A box opened by the keyboard can swallow a drag's release; the next press or release
// must not lose the stone or touch the sentinel.
TEST(Eingabe, VerlorenesLoslassenVerliertKeinenStein) {
    Runde r;
    r.Stelle(Ziehlage, 1);
    r.s.SpielfeldMouseDown(Maustaste::Links, MitteX(20), MitteY(20));
    // A second press with no release between. The stone on 20 must return before the one on 26 is
    // lifted, or it would be lost from the board.
    r.s.SpielfeldMouseDown(Maustaste::Links, MitteX(26), MitteY(26));
    EXPECT_EQ(r.d.Feld[20], 1);
    EXPECT_EQ(r.d.VonFeld, 26);
    EXPECT_EQ(PruefeInvarianten(r.d), "");

    // Makes the state by hand: MausZiehen still set, but no origin. The stone goes back on 26 so
    // that the counts agree with the board.
    r.d.VonFeld = 0;  // the selection dropped while the drag was open
    r.d.Feld[26] = 1;
    r.s.SpielfeldMouseUp(MitteX(21), MitteY(21));
    // With VonFeld 0, putting a stone back on its origin would write to Feld[0], whose -1 marks
    // that it is not a point.
    EXPECT_EQ(r.d.Feld[0], -1);
    EXPECT_EQ(r.d.Feld[21], 0);
    EXPECT_EQ(r.d.MausZiehen, 0);
}

TEST(Eingabe, ComputerAntwortetNachDemZugDesMenschen) {
    Runde r(0);
    r.Stelle("11. .... ...... ...... ...... 2... 222", 1, 5, 5);
    r.Klick(3);  // a mill: the person removes first
    EXPECT_EQ(r.computer.aufrufe, 0);
    r.Klick(26);
    // The removal ends the person's turn, and the computer is called within the same click, before
    // any timer tick. Its script is empty, so it plays a random legal action.
    EXPECT_EQ(r.computer.aufrufe, 1);
    EXPECT_EQ(r.d.Blinken, 1);
    r.Klick(5);  // ignored while the computer's action shows
    EXPECT_EQ(r.computer.aufrufe, 1);
}

// The person's last removal wins the game; the next game is the computer's, and it
// starts once, from the new game, not a second time from the mouse handler.
TEST(Eingabe, NachDemSiegBeginntDerComputerNurEinmal) {
    Runde r(0);
    // Player 2 has three stones and no stock. Placing on 3 closes 1-2-3, and taking 26 leaves two
    // stones, which ends the game.
    r.Stelle("11. .... ...... ...... ...... 2... 22.", 1, 5, 0);
    // An odd number here gives player 2 the first turn of the next game, which raises SpielNr to
    // 2.
    r.d.SpielNr = 1;
    r.f.siegerAntworten = {true};
    r.Klick(3);
    r.Klick(26);
    EXPECT_EQ(r.f.sieger, std::vector<std::string>{"Anna"});
    EXPECT_EQ(r.d.SpielNr, 2);
    EXPECT_EQ(r.computer.aufrufe, 1);
    // A new game starts with 12 stones in stock, and one placement leaves 11. A second call of the
    // computer would leave 10.
    EXPECT_EQ(r.d.Vorrat[2], 11);
}

TEST(Eingabe, CursorTastenUndRahmen) {
    struct Fall {
        std::uint16_t taste;
        int von, nach;
    };
    // The cursor wraps at the edges: left from 1 leads to 3, and up from 1 to 21. Num5 acts as up
    // and Num2 as down.
    const Fall faelle[] = {
        {Taste::Links, 1, 3},
        {Taste::Num4, 1, 3},
        {Taste::Rechts, 3, 1},
        {Taste::Num6, 3, 1},
        {Taste::Hoch, 1, 21},
        {Taste::Num5, 1, 21},
        {Taste::Runter, 21, 1},
        {Taste::Num2, 19, 7},
        {Taste::Runter, 10, 23},
        {104, 5, 5},  // keypad 8 does nothing
        {65, 5, 5},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.taste << " from " << fall.von);
        Runde r;
        r.Stelle(ZiehlageTastatur, 2);
        r.d.CursorFeld = static_cast<std::uint8_t>(fall.von);
        r.s.FormKeyDown(fall.taste);
        EXPECT_EQ(r.d.CursorFeld, fall.nach);
        EXPECT_EQ(r.d.AlterCursor, fall.von);
        // The old frame is erased before the new one is drawn: left from 1 logs "rahmen-weg 1",
        // then "rahmen 3 weiss". A key without effect logs nothing.
        const std::vector<std::string> rahmen = {"rahmen-weg " + std::to_string(fall.von),
                                                 "rahmen " + std::to_string(fall.nach) + " weiss"};
        EXPECT_EQ(r.f.log, fall.von == fall.nach ? std::vector<std::string>{} : rahmen);
    }
}

TEST(Eingabe, TastenNurFuerSpieler2ImSpielZuZweit) {
    for (int gegner : {0, 1}) {
        Runde r(gegner);
        // The two situations in which keys must do nothing: the computer's turn in a game against
        // it, and player 1's turn in a game of two people.
        r.Stelle(Ziehlage, gegner == 0 ? 2 : 1);
        r.d.CursorFeld = 9;
        r.d.AlterCursor = 4;
        r.s.FormKeyDown(Taste::Rechts);
        r.s.FormKeyDown(Taste::Leer);
        EXPECT_EQ(r.d.CursorFeld, 9);
        EXPECT_EQ(r.d.AlterCursor, 9) << "AlterCursor follows even an ignored key";
        EXPECT_TRUE(r.f.log.empty());
    }
}

TEST(Eingabe, LeertasteWaehltZiehtUndHebtAuf) {
    Runde r;
    r.Stelle(ZiehlageTastatur, 2);
    Waehle(r, 20);
    EXPECT_EQ(r.d.VonFeld, 20);
    EXPECT_EQ(r.f.log.back(), "paint");
    r.f.Leeren();
    r.s.FormKeyDown(Taste::Leer);  // on the selected stone again: deselected, no message
    EXPECT_EQ(r.d.VonFeld, 0);
    EXPECT_EQ(r.f.log, std::vector<std::string>{"paint"});
    Waehle(r, 20);
    r.f.Leeren();
    // Point 14 is one arrow key from 20, so the log begins with three frame entries, 0 to 2, and
    // the sound of the move comes at index 3.
    r.Leertaste(14);
    EXPECT_EQ(r.d.Feld[14], 2);
    EXPECT_EQ(r.d.Feld[20], 0);
    EXPECT_EQ(r.d.Spieler, 1);
    EXPECT_EQ(r.f.log.front(), "rahmen-weg 20");
    EXPECT_EQ(r.f.log[2], "rahmen 20 rot") << "the selection keeps its red frame";
    EXPECT_EQ(r.f.Finde("ton ton1.wav"), 3);
    EXPECT_EQ(std::vector<std::string>(r.f.log.end() - 2, r.f.log.end()),
              (std::vector<std::string>{"paint", "paint"}));
    EXPECT_EQ(PruefeInvarianten(r.d), "");
}

// Choosing the stone to jump with shows its red frame at once, as in the moving phase.
TEST(Eingabe, SprungauswahlZeigtDenRotenRahmenSofort) {
    Runde r;
    r.Stelle(SprunglageTastatur, 2);
    // Stelle already puts the cursor on 1, so this presses no key; it keeps the test independent
    // of that starting point.
    r.GeheZu(1);
    r.f.Leeren();
    r.s.FormKeyDown(Taste::Leer);
    EXPECT_EQ(r.d.VonFeld, 1);
    EXPECT_EQ(r.f.log, std::vector<std::string>{"paint"}) << "the red frame shows at once";
    r.f.Leeren();
    r.s.FormKeyDown(Taste::Rechts);
    // Moving the cursor off the selected stone erases the frame there, so the red one has to be
    // drawn again last.
    EXPECT_EQ(r.f.log,
              (std::vector<std::string>{"rahmen-weg 1", "rahmen 2 weiss", "rahmen 1 rot"}));
    r.Leertaste(17);
    EXPECT_EQ(r.d.Feld[17], 2);
    EXPECT_EQ(r.d.Spieler, 1);
}

}  // namespace
}  // namespace lindenhof::test
