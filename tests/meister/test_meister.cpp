// The Meister's two ways to its earlier positions: the main window's worker reads them
// from the game's course, self-play's MeisterGegner may remember those it has seen. Fed
// the same games with equal node budgets, both plan the same turn at every step, so
// that what self-play measures is what the player meets. And the Meister's draw offer
// by its own value.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <vector>

#include "meister/meister.h"
#include "rules/spiel.h"
#include "rules/tabellen.h"
#include "support/fake_fenster.h"

namespace lindenhof::meister {
namespace {

// Both Meisters asked for every action, each on its own copy of the game data; the
// rules go on with the one that remembers.
struct Zwilling : ComputerGegner {
    MeisterGegner gedaechtnis{Grenzen{0, 4000, 64}};
    MeisterGegner ausKurs{Grenzen{0, 4000, 64}};
    int aktionen = 0;

    bool Zug(TDaten& d) override {
        TDaten kopie = d;
        const bool a = gedaechtnis.Zug(d);
        const bool b = ausKurs.Zug(kopie);
        EXPECT_EQ(a, b);
        EXPECT_TRUE(d == kopie) << "action " << aktionen << ": " << int(d.ZielFeld) << " / "
                                << int(kopie.ZielFeld);
        ++aktionen;
        return a;
    }
};

TEST(MeisterWege, KursUndGedaechtnisPlanenDieselbenZuege) {
    for (unsigned saat = 1; saat <= 6; ++saat) {
        SCOPED_TRACE(saat);
        TDaten d;
        d.Gegner = 0;
        d.Staerke = 3;
        d.SpielNr = static_cast<std::uint8_t>(saat % 2);
        test::FakeFenster f;
        TVerlauf kurs;
        Zwilling meister;
        meister.ausKurs.SetzeVerlauf(&kurs);
        Spiel spiel(d, f, &meister);
        spiel.SetzeVerlauf(&kurs);
        spiel.NextGame();
        kurs.Beginne(d);
        // Player 1 is the Meister with some noise, clicking its turns: games between the
        // two run long in the moving phase, where repetitions count.
        Profil laut = Profil::Voll();
        laut.rauschen = 40;
        Planer spieler1(1, laut, saat);
        std::atomic<bool> nie{false};
        const auto klick = [&spiel](int von, int nach) {
            const auto mitte = [](int p, bool x) {
                return (x ? FeldKoordinaten[p].X : FeldKoordinaten[p].Y) + FeldGroesse / 2;
            };
            const int start = von != 0 ? von : nach;
            spiel.SpielfeldMouseDown(Maustaste::Links, mitte(start, true), mitte(start, false));
            if (von != 0) spiel.SpielfeldMouseMove(mitte(nach, true), mitte(nach, false));
            spiel.SpielfeldMouseUp(mitte(nach, true), mitte(nach, false));
        };
        for (int schritt = 0; schritt < 3000 && f.sieger.empty(); ++schritt) {
            if (d.Blinken) {
                spiel.UhrTimer();
                continue;
            }
            ASSERT_EQ(d.Spieler, 1) << "the Meister is to move but did not act";
            const Zug z = spieler1.Plane(AuftragAus(d, &kurs), Grenzen{0, 2000, 64}, nie).zug;
            if (z.nach != 0) klick(z.von, z.nach);
            for (int i = 0; i < z.anzahlWeg && d.Spieler == 1 && d.Phase == 4; ++i)
                klick(0, z.weg[static_cast<std::size_t>(i)]);
        }
        EXPECT_GT(meister.aktionen, 8);
    }
}

// Outside the tables the offer goes by the Meister's last value in this game: up to a
// quarter of a stone for it, a level game, it offers; ahead, or before it has searched
// at all, it does not.
TEST(MeisterRemisangebot, NachDemLetztenWert) {
    struct Fall {
        std::optional<int> wert;
        bool bietet;
    };
    const Fall faelle[] = {
        {std::nullopt, false},   {-Sieg + 10, true},           {-120, true}, {0, true},
        {RemisAngebotBis, true}, {RemisAngebotBis + 1, false}, {300, false}, {Sieg - 10, false}};
    TDaten d;
    d.Feld[1] = d.Feld[2] = d.Feld[20] = 1;
    d.Feld[14] = d.Feld[30] = d.Feld[31] = 2;
    d.Steine[1] = d.Steine[2] = 3;
    d.Spieler = 1;
    d.Phase = 3;
    for (const Fall& f : faelle) {
        Ergebnis e;
        if (f.wert) e.wert = *f.wert;
        EXPECT_EQ(BietetRemis(d, f.wert ? &e : nullptr, nullptr), f.bietet)
            << (f.wert ? *f.wert : 0);
    }
}

}  // namespace
}  // namespace lindenhof::meister
