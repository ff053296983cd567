// The Meister in a side line: both sides played by it to the end of the game from each
// phase, every turn legal for the search and for the rules; the job it plans from; and
// answers that come back after the side line has moved on are dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "meister/nebenlinie.h"
#include "rules/lage.h"
#include "rules/texte.h"

namespace lindenhof::meister {
namespace {

TStellung Lage(std::string_view brett, int spieler, int vorrat1 = 0, int vorrat2 = 0) {
    test::Runde r;
    r.Stelle(brett, spieler, vorrat1, vorrat2);
    return TStellung::Aus(r.d);
}

// The record of a game loaded after player 1's 6-3 closed a mill: a removal is owed.
TStellung MittenImZug() {
    test::Runde r;
    r.Stelle("11. ..1. 22...2 2...11 2....2 2..1 .2.", 1);
    r.d.VonFeld = 6;
    r.d.ZielFeld = 3;
    r.s.ZugAbschliessen();
    return TStellung::Aus(r.d);
}

TKopf Kopf() {
    TKopf k;
    k.Name1 = TName::AusUtf8("Anna");
    k.Gegner = 0;
    k.Staerke = MeisterStaerke;
    return k;
}

const Grenzen Klein{0, 3000, 64};

struct Anfang {
    const char* name;
    TStellung beginn;
};

TEST(NebenlinieMeister, BeideSeitenSpielenBisZumEnde) {
    const Anfang faelle[] = {
        {"Setzphase", Lage("11. .... 22.... ...... ...... .... ...", 1, 7, 7)},
        {"Zugphase", Lage("11. ..1. 22...2 2...11 2....2 2..1 .2.", 1)},
        {"Sprungphase", Lage("1.. .... 1..... .1.... ...... 2222 ..2", 2)},
        {"Entfernen offen", MittenImZug()},
    };
    for (const Anfang& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TNebenlinie n(fall.beginn, Kopf());
        n.SetzeSpieler(1, TSpielerArt::Meister);
        n.SetzeSpieler(2, TSpielerArt::Meister);
        Planer planer(1);
        std::atomic<bool> nie{false};
        for (int i = 0; i < 300 && !n.Vorbei(); ++i) {
            const auto auftrag = AuftragFuer(n);
            ASSERT_TRUE(auftrag);
            EXPECT_EQ(auftrag->stand, n.Stand());
            EXPECT_EQ(auftrag->auftrag.stellung, AusTStellung(n.Stellung()));
            EXPECT_EQ(auftrag->auftrag.vorher.size(), n.Stellungen().size() - 1);
            planer.SetzeProfil(auftrag->profil);
            const Ergebnis e = planer.Plane(auftrag->auftrag, Klein, nie);
            const std::vector<Zug> erlaubt = Zuege(auftrag->auftrag.stellung);
            EXPECT_NE(std::find(erlaubt.begin(), erlaubt.end(), e.zug), erlaubt.end());
            const TStellung vorher = n.Stellung();
            ASSERT_TRUE(WendeAn(n, *auftrag, e)) << AlsZugInfo(e.zug, n).Text();
            // The rules reached the position the search expected.
            EXPECT_EQ(AusTStellung(n.Stellung()).Brett,
                      Ausfuehren(AusTStellung(vorher), e.zug).Brett);
        }
        ASSERT_TRUE(n.Vorbei());
        EXPECT_FALSE(AuftragFuer(n));
        EXPECT_EQ(n.Zuege().size() + 1, n.Stellungen().size());
        // The loser is the player the position after the last turn calls lost.
        const Stellung ende = AusTStellung(n.Stellungen().back());
        EXPECT_TRUE(
            Verloren(BaueStellung(ende.Brett[0], ende.Brett[1], ende.Vorrat[0], ende.Vorrat[1],
                                  ende.Steine[0], ende.Steine[1], 3 - n.Ende()->Sieger)));
    }
}

// What may come between the job and the answer; each leaves the answer without use.
struct Dazwischen {
    const char* name;
    void (*tue)(TNebenlinie&);
};

TEST(NebenlinieMeister, VeralteteAntwortVerfaellt) {
    const Dazwischen faelle[] = {
        {"zurückgenommen", [](TNebenlinie& n) { ASSERT_TRUE(n.Zuruecknehmen()); }},
        {"zurückgenommen und anders gezogen",
         [](TNebenlinie& n) {
             ASSERT_TRUE(n.Zuruecknehmen());
             TZugInfo z;
             z.Von = 6;
             z.Nach = 5;
             ASSERT_EQ(n.Ziehe(z), TAblehnung::Keine);
         }},
        // The same position again, but reached anew: the caller asks anew.
        {"zurückgenommen und wieder gezogen",
         [](TNebenlinie& n) {
             ASSERT_TRUE(n.Zuruecknehmen());
             TZugInfo z;
             z.Von = 6;
             z.Nach = 12;
             ASSERT_EQ(n.Ziehe(z), TAblehnung::Keine);
         }},
        {"Seite von Hand", [](TNebenlinie& n) { n.SetzeSpieler(2, TSpielerArt::Hand); }},
    };
    for (const Dazwischen& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TNebenlinie n(Lage("11. ..1. 22...2 2...11 2....2 2..1 .2.", 1), Kopf());
        n.SetzeSpieler(2, TSpielerArt::Meister);
        EXPECT_FALSE(AuftragFuer(n));  // player 1 by hand is to move
        TZugInfo z;
        z.Von = 6;
        z.Nach = 12;
        ASSERT_EQ(n.Ziehe(z), TAblehnung::Keine);
        const auto auftrag = AuftragFuer(n);
        ASSERT_TRUE(auftrag);
        Planer planer(1);
        std::atomic<bool> nie{false};
        const Ergebnis e = planer.Plane(auftrag->auftrag, Klein, nie);
        fall.tue(n);
        const TStellung vorher = n.Stellung();
        const std::size_t zuege = n.Zuege().size();
        EXPECT_FALSE(WendeAn(n, *auftrag, e));
        EXPECT_EQ(n.Stellung(), vorher);
        EXPECT_EQ(n.Zuege().size(), zuege);
    }
}

// The repetition test sees the game before the side line and the side line's own turns.
TEST(NebenlinieMeister, AuftragKenntDieVorgeschichte) {
    const TStellung spiel0 = Lage("11. ..1. 22...2 2...11 2....2 2..1 .2.", 1);
    const TStellung spiel1 = Lage("11. ..1. 22...2 2...11 2....2 2..1 .2.", 2);
    TNebenlinie n(spiel1, Kopf(), {spiel0});
    n.SetzeSpieler(1, TSpielerArt::Meister);
    TZugInfo z;
    z.Von = 8;
    z.Nach = 4;
    ASSERT_EQ(n.Ziehe(z), TAblehnung::Keine);
    const auto auftrag = AuftragFuer(n);
    ASSERT_TRUE(auftrag);
    const std::vector<Stellung> erwartet = {AusTStellung(spiel0), AusTStellung(spiel1)};
    EXPECT_EQ(auftrag->auftrag.vorher, erwartet);
    EXPECT_EQ(auftrag->auftrag.stellung, AusTStellung(n.Stellung()));
}

TEST(NebenlinieMeister, MeisterZiehtNurAmZug) {
    TNebenlinie n(Lage("11. ..1. 22...2 2...11 2....2 2..1 .2.", 1), Kopf());
    Planer planer(1);
    std::atomic<bool> nie{false};
    EXPECT_FALSE(MeisterZieht(n, planer, Klein, nie));
    EXPECT_TRUE(n.Zuege().empty());
    n.SetzeSpieler(1, TSpielerArt::Meister);
    ASSERT_TRUE(MeisterZieht(n, planer, Klein, nie));
    ASSERT_EQ(n.Zuege().size(), 1u);
    EXPECT_EQ(n.Zuege()[0].Spieler, 1);
    // Player 2 by hand is to move now.
    EXPECT_FALSE(MeisterZieht(n, planer, Klein, nie));
}

}  // namespace
}  // namespace lindenhof::meister
