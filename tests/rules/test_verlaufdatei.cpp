// The kept course read back: bytes found by fuzzing the decoder, each kept as a file of
// tests/fixtures/funde (the record, then a course of one position with a valid sum).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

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

}  // namespace
}  // namespace lindenhof
