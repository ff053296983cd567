// The tournament commands against a recording window: a new tournament, the way back
// from the settings dialog, the window after a load, resigning and draw offers.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rules/spiel.h"
#include "support/fake_fenster.h"
#include "support/klammer_uebersetzer.h"

namespace lindenhof {
namespace {

using test::FakeFenster;

// Counts its calls and applies nothing but the start of a blink.
class ZaehlenderComputer : public ComputerGegner {
public:
    int zuege = 0;
    bool Zug(TDaten& d) override {
        ++zuege;
        d.Blinken = 1;
        return true;
    }
};

class Turnier : public ::testing::Test {
protected:
    TDaten d;
    FakeFenster f;
    ZaehlenderComputer computer;
    Spiel spiel{d, f, &computer};

    // The first game of a tournament between two people has just begun.
    void ZweiMenschen(std::uint8_t zeitModus = 0, std::int32_t sekunden = 0) {
        d.Gegner = 1;
        d.Name1 = TName::AusUtf8("Jürgen");
        d.Name2 = TName::AusUtf8("Weiß");
        d.ZeitModus = zeitModus;
        d.Sekunden = sekunden;
        spiel.NeuesTurnier();
        f.Leeren();
    }

    // A game against the computer in its moving phase, as a loaded record holds it.
    void GegenComputer(std::int8_t spieler) {
        d.Gegner = 0;
        d.Staerke = 2;
        d.Name1 = TName::AusUtf8("Anna");
        d.Name2 = TName::AusUtf8("Computer");
        d.Spieler = spieler;
        d.Phase = 2;
        d.Vorrat[1] = d.Vorrat[2] = 0;
        d.Steine[1] = d.Steine[2] = 9;
        d.Feld = {-1, 1, 1, 0, 2, 2, 1, 0, 2};
    }
};

TEST_F(Turnier, NeuesTurnierBeginntMitNullZuNull) {
    d.Punkte[1] = 4;
    d.Punkte[2] = 7;
    d.SpielNr = 11;
    d.Gegner = 0;
    d.Staerke = 2;
    d.Name1 = TName::AusUtf8("Anna");
    spiel.NeuesTurnier();

    EXPECT_EQ(d.Punkte[1], 0);
    EXPECT_EQ(d.Punkte[2], 0);
    EXPECT_EQ(d.SpielNr, 1);
    EXPECT_EQ(d.Spieler, 1);
    EXPECT_EQ(f.text[Beschriftung::PSpielstand], "0 : 0");
    EXPECT_EQ(f.text[Beschriftung::LSpieler1], "Anna");
    EXPECT_EQ(f.text[Beschriftung::LSpieler2], "Computer Schwer");
    EXPECT_EQ(f.uhrIntervall, 300);
    EXPECT_FALSE(f.aktiv[Menuepunkt::Unendschieden]);
    EXPECT_EQ(computer.zuege, 0);

    ZweiMenschen();
    EXPECT_EQ(f.uhrIntervall, 1000);
    EXPECT_TRUE(f.aktiv[Menuepunkt::Unendschieden]);
}

// After a load, and on the way back from the settings dialog, a limit per move gives
// both players the full time again, while a limit per game keeps the remaining times.
struct UhrFall {
    std::uint8_t zeitModus;
    std::int8_t spieler;
    std::int32_t erwartet1, erwartet2;
    const char* anzeige;  // the clock of the player to move
};

TEST_F(Turnier, UhrNachDemLadenUndNachDerRueckkehr) {
    constexpr UhrFall faelle[] = {
        {1, 1, 20, 20, "20 Sek."},
        {1, 2, 20, 20, "20 Sek."},
        {2, 1, 7, 150, "7 Sek."},
        {2, 2, 7, 150, "150 Sek."},
    };
    const std::function<void(Spiel&)> methoden[] = {[](Spiel& s) { s.NachDemLaden(); },
                                                    [](Spiel& s) { s.ZumSpielZurueck(); }};
    for (const auto& methode : methoden) {
        for (const UhrFall& u : faelle) {
            SCOPED_TRACE(testing::Message()
                         << "ZeitModus " << int(u.zeitModus) << ", Spieler " << int(u.spieler));
            FakeFenster fenster;
            Spiel s(d, fenster);
            d.Gegner = 1;
            d.ZeitModus = u.zeitModus;
            d.Sekunden = 20;
            d.Restzeit[1] = 7;
            d.Restzeit[2] = 150;
            d.Spieler = u.spieler;
            methode(s);

            EXPECT_EQ(d.Restzeit[1], u.erwartet1);
            EXPECT_EQ(d.Restzeit[2], u.erwartet2);
            const auto eigene = u.spieler == 1 ? Beschriftung::Sek1 : Beschriftung::sek2;
            const auto andere = u.spieler == 1 ? Beschriftung::sek2 : Beschriftung::Sek1;
            EXPECT_EQ(fenster.text[eigene], u.anzeige);
            EXPECT_TRUE(fenster.sichtbar[eigene]);
            EXPECT_FALSE(fenster.sichtbar[andere]);
            EXPECT_TRUE(fenster.uhrAktiv);
            EXPECT_EQ(fenster.uhrIntervall, 1000);
        }
    }
}

TEST_F(Turnier, NachDemLadenStimmtDasFensterAufDenRekordAb) {
    GegenComputer(1);
    d.Punkte[1] = 3;
    d.Punkte[2] = 12;
    d.MitZughilfe = 1;
    d.MitFehlermeldung = 0;
    d.MitTon = 1;
    d.CursorFeld = 9;
    d.VonFeld = 4;
    d.ZielFeld = 5;
    d.ZuegeOhneMuehle = 6;
    f.uhrAktiv = true;
    spiel.NachDemLaden();

    EXPECT_EQ(f.log.front(), "paint");
    EXPECT_EQ(f.paints, 2);
    EXPECT_EQ(f.text[Beschriftung::PSpielstand], "3 : 12");
    EXPECT_EQ(f.text[Beschriftung::LSpieler1], "Anna");
    EXPECT_EQ(f.text[Beschriftung::LSpieler2], "Computer Schwer");
    EXPECT_EQ(f.farbe[Beschriftung::LSpieler1], Farbe::Rot);
    EXPECT_EQ(f.farbe[Beschriftung::LSpieler2], Farbe::Schwarz);
    EXPECT_TRUE(f.haken[Menuepunkt::Zughilfe]);
    EXPECT_FALSE(f.haken[Menuepunkt::Fehlermeldung]);
    EXPECT_TRUE(f.haken[Menuepunkt::TonAn]);
    EXPECT_EQ(f.uhrIntervall, 300);
    EXPECT_FALSE(f.aktiv[Menuepunkt::Unendschieden]);
    EXPECT_FALSE(f.uhrAktiv);
    EXPECT_FALSE(f.sichtbar[Beschriftung::Sek1]);
    EXPECT_FALSE(f.sichtbar[Beschriftung::sek2]);
    EXPECT_EQ(d.CursorFeld, 1);
    EXPECT_EQ(d.VonFeld, 0);
    EXPECT_EQ(d.ZielFeld, 0);
    EXPECT_EQ(d.ZuegeOhneMuehle, 6);
    // The person is to move: resigning, loading and saving are open.
    EXPECT_TRUE(f.aktiv[Menuepunkt::Aufgeben]);
    EXPECT_TRUE(f.aktiv[Menuepunkt::LoadGame]);
    EXPECT_TRUE(f.aktiv[Menuepunkt::SaveGame]);
    EXPECT_EQ(computer.zuege, 0);
}

// A loaded game in which the computer is to move never waits: a blink left over from
// the replaced game is dropped and the computer starts its move.
TEST_F(Turnier, GeladenesSpielMitDemComputerAmZugGehtWeiter) {
    GegenComputer(2);
    d.Blinken = 1;
    d.BlinkSchritt = 3;
    spiel.NachDemLaden();

    EXPECT_EQ(computer.zuege, 1);
    EXPECT_EQ(d.BlinkSchritt, 0);
    EXPECT_TRUE(f.uhrAktiv);  // the new blink runs
    EXPECT_FALSE(f.aktiv[Menuepunkt::Aufgeben]);
    EXPECT_FALSE(f.aktiv[Menuepunkt::LoadGame]);
    EXPECT_FALSE(f.aktiv[Menuepunkt::SaveGame]);
}

TEST_F(Turnier, RueckkehrMitDemComputerAmZug) {
    GegenComputer(2);
    spiel.ZumSpielZurueck();
    EXPECT_EQ(computer.zuege, 1);
    EXPECT_TRUE(f.uhrAktiv);
    EXPECT_FALSE(f.aktiv[Menuepunkt::SaveGame]);

    // The dialog closed while the computer's action was still shown: that blink ends,
    // no second action is chosen.
    f.uhrAktiv = false;
    d.BlinkSchritt = 2;
    spiel.ZumSpielZurueck();
    EXPECT_EQ(computer.zuege, 1);
    EXPECT_EQ(d.BlinkSchritt, 2);
    EXPECT_TRUE(f.uhrAktiv);
    EXPECT_EQ(f.uhrIntervall, 300);

    d.Blinken = 0;
    d.Spieler = 1;
    d.CursorFeld = 7;
    d.ZuegeOhneMuehle = 8;
    d.VonFeld = 3;
    spiel.ZumSpielZurueck();
    EXPECT_EQ(computer.zuege, 1);
    EXPECT_FALSE(f.uhrAktiv);
    EXPECT_TRUE(f.aktiv[Menuepunkt::SaveGame]);
    EXPECT_EQ(d.CursorFeld, 1);
    EXPECT_EQ(d.ZuegeOhneMuehle, 0);
    EXPECT_EQ(d.VonFeld, 3);  // nothing was loaded: the same game, the same selection
}

// A tournament loaded from the settings dialog starts as one loaded from the menu:
// nothing selected, dragged or shown of the replaced game acts on the loaded board.
TEST_F(Turnier, RueckkehrNachDemLadenBeginntOhneAuswahl) {
    for (auto laden :
         {+[](Spiel& s) { s.ZumSpielZurueck(true); }, +[](Spiel& s) { s.NachDemLaden(); }}) {
        GegenComputer(1);
        d.Gegner = 1;
        d.VonFeld = 4;
        d.ZielFeld = 5;
        d.MausZiehen = 1;
        d.Blinken = 1;
        d.BlinkSchritt = 3;
        d.CursorFeld = d.AlterCursor = 9;
        laden(spiel);
        EXPECT_EQ(d.VonFeld, 0);
        EXPECT_EQ(d.ZielFeld, 0);
        EXPECT_EQ(d.MausZiehen, 0);
        EXPECT_EQ(d.Blinken, 0);
        EXPECT_EQ(d.BlinkSchritt, 0);
        EXPECT_EQ(d.CursorFeld, 1);
        EXPECT_EQ(d.AlterCursor, 1);
    }
}

// A loaded record whose player to move has to move and cannot ends at once, as at any
// change of turn, whichever way it was loaded and whoever is to move.
TEST_F(Turnier, BlockierterSpielerVerliertGleichNachDemLaden) {
    struct Fall {
        std::int8_t spieler;
        bool ausDemDialog;
        const char* sieger;
    };
    for (const Fall& fall : {Fall{1, false, "der Computer"}, Fall{2, false, "Anna"},
                             Fall{1, true, "der Computer"}, Fall{2, true, "Anna"}}) {
        SCOPED_TRACE(testing::Message() << int(fall.spieler) << " " << fall.ausDemDialog);
        FakeFenster fenster;
        ZaehlenderComputer c;
        Spiel s(d, fenster, &c);
        GegenComputer(fall.spieler);
        // Each side's stones stand where the other's surround them: 1, 2, 3 of the
        // player to move, every neighbour taken.
        d.Feld.fill(0);
        d.Feld[0] = -1;
        const int k = fall.spieler, g = 3 - fall.spieler;
        for (int p : {1, 2, 3, 7, 13}) d.Feld[p] = k;
        for (int p : {4, 5, 6, 12, 18, 19, 17, 11}) d.Feld[p] = g;
        d.Steine[k] = 5;
        d.Steine[g] = 8;
        const std::uint16_t punkte = d.Punkte[3 - k];
        if (fall.ausDemDialog)
            s.ZumSpielZurueck(true);
        else
            s.NachDemLaden();
        ASSERT_EQ(fenster.sieger.size(), 1u);
        EXPECT_EQ(fenster.sieger[0], fall.sieger);
        EXPECT_EQ(d.Punkte[3 - k], punkte + 1);
        EXPECT_EQ(c.zuege, 0);
        EXPECT_TRUE(fenster.beendet);  // the winner dialog was answered "Nein"
    }
}

TEST_F(Turnier, AufgebenVonSpieler2GibtName1DenPunkt) {
    ZweiMenschen();
    d.Spieler = 2;
    f.siegerAntworten = {true};
    f.antworten = {true};
    spiel.AufgebenClick();

    ASSERT_EQ(f.fragen.size(), 1u);
    EXPECT_EQ(f.log.front(), "frage 80,220 Weiß willst Du das Spiel wirklich aufgeben ?");
    EXPECT_EQ(d.Punkte[1], 1);
    EXPECT_EQ(d.Punkte[2], 0);
    EXPECT_EQ(f.sieger, std::vector<std::string>{"Jürgen"});
    EXPECT_EQ(d.SpielNr, 2);  // "&Ja" in the winner dialog: the next game
}

TEST_F(Turnier, AbgelehnteFragenAendernNichts) {
    ZweiMenschen();
    d.Feld[5] = 1;
    d.Vorrat[1] = 11;
    const TDaten vorher = d;
    spiel.AufgebenClick();
    spiel.UnendschiedenClick();
    EXPECT_EQ(f.fragen.size(), 2u);
    EXPECT_EQ(d.Turnier(), vorher.Turnier());
    EXPECT_TRUE(f.sieger.empty());
}

TEST_F(Turnier, UnendschiedenNenntZuerstDenSpielerAmZug) {
    ZweiMenschen();
    spiel.UnendschiedenClick();
    d.Spieler = 2;
    spiel.UnendschiedenClick();
    EXPECT_EQ(f.log[0],
              "frage 90,220 Jürgen bietet ein Unendschieden an.\r\rWeiß willst Du es annehmen ?");
    EXPECT_EQ(f.log[1],
              "frage 90,220 Weiß bietet ein Unendschieden an.\r\rJürgen willst Du es annehmen ?");
}

TEST_F(Turnier, AngenommenesUnendschiedenLaesstDenStandUndWechseltDenBeginner) {
    ZweiMenschen();
    d.Punkte[1] = 2;
    d.Punkte[2] = 5;
    d.Feld[5] = 1;
    d.Vorrat[1] = 11;
    f.antworten = {true};
    spiel.UnendschiedenClick();

    EXPECT_EQ(d.Punkte[1], 2);
    EXPECT_EQ(d.Punkte[2], 5);
    EXPECT_TRUE(f.sieger.empty());
    EXPECT_EQ(d.SpielNr, 2);
    EXPECT_EQ(d.Spieler, 2);  // game 1 was begun by player 1
    EXPECT_EQ(d.Feld[5], 0);
    EXPECT_EQ(d.Vorrat[1], 12);
}

TEST_F(Turnier, KeinUnendschiedenGegenDenComputer) {
    GegenComputer(1);
    f.antworten = {true};
    spiel.UnendschiedenClick();
    EXPECT_TRUE(f.fragen.empty());
}

// What the rules show goes through the window's translation: a question keeps each
// name where the translation puts it, the clock its seconds. The computer's names go to
// the window as the data keeps them, in German: the window shows them translated, once.
TEST_F(Turnier, TexteInDerSpracheDesFensters) {
    f.uebersetze = [](const char*, const char* quelle) {
        if (std::string(quelle) == "%1 bietet ein Unendschieden an.\r\r%2 willst Du es annehmen ?")
            return std::string("%2: %1 offers a draw.");
        return test::InKlammern(quelle);
    };
    ZweiMenschen(1, 20);
    EXPECT_EQ(f.text[Beschriftung::Sek1], "[20 Sek.]");
    spiel.UnendschiedenClick();
    spiel.AufgebenClick();
    EXPECT_EQ(f.fragen,
              (std::vector<std::string>{"Weiß: Jürgen offers a draw.",
                                        "[Jürgen willst Du das Spiel wirklich aufgeben ?]"}));
    d.MitFehlermeldung = 1;
    spiel.ShowFehler(4);
    EXPECT_EQ(f.meldungen, std::vector<std::string>{"[Bitte einen gegnerischen Stein entfernen.]"});

    GegenComputer(1);
    d.Staerke = 6;
    spiel.NachDemLaden();
    EXPECT_EQ(f.text[Beschriftung::LSpieler2], "Computer Meister Stufe 3");
    spiel.SpielEnde(2);
    EXPECT_EQ(f.sieger, std::vector<std::string>{"der Computer"});
}

// The clock runs on while a question is open. When it ends the game first, the answer
// belongs to a game that is over and acts on nothing.
TEST_F(Turnier, SpaeteAntwortNachAblaufDerZeitBewirktNichts) {
    for (auto frage : {&Spiel::AufgebenClick, &Spiel::UnendschiedenClick}) {
        TDaten daten;
        FakeFenster fenster;
        Spiel s(daten, fenster);
        daten.Gegner = 1;
        daten.ZeitModus = 1;
        daten.Sekunden = 5;
        s.NeuesTurnier();
        daten.Spieler = 2;
        daten.Restzeit[2] = 0;
        fenster.beiFrage = [&s] { s.UhrTimer(); };
        fenster.siegerAntworten = {true};  // another game after the time-out
        fenster.antworten = {true};
        (s.*frage)();

        EXPECT_EQ(fenster.sieger.size(), 1u);
        EXPECT_EQ(daten.Punkte[1], 1);  // the time-out's point, nothing more
        EXPECT_EQ(daten.Punkte[2], 0);
        EXPECT_EQ(daten.SpielNr, 2);  // only the game the winner dialog started
        EXPECT_EQ(daten.Spieler, 2);
    }
}

}  // namespace
}  // namespace lindenhof
