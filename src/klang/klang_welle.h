// The program's wave files read without any audio library: PCM of 8, 16, 24 or 32 bits
// and 32-bit float, any rate and channel count, as floats of full scale 1.0; and their
// conversion to the rate and channel count of an output stream.
#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

namespace lindenhof {

// A decoded sound: interleaved samples, Kanaele of them a frame.
struct TKlangDaten {
    int Rate = 0;
    int Kanaele = 0;
    std::vector<float> Werte;

    qsizetype Frames() const { return Kanaele > 0 ? qsizetype(Werte.size()) / Kanaele : 0; }
};

// The longest sound the program plays; a longer file plays its first seconds.
inline constexpr int HoechstensSekunden = 10;

// The sound of a RIFF/WAVE file's bytes; nothing for a file it cannot read. A data
// chunk cut short by the end of the file yields the frames that are there. Every
// value lies within full scale (-1 to 1).
std::optional<TKlangDaten> LiesWelle(const QByteArray& datei);

// The sound at another rate (linear interpolation) and channel count (mono goes to
// every channel, several to one are averaged, otherwise channel i takes the source's
// channel i, or its last one).
TKlangDaten Wandle(const TKlangDaten& klang, int rate, int kanaele);

}  // namespace lindenhof
