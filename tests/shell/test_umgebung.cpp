// The checks of the machine at start: the screen's height and colour depth, and the
// optical-disc test of the start directory.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "shell/umgebung.h"

namespace lindenhof {
namespace {

TEST(Umgebung, BildschirmBrauchtHoeheUndFarbtiefe) {
    struct Fall {
        Bildschirm b;
        bool erfuellt;
    };
    const Fall faelle[] = {
        {{640, 600, 16}, true},    // only the height counts, not the width
        {{800, 599, 32}, false},   // one row short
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
