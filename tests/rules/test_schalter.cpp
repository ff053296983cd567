// The three switches of the options menu: a click inverts the check mark and copies it
// into the game data; the move hints repaint at once.
#include <gtest/gtest.h>

#include "lage.h"

namespace lindenhof::test {
namespace {

TEST(Schalter, KlickKehrtHakenUmUndUebernimmtIhn) {
    struct Fall {
        Menuepunkt punkt;
        void (Spiel::*klick)();
        std::uint8_t TTurnier::*flag;
        bool malt;
    };
    const Fall faelle[] = {
        {Menuepunkt::Zughilfe, &Spiel::ZughilfeClick, &TTurnier::MitZughilfe, true},
        {Menuepunkt::Fehlermeldung, &Spiel::FehlermeldungClick, &TTurnier::MitFehlermeldung, false},
        {Menuepunkt::TonAn, &Spiel::TonAnClick, &TTurnier::MitTon, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(Name(fall.punkt));
        Runde r;
        for (int klick = 0; klick < 2; ++klick) {
            const bool vorher = r.f.HatHaken(fall.punkt);
            r.f.Leeren();
            (r.s.*fall.klick)();
            EXPECT_EQ(r.f.HatHaken(fall.punkt), !vorher);
            EXPECT_EQ(r.d.*fall.flag, vorher ? 0 : 1);
            EXPECT_EQ(r.f.Zaehle("paint"), fall.malt ? 1 : 0);
        }
    }
}

}  // namespace
}  // namespace lindenhof::test
