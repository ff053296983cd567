// The sound path without a sound card: wave files read and converted, and the stream
// that mixes overlapping sounds, runs on in silence and reports when it may be closed.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "klang/klang.h"
#include "klang/klang_strom.h"
#include "klang/klang_welle.h"

namespace lindenhof {
namespace {

// Appends the lowest bytes of the value, least significant first, as RIFF stores its numbers:
// 0x4000 in two bytes becomes 00 40. Higher bytes are dropped. The count must stay at four or
// below, because a shift by 32 is undefined for a 32-bit value.
void Haenge(QByteArray& b, std::uint32_t wert, int bytes) {
    for (int i = 0; i < bytes; ++i) b.append(static_cast<char>((wert >> (8 * i)) & 0xFF));
}

// The identifier gives exactly four characters. The stored length leaves out the padding byte that
// brings an odd chunk to an even boundary: "abc" states 3 but takes up 4 bytes after the header.
QByteArray Teil(const char* id, const QByteArray& inhalt) {
    QByteArray b(id, 4);
    Haenge(b, static_cast<std::uint32_t>(inhalt.size()), 4);
    b += inhalt;
    if (inhalt.size() % 2) b.append('\0');
    return b;
}

// Byte rate and frame size are derived from the other fields, so a case varies only those: 44100
// Hz mono at 16 bits gives 88200 bytes a second and 2 bytes a frame.
QByteArray FormatTeil(int art, int kanaele, int rate, int bits) {
    QByteArray f;
    Haenge(f, art == 0xFFFE ? 0xFFFE : art, 2);
    Haenge(f, kanaele, 2);
    Haenge(f, rate, 4);
    Haenge(f, rate * kanaele * bits / 8, 4);
    Haenge(f, kanaele * bits / 8, 2);
    Haenge(f, bits, 2);
    // The announced 22 bytes are 2 for the valid bits, 4 for the channel mask and 16 for the
    // sub-format, whose leading two bytes carry the code.
    if (art == 0xFFFE) {  // the extension with its sub-format: PCM
        Haenge(f, 22, 2);
        Haenge(f, bits, 2);
        Haenge(f, 0, 4);
        Haenge(f, 1, 2);
        f += QByteArray(14, '\x10');
    }
    return Teil("fmt ", f);
}

// The outer length counts the four letters of WAVE as well as the chunks, hence the 4. Cutting the
// result with chopped leaves all stated lengths as they were, which is how the truncated cases
// arise.
QByteArray Datei(const QByteArray& teile) {
    QByteArray b("RIFF");
    Haenge(b, static_cast<std::uint32_t>(teile.size() + 4), 4);
    return b + "WAVE" + teile;
}

// Takes bit patterns, not numbers, so a negative sample is given in two's complement: 0x8000 in
// two bytes is -32768.
QByteArray Proben(std::initializer_list<std::uint32_t> werte, int bytes) {
    QByteArray b;
    for (auto w : werte) Haenge(b, w, bytes);
    return b;
}

struct WelleFall {
    const char* was;
    QByteArray datei;
    int kanaele;
    std::vector<float> werte;
};

// The expected floats compare exactly because integer samples are divided by a power of two:
// 0x4000 is 16384 / 32768 = 0.5, the unsigned byte 64 is (64 - 128) / 128 = -0.5, and 0xC00000 is
// -4194304 / 8388608 = -0.5.
TEST(KlangWelle, ReadsEveryPcmWidthAndFloat) {
    float halb = 0.5f;
    std::uint32_t halbBits;
    // Copies the bits of the float; a plain conversion to an integer would turn 0.5 into 0.
    std::memcpy(&halbBits, &halb, 4);
    const std::vector<WelleFall> faelle = {
        {"16-bit mono",
         Datei(FormatTeil(1, 1, 44100, 16) + Teil("data", Proben({0x4000, 0x8000, 0}, 2))),
         1,
         {0.5f, -1.0f, 0.0f}},
        {"8-bit stereo, unsigned",
         Datei(FormatTeil(1, 2, 22050, 8) + Teil("data", Proben({192, 64}, 1))),
         2,
         {0.5f, -0.5f}},
        {"24-bit",
         Datei(FormatTeil(1, 1, 48000, 24) + Teil("data", Proben({0xC00000}, 3))),
         1,
         {-0.5f}},
        {"32-bit float",
         Datei(FormatTeil(3, 1, 48000, 32) + Teil("data", Proben({halbBits}, 4))),
         1,
         {0.5f}},
        {"extensible 16-bit",
         Datei(FormatTeil(0xFFFE, 1, 44100, 16) + Teil("data", Proben({0x4000}, 2))),
         1,
         {0.5f}},
        {"a chunk of odd length before the format",
         Datei(Teil("LIST", "abc") + FormatTeil(1, 1, 44100, 16) +
               Teil("data", Proben({0x4000}, 2))),
         1,
         {0.5f}},
        {"data cut short by the end of the file",
         Datei(FormatTeil(1, 1, 44100, 16) + Teil("data", Proben({0x4000, 0x4000}, 2))).chopped(1),
         1,
         {0.5f}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        const auto klang = LiesWelle(f.datei);
        // Must hold before the result is dereferenced below; a failure ends the whole test, not
        // just this case.
        ASSERT_TRUE(klang);
        EXPECT_EQ(klang->Kanaele, f.kanaele);
        EXPECT_EQ(klang->Werte, f.werte);
    }
}

TEST(KlangWelle, RefusesWhatItCannotRead) {
    // A well-formed chunk shared by the cases, so that a refusal comes from the header or the
    // chunk order and not from the samples.
    const QByteArray daten = Teil("data", Proben({1, 2}, 2));
    const std::vector<std::pair<const char*, QByteArray>> faelle = {
        {"empty", QByteArray()},
        {"not RIFF", QByteArray("RIFX") + Datei(FormatTeil(1, 1, 44100, 16) + daten).mid(4)},
        {"data before the format", Datei(daten + FormatTeil(1, 1, 44100, 16))},
        {"12 bits", Datei(FormatTeil(1, 1, 44100, 12) + daten)},
        {"no channels", Datei(FormatTeil(1, 0, 44100, 16) + daten)},
        {"compressed", Datei(FormatTeil(2, 1, 44100, 16) + daten)},
        {"no data", Datei(FormatTeil(1, 1, 44100, 16))},
        {"format chunk longer than the file", Datei(FormatTeil(1, 1, 44100, 16)).chopped(2)},
    };
    for (const auto& [was, datei] : faelle) EXPECT_FALSE(LiesWelle(datei)) << was;
}

TEST(KlangWelle, ConvertsRateAndChannels) {
    const TKlangDaten mono{22050, 1, {0.0f, 0.5f, 1.0f}};
    const TKlangDaten stereo = Wandle(mono, 44100, 2);
    // Output frame i lies at source position i / 2, so values between neighbours are interpolated.
    // The sixth frame, at 2.5, is past the last source frame and repeats it.
    EXPECT_EQ(stereo.Frames(), 6);
    EXPECT_EQ(stereo.Werte,
              (std::vector<float>{0, 0, 0.25f, 0.25f, 0.5f, 0.5f, 0.75f, 0.75f, 1, 1, 1, 1}));

    const TKlangDaten zwei{48000, 2, {1.0f, 0.0f, -0.5f, 0.5f}};
    // Mono is the mean of the channels: (1 + 0) / 2 and (-0.5 + 0.5) / 2.
    EXPECT_EQ(Wandle(zwei, 48000, 1).Werte, (std::vector<float>{0.5f, 0.0f}));
    // A channel the source lacks repeats its last one, here 0 and then 0.5.
    EXPECT_EQ(Wandle(zwei, 48000, 3).Werte, (std::vector<float>{1, 0, 0, -0.5f, 0.5f, 0.5f}));
    // 44.1 kHz to 48 kHz keeps the length in time.
    const TKlangDaten lang{44100, 1, std::vector<float>(44100, 0.1f)};
    EXPECT_EQ(Wandle(lang, 48000, 2).Frames(), 48000);
}

// --- the stream

TKlangFormat Format(TKlangFormat::Art art, int kanaele = 1) {
    return {1000, kanaele, art};
}

TKlangStrom::Werte Klang(std::vector<float> werte) {
    return std::make_shared<const std::vector<float>>(std::move(werte));
}

// Reads frames of 16-bit mono from the stream.
std::vector<int> Lies(TKlangStrom& strom, int frames) {
    std::vector<std::int16_t> roh(static_cast<std::size_t>(frames));
    const qint64 n = strom.read(reinterpret_cast<char*>(roh.data()), 2 * frames);
    // A read is always filled completely, with silence if nothing sounds. Tests therefore also
    // call this just to move the stream on by a number of frames.
    EXPECT_EQ(n, 2 * frames);
    return {roh.begin(), roh.end()};
}

// The 16-bit sample of a float of full scale 1.0.
int P(float w) {
    // The scale is 32767 in both directions, so -1.0 gives -32767; 0.5 gives 16383.5, rounded away
    // from zero to 16384.
    return static_cast<int>(std::lround(w * 32767));
}

class KlangStromTest : public ::testing::Test {
protected:
    // Unbuffered matters: QIODevice would otherwise read ahead into its own buffer, and a sound
    // mixed in later would join too late and the silence count run ahead of what was read.
    KlangStromTest() { strom.open(QIODevice::ReadOnly | QIODevice::Unbuffered); }

    TKlangStrom strom{Format(TKlangFormat::Int16), 10};
    // Declared after the stream because it connects to it on construction.
    QSignalSpy verklungen{&strom, &TKlangStrom::Verklungen};
};

TEST_F(KlangStromTest, MixesOverlappingSoundsAndPadsWithSilence) {
    strom.Mische(Klang({0.25f, 0.25f, 0.25f, 0.25f}));
    EXPECT_EQ(Lies(strom, 2), (std::vector<int>{P(0.25f), P(0.25f)}));
    // The second sound joins at the next read, over the rest of the first.
    strom.Mische(Klang({0.5f, 0.5f, 0.5f}));
    strom.Mische(Klang({0.5f}));
    // The first frame sums to 0.25 + 0.5 + 0.5 = 1.25 and is clipped to 1.0; the next is 0.25 +
    // 0.5, then 0.5 alone, then silence.
    EXPECT_EQ(Lies(strom, 4), (std::vector<int>{P(1.0f), P(0.75f), P(0.5f), 0}));
    EXPECT_FALSE(strom.Klingt());
    EXPECT_EQ(Lies(strom, 3), (std::vector<int>{0, 0, 0}));
}

TEST_F(KlangStromTest, ClipsTheSumAndHandsOutWholeFramesOnly) {
    strom.Mische(Klang({0.75f, -0.75f}));
    strom.Mische(Klang({0.75f, -0.75f}));
    char roh[5];
    EXPECT_EQ(strom.read(roh, 5), 4);  // two frames of two bytes
    std::int16_t w[2];
    std::memcpy(w, roh, 4);
    EXPECT_EQ(w[0], 32767);
    EXPECT_EQ(w[1], -32767);
}

TEST_F(KlangStromTest, SaysVerklungenOnceTheSilenceAfterTheLastSoundIsLongEnough) {
    Lies(strom, 30);
    EXPECT_EQ(verklungen.count(), 0) << "silence before any sound is not reported";
    strom.Mische(Klang(std::vector<float>(5, 0.1f)));
    Lies(strom, 8);  // 5 frames of sound, 3 of silence
    EXPECT_FALSE(strom.Klingt());
    EXPECT_EQ(strom.StilleFrames(), 3);
    Lies(strom, 6);
    // Nine frames of silence so far, 3 + 6, one short of the limit.
    EXPECT_EQ(verklungen.count(), 0);
    Lies(strom, 1);  // the tenth frame of silence
    EXPECT_EQ(verklungen.count(), 1);
    Lies(strom, 50);
    EXPECT_EQ(verklungen.count(), 1) << "said once after each sound";

    // A sound that starts in the silence puts the count back.
    strom.Mische(Klang(std::vector<float>(20, 0.1f)));
    // Mixing in a sound resets the count at once, before anything is read.
    EXPECT_EQ(strom.StilleFrames(), 0);
    Lies(strom, 15);
    EXPECT_TRUE(strom.Klingt());
    EXPECT_EQ(strom.StilleFrames(), 0);
    // The remaining 5 frames of sound and 9 of silence.
    Lies(strom, 14);
    EXPECT_EQ(verklungen.count(), 1);
    Lies(strom, 1);
    EXPECT_EQ(verklungen.count(), 2);
}

TEST(KlangStrom, BeginsWithItsLeadOfSilence) {
    TKlangStrom strom(Format(TKlangFormat::Int16), 4, 3);
    strom.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QSignalSpy verklungen(&strom, &TKlangStrom::Verklungen);
    strom.Mische(Klang({0.5f, 0.5f}));
    // Three frames of lead, then the first sample of the sound.
    EXPECT_EQ(Lies(strom, 4), (std::vector<int>{0, 0, 0, P(0.5f)}));
    EXPECT_EQ(Lies(strom, 4), (std::vector<int>{P(0.5f), 0, 0, 0}));
    EXPECT_EQ(verklungen.count(), 0);
    Lies(strom, 1);
    EXPECT_EQ(verklungen.count(), 1);
    // Only the stream's beginning waits: a later sound starts at once.
    strom.Mische(Klang({0.5f}));
    EXPECT_EQ(Lies(strom, 2), (std::vector<int>{P(0.5f), 0}));
}

// What a sound's own stream writes before it is drained: the lead, then the sound to
// its last frame, and nothing after.
TEST(KlangStrom, CountsTheFramesUpToTheEndOfItsLastSound) {
    TKlangStrom strom(Format(TKlangFormat::Int16, 2), 0, 3);
    strom.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    EXPECT_EQ(strom.RestFrames(), 0) << "nothing to play";
    strom.Mische(Klang(std::vector<float>(10, 0.5f)));  // 5 stereo frames
    // Three frames of lead and five of sound; the lead counts only once there is something to
    // play.
    EXPECT_EQ(strom.RestFrames(), 8);
    char roh[4 * 4];
    strom.read(roh, 4 * 4);
    EXPECT_EQ(strom.RestFrames(), 4);
    strom.Mische(Klang(std::vector<float>(12, 0.5f)));  // a longer sound joins: 6 frames
    // The longer remainder decides, not the sum: 4 frames are left of the first sound and 6 of the
    // second, and they play together.
    EXPECT_EQ(strom.RestFrames(), 6);
    strom.read(roh, 4 * 4);
    EXPECT_EQ(strom.RestFrames(), 2);
    strom.read(roh, 2 * 4);
    EXPECT_EQ(strom.RestFrames(), 0);
}

// Both values form one stereo frame. Each integer format scales by its largest positive value, so
// -1.0 ends one step above the minimum: 0x8001 is -32767, and the unsigned byte is 128 - 127 = 1.
TEST(KlangStrom, WritesEverySampleFormatOfTheOutput) {
    const std::vector<float> werte = {0.5f, -1.0f};
    struct Fall {
        TKlangFormat::Art art;
        QByteArray erwartet;
    };
    float halb = 0.5f, eins = -1.0f;
    QByteArray gleit(reinterpret_cast<const char*>(&halb), 4);
    gleit.append(reinterpret_cast<const char*>(&eins), 4);
    const std::vector<Fall> faelle = {
        {TKlangFormat::UInt8, Proben({192, 1}, 1)},
        {TKlangFormat::Int16, Proben({16384, 0x8001}, 2)},
        {TKlangFormat::Int32, Proben({1073741824, 0x80000001}, 4)},
        {TKlangFormat::Float, gleit},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.art);
        TKlangStrom strom(Format(f.art, 2), 100, 0);
        strom.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        strom.Mische(Klang(werte));
        EXPECT_EQ(strom.read(f.erwartet.size()), f.erwartet);
    }
}

TEST(Klang, AMissingFileOpensNoStream) {
    TKlang klang;
    klang.Spiele(QStringLiteral("gibt-es-nicht.wav"));
    EXPECT_FALSE(klang.StromOffen());
}

}  // namespace
}  // namespace lindenhof
