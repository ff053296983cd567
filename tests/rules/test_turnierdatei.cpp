// The tournament file codec: field offsets against a record built byte by byte, round
// trips, lengths, and the refusal of every value outside its range.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "rules/turnierdatei.h"

namespace lindenhof {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    b[at] = v & 0xFF;
    b[at + 1] = (v >> 8) & 0xFF;
    b[at + 2] = (v >> 16) & 0xFF;
    b[at + 3] = (v >> 24) & 0xFF;
}

// A mid-game record of two people as another program would write it, one byte at a
// time at the offsets of the file format, without our encoder.
Bytes HandgebauterRekord() {
    Bytes b(244, 0);
    Put32(b, 0, 0xFFFFFFFF);  // Feld[0] = -1
    Put32(b, 4 * 1, 1);       // Feld[1] = 1
    Put32(b, 4 * 2, 1);
    Put32(b, 4 * 3, 1);
    Put32(b, 4 * 17, 2);
    Put32(b, 4 * 32, 2);
    b[132 + 0] = 1;                                                   // Muehle[1]: 1-2-3 is closed
    b[156] = 1;                                                       // AnzahlEntfernen
    b[157] = 0xFF;                                                    // Entfernbar[0] = -1
    b[157 + 17] = 2;                                                  // Entfernbar[17]
    b[157 + 32] = 2;                                                  // Entfernbar[32]
    b[190] = 7;                                                       // Vorrat[1]
    b[191] = 8;                                                       // Vorrat[2]
    b[192] = 10;                                                      // Steine[1]
    b[193] = 10;                                                      // Steine[2]
    b[194] = 1;                                                       // Spieler
    b[195] = 4;                                                       // Phase
    b[196] = 1;                                                       // Gegner: two people
    const std::uint8_t name1[] = {6, 'J', 0xFC, 'r', 'g', 'e', 'n'};  // "Jürgen"
    for (std::size_t i = 0; i < sizeof name1; ++i) b[197 + i] = name1[i];
    b[197 + 9] = 'x';                                       // behind the name: not part of it
    const std::uint8_t name2[] = {4, 'W', 'e', 'i', 0xDF};  // "Weiß"
    for (std::size_t i = 0; i < sizeof name2; ++i) b[208 + i] = name2[i];
    b[219] = 2;     // Staerke
    b[220] = 1;     // MitZughilfe
    b[221] = 0;     // MitFehlermeldung
    b[222] = 1;     // MitTon
    b[223] = 5;     // SpielNr
    b[224] = 0x2C;  // Punkte[1] = 300
    b[225] = 0x01;
    b[226] = 0xFF;  // Punkte[2] = 65535
    b[227] = 0xFF;
    b[228] = 2;     // ZeitModus: per game
    b[229] = 0xAB;  // padding
    b[230] = 0xCD;
    b[231] = 0xEF;
    Put32(b, 232, 300);         // Sekunden
    Put32(b, 236, 123);         // Restzeit[1]
    Put32(b, 240, 0xFFFFFFFE);  // Restzeit[2] = -2
    return b;
}

TTurnier ErwarteterRekord() {
    TTurnier t;
    t.Feld[1] = t.Feld[2] = t.Feld[3] = 1;
    t.Feld[17] = t.Feld[32] = 2;
    t.Muehle[1] = 1;
    t.AnzahlEntfernen = 1;
    t.Entfernbar[0] = -1;
    t.Entfernbar[17] = t.Entfernbar[32] = 2;
    t.Vorrat[1] = 7;
    t.Vorrat[2] = 8;
    t.Steine[1] = 10;
    t.Steine[2] = 10;
    t.Spieler = 1;
    t.Phase = 4;
    t.Gegner = 1;
    t.Name1 = TName::AusUtf8("Jürgen");
    t.Name2 = TName::AusUtf8("Weiß");
    t.Staerke = 2;
    t.MitZughilfe = 1;
    t.MitTon = 1;
    t.SpielNr = 5;
    t.Punkte[1] = 300;
    t.Punkte[2] = 65535;
    t.ZeitModus = 2;
    t.Fuellbytes = {0xAB, 0xCD, 0xEF};
    t.Sekunden = 300;
    t.Restzeit[1] = 123;
    t.Restzeit[2] = -2;
    return t;
}

