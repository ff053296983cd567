// The checks of the machine at start: the screen's height and colour depth, and the
// optical-disc test of the start directory.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "shell/umgebung.h"

namespace lindenhof {
namespace {

// The window must fit at its smallest size; the sizes are logical pixels, so a screen
// at a platform scale factor of 2 counts half its pixels.
TEST(Umgebung, BildschirmBrauchtPlatzUndFarbtiefe) {
    struct Fall {
        Bildschirm b;
        bool erfuellt;
    };
    const Fall faelle[] = {
        {{640, 600, 16}, true},    //
        {{800, 599, 32}, true},    // smaller than the window at 100 %, not at 75 %
        {{640, 512, 24}, true},    // 1280 x 1024 at scale factor 2
        {{960, 540, 24}, true},    // 1920 x 1080 at scale factor 2
        {{800, 464, 32}, false},   // one row short of the smallest window
        {{339, 768, 32}, false},   // one column short
        {{800, 600, 15}, false},   // one bit short
        {{1920, 1080, 24}, true},  //
        {{0, 0, 0}, false},        // no screen at all
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(ErfuelltAnforderungen(f.b), f.erfuellt)
            << f.b.breite << "x" << f.b.hoehe << "x" << f.b.farbtiefe;
    }
}

TEST(Umgebung, GewoehnlicheVerzeichnisseSindKeineOptischenDatentraeger) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    EXPECT_FALSE(AufOptischemDatentraeger(tmp.path()));
    EXPECT_FALSE(AufOptischemDatentraeger(QDir::currentPath()));
    EXPECT_FALSE(AufOptischemDatentraeger(tmp.filePath("gibt-es-nicht")));
}

}  // namespace
}  // namespace lindenhof
