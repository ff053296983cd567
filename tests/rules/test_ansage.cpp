// What a screen reader is told about the game: the sentences for whole turns, and the
// course of short games as the announcer tells it step by step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lage.h"
#include "rules/ansage.h"
#include "support/klammer_uebersetzer.h"

namespace lindenhof {
namespace {

using test::KlammerUebersetzer;
using test::Runde;

TZugInfo Zug(int spieler, int von, int nach, bool sprung, std::vector<std::uint8_t> weg) {
    TZugInfo z;
    z.Spieler = spieler;
    z.Von = static_cast<std::uint8_t>(von);
    z.Nach = static_cast<std::uint8_t>(nach);
    z.Sprung = sprung;
    z.Weg = std::move(weg);
    return z;
}

TEST(ZugSatz, NenntSpielerZugUndEntfernteSteine) {
    struct Fall {
        int gegner;
        TZugInfo zug;
        const char* satz;
    };
    const Fall faelle[] = {
        {0, Zug(1, 0, 12, false, {}), "Du setzt auf Punkt 12."},
        {0, Zug(2, 9, 12, false, {4}),
         "Computer zieht von 9 nach 12, schließt eine Mühle und nimmt deinen Stein auf 4."},
        {0, Zug(1, 3, 17, true, {4, 9}),
         "Du springst von 3 nach 17, schließt zwei Mühlen und nimmst die Steine auf 4 und 9."},
        {1, Zug(2, 9, 12, false, {}), "Bernd zieht von 9 nach 12."},
        {1, Zug(1, 0, 0, false, {7}), "Anna nimmt den Stein auf 7."},
    };
    for (const Fall& f : faelle) {
        Runde r(f.gegner);
        EXPECT_EQ(ZugSatz(r.d, f.zug, Deutsch()), f.satz);
    }
}

// In another language every word comes from a template of the translation, each value
// where its template names it: with the texts in brackets nothing is left bare but
// names and points.
TEST(ZugSatz, JederTeilKommtAusDerUebersetzung) {
    struct Fall {
        int gegner;
        const char* name2;
        TZugInfo zug;
        const char* satz;
    };
    const Fall faelle[] = {
        {0, "Computer", Zug(1, 0, 12, false, {}), "[Du setzt auf Punkt 12.]"},
        {0, "Computer", Zug(2, 9, 12, false, {4}),
         "[[Computer] zieht von 9 nach 12, schließt [eine Mühle] und nimmt [deinen Stein auf "
         "4].]"},
        {0, "Computer", Zug(1, 3, 17, true, {4, 9}),
         "[Du springst von 3 nach 17, schließt [zwei Mühlen] und nimmst [die Steine auf [4 und "
         "9]].]"},
        {0, "Computer", Zug(2, 0, 5, false, {1, 2, 3}),
         "[[Computer] setzt auf Punkt 5, schließt [zwei Mühlen] und nimmt [deine Steine auf [1, 2 "
         "und 3]].]"},
        {1, "Bernd", Zug(2, 9, 12, true, {}), "[Bernd springt von 9 nach 12.]"},
        {1, "", Zug(2, 0, 0, false, {7}), "[[Spieler 2] nimmt [den Stein auf 7].]"},
    };
    const KlammerUebersetzer u;
    for (const Fall& f : faelle) {
        Runde r(f.gegner);
        r.d.Name2 = TName::AusUtf8(f.name2);
        EXPECT_EQ(ZugSatz(r.d, f.zug, u), f.satz);
    }
}

// A game recorded as the main window records it, told after every step.
struct AnsageRunde : Runde {
    TVerlauf verlauf;
    TAnsager ansager;
    explicit AnsageRunde(int gegner) : Runde(gegner) { s.SetzeVerlauf(&verlauf); }