TEST(Turnierdatei, HandgebauterRekordLaedtFeldFuerFeld) {
    const auto t = DekodiereTurnier(HandgebauterRekord());
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(*t, ErwarteterRekord());
    EXPECT_EQ(t->Name1.Utf8(), "Jürgen");
    EXPECT_EQ(t->Name2.Utf8(), "Weiß");
}

TEST(Turnierdatei, KodierenSchreibtDieselbenBytes) {
    Bytes erwartet = HandgebauterRekord();
    erwartet[197 + 9] = 0;  // the unused name bytes are written as zeros
    const TTurnierBytes b = KodiereTurnier(ErwarteterRekord());
    EXPECT_EQ(Bytes(b.begin(), b.end()), erwartet);
}

TEST(Turnierdatei, RundreiseEinerLaufendenPartie) {
    TTurnier t;
    const char* brett = "12100200210001002120000120100210";
    for (int p = 1; p <= 32; ++p) t.Feld[p] = brett[p - 1] - '0';
    t.Muehle[7] = t.Muehle[24] = 1;
    for (int p = 0; p <= 32; ++p)
        t.Entfernbar[static_cast<std::size_t>(p)] = static_cast<std::int8_t>(t.Feld[p]);
    t.Vorrat[1] = 3;
    t.Vorrat[2] = 2;
    t.Steine[1] = 11;
    t.Steine[2] = 9;
    t.Spieler = 2;
    t.Phase = 1;
    t.Gegner = 1;
    t.Name1 = TName::AusUtf8("Ölmühle ÄÖÜ");  // cut to ten characters
    t.Name2 = TName::AusUtf8("€uro Œ");
    t.MitFehlermeldung = 1;
    t.SpielNr = 255;
    t.Punkte[1] = 1;
    t.Punkte[2] = 40000;
    t.ZeitModus = 1;
    t.Sekunden = 17;
    t.Restzeit[1] = 17;
    t.Restzeit[2] = 4;

    const TTurnierBytes b = KodiereTurnier(t);
    const auto zurueck = DekodiereTurnier(b);
    ASSERT_TRUE(zurueck.has_value());
    EXPECT_EQ(*zurueck, t);
    EXPECT_EQ(zurueck->Name1.Utf8(), "Ölmühle ÄÖ");
    EXPECT_EQ(zurueck->Name2.Utf8(), "€uro Œ");
}

TEST(Turnierdatei, LaengeDerDaten) {
    const Bytes voll = HandgebauterRekord();
    EXPECT_FALSE(DekodiereTurnier(Bytes{}).has_value());
    EXPECT_FALSE(DekodiereTurnier(Bytes(voll.begin(), voll.end() - 1)).has_value());

    Bytes laenger = voll;
    laenger.push_back(0x55);
    ASSERT_TRUE(DekodiereTurnier(laenger).has_value());
    EXPECT_EQ(*DekodiereTurnier(laenger), ErwarteterRekord());

    laenger.resize(10000, 0x99);  // anything after the first 244 bytes is ignored
    EXPECT_EQ(DekodiereTurnier(laenger), DekodiereTurnier(voll));
}

TEST(Turnierdatei, WaechterFeldIstImmerMinusEins) {
    Bytes b = HandgebauterRekord();
    Put32(b, 0, 7);
    const auto t = DekodiereTurnier(b);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->Feld[0], -1);
}

// One byte (or one 32-bit board value) changed against the valid hand-built record.
struct Aenderung {
    const char* feld;
    std::size_t offset;
    std::uint32_t wert;
    bool brettwert;
    bool gueltig;
};

