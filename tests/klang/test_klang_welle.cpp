// What the wave reader must hold for any file, found by fuzzing it: values within full
// scale whatever a float file holds, and no more than HoechstensSekunden of sound.
#include <gtest/gtest.h>

#include <QFile>
#include <cmath>
#include <filesystem>

#include "klang/klang_welle.h"

namespace lindenhof {
namespace {

QByteArray Fixture(const char* name) {
    const auto pfad =
        std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" / "funde" / name;
    QFile datei(QString::fromStdString(pfad.string()));
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << pfad;
    return datei.readAll();
}

void ErwarteImVollausschlag(const std::vector<float>& werte) {
    for (float w : werte) {
        EXPECT_TRUE(std::isfinite(w));
        EXPECT_LE(std::abs(w), 1.0f);
    }
}

// Float samples of +-3e38: taken as they were, the difference of two neighbours was
// infinite and the conversion to another rate or to one channel gave NaN.
TEST(KlangWelleFund, GleitkommaJenseitsDesVollausschlags) {
    const auto klang = LiesWelle(Fixture("welle_gleitkomma_jenseits_vollausschlag.wav"));
    ASSERT_TRUE(klang);
    EXPECT_EQ(klang->Werte, (std::vector<float>{1, -1, -1, 1}));
    for (const auto& [rate, kanaele] : {std::pair{48000, 1}, {44100, 2}, {96000, 6}}) {
        SCOPED_TRACE(rate);
        ErwarteImVollausschlag(Wandle(*klang, rate, kanaele).Werte);
    }
}

// Eleven seconds of 8-bit mono at 1000 Hz: the first ten are read.
TEST(KlangWelleFund, HoechstensZehnSekunden) {
    const int frames = 11000;
    QByteArray datei(
        "RIFF....WAVEfmt \x10\0\0\0\x01\0\x01\0\xe8\x03\0\0\xe8\x03\0\0\x01\0\x08\0data", 40);
    const qint32 laenge = frames;
    datei.append(reinterpret_cast<const char*>(&laenge), 4);
    datei.append(QByteArray(frames, '\x80'));
    const auto klang = LiesWelle(datei);
    ASSERT_TRUE(klang);
    EXPECT_EQ(klang->Frames(), qsizetype{1000} * HoechstensSekunden);
}

}  // namespace
}  // namespace lindenhof
