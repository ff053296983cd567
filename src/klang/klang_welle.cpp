/*
 * Turns the bytes of a wave file into floats and fits them to an output's rate and channels.
 * LiesWelle walks the chunks in file order: LiesFormat has to accept the format chunk first, and
 * its values then size the data chunk, whose samples Wert decodes one by one. Wandle works on the
 * decoded result alone and leaves its input unchanged.
 */
#include "klang/klang_welle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace lindenhof {

namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatErweitert = 0xFFFE;

// Little-endian, built from the last byte down: 44 AC 00 00 (hex) gives 0xAC44, 44100. Takes at
// most 4 bytes.
std::uint32_t Lies(const char* p, int bytes) {
    std::uint32_t wert = 0;
    for (int i = bytes - 1; i >= 0; --i) wert = (wert << 8) | static_cast<unsigned char>(p[i]);
    return wert;
}

// One sample of the given width and kind at p, as a float of full scale 1.0.
float Wert(const char* p, int bits, bool gleitkomma) {
    switch (bits) {
        case 8:
            // Unlike the wider widths, 8-bit samples are unsigned around 128: 0 gives -1, 128
            // gives 0.
            return (static_cast<int>(static_cast<unsigned char>(*p)) - 128) / 128.0f;
        case 16:
            return static_cast<std::int16_t>(Lies(p, 2)) / 32768.0f;
        case 24: {
            const std::uint32_t u = Lies(p, 3);
            // Shifting up and back down copies the sign bit into the top byte: 0xFFFFFF becomes
            // -1, not 16777215.
            const std::int32_t s = static_cast<std::int32_t>(u << 8) >> 8;
            return static_cast<float>(s / 8388608.0);
        }
        default:
            if (gleitkomma) {
                // Float samples may lie beyond full scale; the game's sounds never
                // need more, and a huge one would overflow every sum made of it.
                const std::uint32_t u = Lies(p, 4);
                float f;
                std::memcpy(&f, &u, sizeof f);
                // NaN and infinity become silence, since clamp would let a NaN through into the
                // mix.
                return std::isfinite(f) ? std::clamp(f, -1.0f, 1.0f) : 0.0f;
            }
            return static_cast<float>(static_cast<std::int32_t>(Lies(p, 4)) / 2147483648.0);
    }
}

struct TFormat {
    int Kanaele = 0;
    int Rate = 0;
    int Bits = 0;
    int Block = 0;
    bool Gleitkomma = false;
};

std::optional<TFormat> LiesFormat(const char* p, std::uint32_t laenge) {
    if (laenge < 16) return std::nullopt;
    std::uint16_t art = Lies(p, 2);
    // The extensible form keeps the real format code in the first two bytes of its subformat at
    // offset 24, hence at least 26 bytes.
    if (art == FormatErweitert && laenge >= 26) art = Lies(p + 24, 2);
    TFormat f;
    f.Kanaele = static_cast<int>(Lies(p + 2, 2));
    f.Rate = static_cast<int>(Lies(p + 4, 4));
    f.Block = static_cast<int>(Lies(p + 12, 2));
    f.Bits = static_cast<int>(Lies(p + 14, 2));
    f.Gleitkomma = art == FormatFloat;
    const bool pcm =
        art == FormatPcm && (f.Bits == 8 || f.Bits == 16 || f.Bits == 24 || f.Bits == 32);
    const bool gleit = f.Gleitkomma && f.Bits == 32;
    // The block size must match channels and width, 4 bytes for 16-bit stereo. It is therefore
    // never 0 when LiesWelle divides by it, and the samples read fill exactly the frames counted.
    // A rate too large for int turns negative and fails the lower bound.
    if (!(pcm || gleit) || f.Kanaele < 1 || f.Kanaele > 8 || f.Rate < 1000 || f.Rate > 384000 ||
        f.Block != f.Kanaele * f.Bits / 8)
        return std::nullopt;
    return f;
}

}  // namespace