constexpr Aenderung Aenderungen[] = {
    {"Feld[1]", 4, 3, true, false},
    {"Feld[32]", 128, 0xFFFFFFFF, true, false},
    {"Feld[5]", 20, 0x100, true, false},
    {"Feld[5]", 20, 2, true, false},  // a stone more than the counters say
    {"Muehle[24]", 155, 2, false, false},
    {"Muehle[24]", 155, 1, false, true},
    {"AnzahlEntfernen", 156, 4, false, false},
    {"AnzahlEntfernen", 156, 2, false, true},
    {"Vorrat[1]", 190, 13, false, false},
    {"Vorrat[2]", 191, 13, false, false},
    {"Vorrat[2]", 191, 12, false, false},  // more to place than stones left
    {"Steine[1]", 192, 13, false, false},
    {"Steine[2]", 193, 255, false, false},
    {"Steine[2]", 193, 0, false, false},
    {"Spieler", 194, 0, false, false},
    {"Spieler", 194, 3, false, false},
    {"Spieler", 194, 0xFF, false, false},
    {"Phase", 195, 0, false, false},
    {"Phase", 195, 5, false, false},
    {"Phase", 195, 1, false, true},
    {"Gegner", 196, 2, false, false},
    {"Name1", 197, 11, false, false},
    {"Name1", 197, 10, false, true},
    {"Name1", 197, 0, false, true},
    {"Name2", 208, 255, false, false},
    {"Staerke", 219, 3, false, true},  // the searching strength "Meister"
    {"Staerke", 219, 4, false, true},  // the Meister's levels
    {"Staerke", 219, 13, false, true},
    {"Staerke", 219, 14, false, false},
    {"MitZughilfe", 220, 2, false, false},
    {"MitFehlermeldung", 221, 2, false, false},
    {"MitTon", 222, 0xFF, false, false},
    {"ZeitModus", 228, 3, false, false},
    {"ZeitModus", 228, 0, false, true},
    {"SpielNr", 223, 255, false, true},
    {"Entfernbar[3]", 160, 0x80, false, true},
    {"Fuellbytes", 230, 0xFF, false, true},
};

TEST(Turnierdatei, NurWerteImBereichWerdenGeladen) {
    for (const Aenderung& a : Aenderungen) {
        Bytes b = HandgebauterRekord();
        if (a.brettwert)
            Put32(b, a.offset, a.wert);
        else
            b[a.offset] = static_cast<std::uint8_t>(a.wert);
        EXPECT_EQ(DekodiereTurnier(b).has_value(), a.gueltig) << a.feld << " = " << a.wert;
    }
}

// Every stone of a running game is on the board or still to place, and each player has
// at least three: a record that breaks this could leave the player to move with nothing
// to do (nothing to place on, nothing to jump with), and the game would wait for ever.
TEST(Turnierdatei, UnspielbareRekordeWerdenAbgelehnt) {
    struct Fall {
        const char* was;
        std::function<void(Bytes&)> aendere;
        bool gueltig;
    };
    const Fall faelle[] = {
        {"the hand-built record", [](Bytes&) {}, true},
        {"a full board with stones still to place",
         [](Bytes& b) {
             for (std::size_t p = 1; p <= 32; ++p) Put32(b, 4 * p, p % 2 + 1);
         },
         false},
        {"the computer to jump without a stone",
         [](Bytes& b) {
             Put32(b, 4 * 17, 0);
             Put32(b, 4 * 32, 0);
             b[191] = 0, b[193] = 3, b[194] = 2, b[195] = 3, b[196] = 0, b[228] = 0;
         },
         false},
        {"fewer than three stones", [](Bytes& b) { b[190] = 0, b[192] = 2, b[195] = 3; }, false},
        {"all stones still to place, yet some on the board",
         [](Bytes& b) { b[190] = 12, b[192] = 10; }, false},
        {"a stone of the counters missing from the board", [](Bytes& b) { Put32(b, 4 * 32, 0); },
         false},
    };
    for (const Fall& f : faelle) {
        Bytes b = HandgebauterRekord();
        f.aendere(b);
        EXPECT_EQ(DekodiereTurnier(b).has_value(), f.gueltig) << f.was;
    }
}

