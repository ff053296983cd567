// The kept course read back: bytes found by fuzzing the decoder, each kept as a file of
// tests/fixtures/funde (the record, then a course of one position with a valid sum);
// and the kept file as a whole, whose one sum covers the record too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "lage.h"
#include "rules/turnierdatei.h"
#include "rules/verlaufdatei.h"

namespace lindenhof {
namespace {

std::vector<std::uint8_t> Fixture(const char* name) {
    const auto pfad =
        std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" / "funde" / name;
    std::ifstream datei(pfad, std::ios::binary);
    EXPECT_TRUE(datei) << pfad;
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// The computer offers a draw once the run of moves without a mill passes ten, and the
// run starts afresh; a kept position never holds more. Eleven reached the game, which
// then asked at once.
TEST(VerlaufdateiFund, ZuegeOhneMuehleHoechstensZehn) {
    struct Fall {
        const char* datei;
        bool angenommen;
    };
    for (const Fall& fall : {Fall{"verlauf_zehn_zuege_ohne_muehle.sav", true},
                             Fall{"verlauf_elf_zuege_ohne_muehle.sav", false}}) {
        SCOPED_TRACE(fall.datei);
        const std::vector<std::uint8_t> bytes = Fixture(fall.datei);
        const std::span<const std::uint8_t> b(bytes);
        const auto record = DekodiereTurnier(b);
        ASSERT_TRUE(record);
        EXPECT_EQ(DekodiereVerlauf(b.subspan(TurnierGroesse), *record).has_value(),
                  fall.angenommen);
    }
}

// The game brings every mill flag up to date after each action, so a kept position
// always matches its board. Fuzzing found a course that did not: a take-back into that
// position left the game with a mill flag that contradicts the board (here mill 21,
// flagged closed while open).
TEST(VerlaufdateiFund, MuehlenPassenZumBrett) {
    const std::vector<std::uint8_t> bytes = Fixture("verlauf_muehle_passt_nicht_zum_brett.sav");
    const std::span<const std::uint8_t> b(bytes);
    const auto record = DekodiereTurnier(b);
    ASSERT_TRUE(record);
    EXPECT_FALSE(DekodiereVerlauf(b.subspan(TurnierGroesse), *record));
}

// A game of two people with player 1's first stone placed: its record and its course
// of two positions.
struct ErsterZug : test::Runde {
    TVerlauf verlauf;
    ErsterZug() {
        s.SetzeVerlauf(&verlauf);
        Stelle("................................", 1, 12, 12);
        d.Punkte[1] = 3;
        verlauf.Beginne(d);
        Klick(9);
    }
};

TEST(Sicherungsdatei, ZurueckWieGeschrieben) {
    ErsterZug z;
    ASSERT_EQ(z.verlauf.Stellungen().size(), 2u);
    for (const bool mitVerlauf : {true, false}) {
        SCOPED_TRACE(mitVerlauf);
        const auto bytes = KodiereSicherung(z.d.Turnier(), mitVerlauf ? &z.verlauf : nullptr);
        // The tournament file's record stays in front, byte for byte.
        const TTurnierBytes rekord = KodiereTurnier(z.d.Turnier());
        ASSERT_GT(bytes.size(), rekord.size());
        EXPECT_TRUE(std::equal(rekord.begin(), rekord.end(), bytes.begin()));
        const auto gelesen = DekodiereSicherung(bytes);
        ASSERT_TRUE(gelesen);
        EXPECT_EQ(KodiereTurnier(gelesen->Turnier), rekord);
        ASSERT_EQ(gelesen->Verlauf.has_value(), mitVerlauf);
        if (mitVerlauf) {
            EXPECT_EQ(gelesen->Verlauf->Stellungen.size(), 2u);
            ASSERT_EQ(gelesen->Verlauf->Zuege.size(), 1u);
            EXPECT_EQ(gelesen->Verlauf->Zuege[0].Nach, 9);
        }
    }
}

// Not one flipped bit anywhere (the score, the player to move, the course, the sum) and
// no byte cut off or added is read as a whole file.
TEST(Sicherungsdatei, JedeVeraenderungWirdAbgelehnt) {
    ErsterZug z;
    for (const bool mitVerlauf : {true, false}) {
        SCOPED_TRACE(mitVerlauf);
        const auto heil = KodiereSicherung(z.d.Turnier(), mitVerlauf ? &z.verlauf : nullptr);
        for (std::size_t i = 0; i < heil.size(); ++i) {
            for (int bit = 0; bit < 8; ++bit) {
                auto bytes = heil;
                bytes[i] = static_cast<std::uint8_t>(bytes[i] ^ (1 << bit));
                EXPECT_FALSE(DekodiereSicherung(bytes)) << "byte " << i << " bit " << bit;
            }
        }
        auto laenger = heil;
        laenger.push_back(0);
        EXPECT_FALSE(DekodiereSicherung(laenger));
        for (std::size_t n = TurnierGroesse + 1; n < heil.size(); ++n)
            EXPECT_FALSE(DekodiereSicherung(std::span(heil).first(n))) << n << " bytes";
    }
}

// The earlier program kept the record alone or followed by a course summed on its own:
// such a file is still taken up after an update, as that program read it.
TEST(Sicherungsdatei, FruehereFormWirdGelesen) {
    ErsterZug z;
    const TTurnierBytes rekord = KodiereTurnier(z.d.Turnier());
    std::vector<std::uint8_t> frueher(rekord.begin(), rekord.end());
    const auto allein = DekodiereSicherung(frueher);
    ASSERT_TRUE(allein);
    EXPECT_FALSE(allein->Verlauf);
    EXPECT_EQ(allein->Turnier.Punkte[1], 3);

    const auto kurs = KodiereVerlauf(z.verlauf);
    frueher.insert(frueher.end(), kurs.begin(), kurs.end());
    const auto mitKurs = DekodiereSicherung(frueher);
    ASSERT_TRUE(mitKurs);
    ASSERT_TRUE(mitKurs->Verlauf);
    EXPECT_EQ(mitKurs->Verlauf->Zuege.size(), 1u);
}

}  // namespace
}  // namespace lindenhof