std::optional<TKlangDaten> LiesWelle(const QByteArray& datei) {
    const char* d = datei.constData();
    const qsizetype n = datei.size();
    if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::optional<TFormat> format;
    for (qsizetype pos = 12; pos + 8 <= n;) {
        const char* kopf = d + pos;
        // The length is the file's own claim and may exceed the bytes that are there, so it is
        // held against rest before use.
        const qsizetype laenge = Lies(kopf + 4, 4);
        const qsizetype rest = n - pos - 8;
        if (std::memcmp(kopf, "fmt ", 4) == 0) {
            // A format chunk cut short is refused, whereas a cut data chunk is merely shortened.
            if (laenge > rest) return std::nullopt;
            format = LiesFormat(kopf + 8, static_cast<std::uint32_t>(laenge));
            if (!format) return std::nullopt;
        } else if (std::memcmp(kopf, "data", 4) == 0) {
            if (!format) return std::nullopt;
            // Dividing by the block size drops a trailing partial frame. At 44100 Hz the cap is
            // 441000 frames, which also bounds the allocation below.
            const qsizetype frames = std::min(std::min(laenge, rest) / format->Block,
                                              qsizetype{format->Rate} * HoechstensSekunden);
            TKlangDaten klang;
            klang.Rate = format->Rate;
            klang.Kanaele = format->Kanaele;
            klang.Werte.resize(static_cast<std::size_t>(frames * format->Kanaele));
            const int breite = format->Bits / 8;
            const char* p = kopf + 8;
            for (float& w : klang.Werte) {
                w = Wert(p, format->Bits, format->Gleitkomma);
                p += breite;
            }
            return klang;
        }
        // Chunks are padded to an even length: one of 5 bytes advances pos by 8 + 5 + 1 = 14.
        pos += 8 + laenge + (laenge & 1);
    }
    return std::nullopt;
}

// Needs a non-zero source rate when there are frames, as LiesWelle guarantees.
TKlangDaten Wandle(const TKlangDaten& klang, int rate, int kanaele) {
    TKlangDaten aus;
    aus.Rate = rate;
    aus.Kanaele = kanaele;
    const qsizetype ein = klang.Frames();
    if (ein == 0 || rate <= 0 || kanaele <= 0) return aus;
    // 100 frames at 22050 Hz become 200 at 44100. At least one frame is kept, so a very short
    // sound does not vanish.
    const qsizetype frames = std::max<qsizetype>(1, std::llround(double(ein) * rate / klang.Rate));
    aus.Werte.resize(static_cast<std::size_t>(frames * kanaele));
    const int k = klang.Kanaele;
    auto quelle = [&](qsizetype frame, int kanal) {
        const float* f = klang.Werte.data() + frame * k;
        if (kanaele == 1 && k > 1) {
            float summe = 0;
            for (int i = 0; i < k; ++i) summe += f[i];
            return summe / k;
        }
        return f[std::min(kanal, k - 1)];
    };
    const double schritt = double(klang.Rate) / rate;
    for (qsizetype i = 0; i < frames; ++i) {
        // Computed from i each time, so rounding errors do not add up. At a step of 0.5, i = 3
        // gives t = 1.5: halfway between source frames 1 and 2.
        const double t = i * schritt;
        const qsizetype a = std::min<qsizetype>(static_cast<qsizetype>(t), ein - 1);
        // Past the last source frame there is no neighbour, so b equals a and the last value is
        // held.
        const qsizetype b = std::min<qsizetype>(a + 1, ein - 1);
        const float anteil = static_cast<float>(t - a);
        for (int c = 0; c < kanaele; ++c) {
            const float wa = quelle(a, c);
            aus.Werte[static_cast<std::size_t>(i * kanaele + c)] =
                wa + (quelle(b, c) - wa) * anteil;
        }
    }
    return aus;
}

}  // namespace lindenhof