TEST(Turnierdatei, NamenOhneReste) {
    TTurnier t = ErwarteterRekord();
    t.Name2.Zeichen[8] = 'q';  // stale character behind a four-letter name
    const TTurnierBytes b = KodiereTurnier(t);
    EXPECT_EQ(b[208], 4);
    EXPECT_EQ(b[208 + 1 + 8], 0);
    EXPECT_EQ(DekodiereTurnier(b)->Name2, ErwarteterRekord().Name2);
}

// While a player removes, the removal map must name enough opponent stones, each
// outside every closed mill, as every record the game saves does; another map would
// let a protected stone go or leave the game with nothing to remove.
TEST(Turnierdatei, EntfernenNurMitStimmigerKarte) {
    struct Fall {
        const char* was;
        std::size_t offset;
        std::uint8_t wert;
        bool gueltig;
    };
    constexpr Fall faelle[] = {
        {"eine Entfernung offen, zwei Steine entfernbar", 156, 1, true},
        {"drei Entfernungen, nur zwei Steine entfernbar", 156, 3, false},
        {"Phase 4 ohne offene Entfernung", 156, 0, false},
        {"eigener Stein in der Karte", 157 + 2, 1, false},
        {"Stein in geschlossener Muehle in der Karte", 157 + 3, 2, false},
        {"leeres Feld in der Karte", 157 + 20, 2, false},
        {"Karte nennt die Steine des Entfernenden", 194, 2, false},
        {"Karte ausserhalb des Entfernens nicht gelesen", 195, 1, true},
    };
    for (const Fall& f : faelle) {
        Bytes b = HandgebauterRekord();
        b[f.offset] = f.wert;
        if (f.offset == 157 + 3) Put32(b, 4 * 3, 2);  // point 3 holds the opponent's stone
        if (f.offset == 195) b[157 + 20] = 2;         // a stale map while placing
        EXPECT_EQ(DekodiereTurnier(b).has_value(), f.gueltig) << f.was;
    }
}

// The phase of the player to move follows from that player's stones, as in every record
// the game saves: nobody is asked to place from an empty stock.
TEST(Turnierdatei, PhasePasstZuDenSteinen) {
    struct Fall {
        std::uint8_t phase, vorrat, steine;
        bool gueltig;
    };
    for (const Fall f :
         {Fall{1, 7, 10, true}, Fall{1, 0, 10, false}, Fall{2, 7, 10, false}, Fall{2, 0, 10, true},
          Fall{3, 0, 10, false}, Fall{3, 0, 3, true}, Fall{2, 0, 3, false}}) {
        Bytes b = HandgebauterRekord();
        b[195] = f.phase;
        b[190] = f.vorrat;  // player 1 is to move
        b[192] = f.steine;
        // As many of player 1's stones on the board as are not in the stock.
        const std::size_t frei[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        for (std::size_t i = 0; i < 12; ++i)
            Put32(b, 4 * frei[i], i < std::size_t(f.steine - f.vorrat) ? 1 : 0);
        EXPECT_EQ(DekodiereTurnier(b).has_value(), f.gueltig)
            << "Phase " << int(f.phase) << ", Vorrat " << int(f.vorrat) << ", Steine "
            << int(f.steine);
    }
}

// Only a game of two people may carry a time limit: against the computer the one timer
// shows the computer's actions and cannot count seconds as well.
TEST(Turnierdatei, ZeitlimitNurBeiZweiMenschen) {
    struct Fall {
        std::uint8_t gegner, zeitModus;
        bool gueltig;
    };
    for (const Fall f : {Fall{0, 0, true}, Fall{0, 1, false}, Fall{0, 2, false}, Fall{1, 0, true},
                         Fall{1, 1, true}, Fall{1, 2, true}}) {
        Bytes b = HandgebauterRekord();
        b[196] = f.gegner;
        b[228] = f.zeitModus;
        EXPECT_EQ(DekodiereTurnier(b).has_value(), f.gueltig)
            << "Gegner " << int(f.gegner) << ", ZeitModus " << int(f.zeitModus);
    }
}

}  // namespace
}  // namespace lindenhof