    void Stelle(std::string_view brett, int spieler, int vorrat1, int vorrat2) {
        Runde::Stelle(brett, spieler, vorrat1, vorrat2);
        verlauf.Beginne(d);
        ansager.Neu(d, verlauf, Deutsch());
    }
    std::vector<std::string> Neu() { return ansager.Neu(d, verlauf, *u); }
    const Uebersetzer* u = &Deutsch();
    void BlinkenAus() {
        for (int i = 0; i < 100 && d.Blinken != 0; ++i) s.UhrTimer();
    }
};

using Saetze = std::vector<std::string>;

TEST(Ansager, ComputerzugMitMuehleUndEntfernung) {
    AnsageRunde r(0);
    r.Stelle("1.. ...2 .....2 ...... ...... .... ...", 1, 10, 10);
    r.computer.skript = {{0, 19}, {0, 1}};
    r.Klick(4);
    EXPECT_EQ(r.Neu(), (Saetze{"Du setzt auf Punkt 4.", "Computer ist am Zug."}));
    r.BlinkenAus();
    EXPECT_EQ(r.Neu(), (Saetze{"Computer setzt auf Punkt 19, schließt eine Mühle und nimmt "
                               "deinen Stein auf 1.",
                               "Du bist am Zug."}));
    EXPECT_EQ(r.Neu(), Saetze{});
    EXPECT_EQ(LageSatz(r.d, r.verlauf, Deutsch()),
              "Letzter Zug: Computer setzt auf Punkt 19, schließt eine Mühle und nimmt deinen "
              "Stein auf 1. Du bist am Zug.");
}

// A person's mill is told at once with the request to remove, each removal after it.
TEST(Ansager, EigeneMuehleFordertZumEntfernenAuf) {
    AnsageRunde r(1);
    r.Stelle("1.1 .1.2 ...1.. .....2 ...... .2.. ..2", 1, 8, 8);
    r.Klick(2);
    EXPECT_EQ(r.Neu(), (Saetze{"Anna setzt auf Punkt 2 und schließt zwei Mühlen.",
                               "Mühle! Wähle einen Stein des Gegners zum Entfernen."}));
    EXPECT_EQ(
        LageSatz(r.d, r.verlauf, Deutsch()),
        "Noch kein Zug. Mühle! Wähle einen Stein des Gegners zum Entfernen. Anna ist am Zug.");
    r.Klick(7);
    EXPECT_EQ(r.Neu(), Saetze{"Anna nimmt den Stein auf 7."});
    r.Klick(19);
    EXPECT_EQ(r.Neu(), (Saetze{"Anna nimmt den Stein auf 19.", "Bernd ist am Zug."}));
}

TEST(Ansager, ZiehphaseUndSpringenWerdenAngesagt) {
    AnsageRunde r(0);
    r.Stelle("1.. ...2 ...... 1..... 2..... ...2 1..", 1, 1, 1);
    r.computer.skript = {{0, 32}};
    r.Klick(10);
    EXPECT_EQ(r.Neu(), (Saetze{"Du setzt auf Punkt 10.", "Computer ist am Zug."}));
    r.BlinkenAus();
    EXPECT_EQ(r.Neu(),
              (Saetze{"Computer setzt auf Punkt 32.",
                      "Alle Steine sind gesetzt. Jetzt wird gezogen.", "Du bist am Zug."}));

    AnsageRunde s(1);
    s.Stelle("1.1 .1.2 ...... 1....2 ...... .2.. ..2", 1, 0, 0);
    s.Ziehe(5, 2);
    EXPECT_EQ(s.Neu(), (Saetze{"Anna zieht von 5 nach 2 und schließt eine Mühle.",
                               "Mühle! Wähle einen Stein des Gegners zum Entfernen."}));
    s.Klick(7);
    EXPECT_EQ(s.Neu(),
              (Saetze{"Anna nimmt den Stein auf 7.",
                      "Bernd hat nur noch drei Steine und darf springen.", "Bernd ist am Zug."}));
}

// The course told in another language: the turns in parts, the removal request, the
// phase and whose turn it is, each sentence from its template.
TEST(Ansager, ErzaehltInDerSpracheDesFensters) {
    const KlammerUebersetzer klammern;
    AnsageRunde s(1);
    s.u = &klammern;
    s.Stelle("1.1 .1.2 ...... 1....2 ...... .2.. ..2", 1, 0, 0);
    s.Ziehe(5, 2);
    EXPECT_EQ(s.Neu(), (Saetze{"[Anna zieht von 5 nach 2 und schließt [eine Mühle].]",
                               "[Mühle! Wähle einen Stein des Gegners zum Entfernen]."}));
    EXPECT_EQ(LageSatz(s.d, s.verlauf, klammern),
              "[Noch kein Zug.] [Mühle! Wähle einen Stein des Gegners zum Entfernen]. [Anna ist "
              "am Zug.]");
    s.Klick(7);
    EXPECT_EQ(s.Neu(), (Saetze{"[Anna nimmt [den Stein auf 7].]",
                               "[Bernd hat nur noch drei Steine und darf springen.]",
                               "[Bernd ist am Zug.]"}));
    EXPECT_EQ(LageSatz(s.d, s.verlauf, klammern),
              "[Letzter Zug: [Anna zieht von 5 nach 2, schließt [eine Mühle] und nimmt [den Stein "
              "auf 7].]] [Bernd ist am Zug.]");
    EXPECT_EQ(SiegerSatz("Anna", klammern), "[Spielende. Sieger ist Anna.]");

    AnsageRunde r(0);
    r.u = &klammern;
    r.Stelle("1.. ...2 ...... 1..... 2..... ...2 1..", 1, 1, 1);
    r.computer.skript = {{0, 32}};
    r.Klick(10);
    r.BlinkenAus();
    EXPECT_EQ(r.Neu(),
              (Saetze{"[Du setzt auf Punkt 10.]", "[[Computer] setzt auf Punkt 32.]",
                      "[Alle Steine sind gesetzt. Jetzt wird gezogen.]", "[Du bist am Zug.]"}));
}

// A take-back or a new game starts the telling afresh with whose turn it is.
TEST(Ansager, RuecknahmeSagtNurWerAmZugIst) {
    AnsageRunde r(1);
    r.Stelle("... .... ...... ...... ...... .... ...", 1, 12, 12);
    r.Klick(5);
    EXPECT_EQ(r.Neu(), (Saetze{"Anna setzt auf Punkt 5.", "Bernd ist am Zug."}));
    r.s.ZugZuruecknehmen();
    EXPECT_EQ(r.Neu(), Saetze{"Anna ist am Zug."});

    // The end of a game and the next one: the old turns are not told again.
    r.Klick(5);
    r.Neu();
    r.f.siegerAntworten = {true};
    r.s.SpielEnde(2);
    const Saetze neu = r.Neu();
    ASSERT_EQ(neu.size(), 1u);
    EXPECT_TRUE(neu[0].ends_with(" ist am Zug.")) << neu[0];
}

}  // namespace
}  // namespace lindenhof
