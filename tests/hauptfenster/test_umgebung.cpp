// The checks of the machine at start: the screen's height and colour depth, and the
// optical-disc test of the start directory, the home when the environment names none.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>
#include <string>

#include "hauptfenster/umgebung.h"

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

// Started without HOME, the settings, the kept tournament and the cache go below the
// account's home, never to the root of the file system; a HOME that is set stays.
TEST(Umgebung, OhneHomeGiltDasHeimDesKontos) {
    auto merke = [](const char* name) -> std::optional<std::string> {
        const char* wert = std::getenv(name);
        return wert ? std::optional<std::string>(wert) : std::nullopt;
    };
    const auto altesHeim = merke("HOME");
    const char* xdg[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"};
    std::optional<std::string> alteXdg[3];
    for (int i = 0; i < 3; ++i) {
        alteXdg[i] = merke(xdg[i]);
        ::unsetenv(xdg[i]);
    }
    const struct passwd* konto = ::getpwuid(::getuid());
    ASSERT_NE(konto, nullptr);
    const QString heim = QString::fromLocal8Bit(konto->pw_dir);

    for (const char* vorher : {static_cast<const char*>(nullptr), ""}) {
        if (vorher)
            ::setenv("HOME", vorher, 1);
        else
            ::unsetenv("HOME");
        EXPECT_TRUE(SichereHeimordner());
        EXPECT_EQ(QDir::homePath(), QDir::cleanPath(heim));
        for (auto ort : {QStandardPaths::GenericConfigLocation, QStandardPaths::GenericDataLocation,
                         QStandardPaths::GenericCacheLocation}) {
            const QString pfad = QStandardPaths::writableLocation(ort);
            EXPECT_TRUE(heim == QStringLiteral("/") || pfad.startsWith(heim + QLatin1Char('/')))
                << pfad.toStdString();
        }
    }
    ::setenv("HOME", "/anderswo", 1);
    EXPECT_TRUE(SichereHeimordner());
    EXPECT_STREQ(std::getenv("HOME"), "/anderswo");

    if (altesHeim)
        ::setenv("HOME", altesHeim->c_str(), 1);
    else
        ::unsetenv("HOME");
    for (int i = 0; i < 3; ++i)
        if (alteXdg[i]) ::setenv(xdg[i], alteXdg[i]->c_str(), 1);
}

}  // namespace
}  // namespace lindenhof
