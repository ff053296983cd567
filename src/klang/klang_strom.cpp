/*
 * Mixes the started sounds into one run of samples, read through QIODevice. Mische queues a sound;
 * readData adds the next stretch of each queued sound into summe, drops the finished ones and has
 * Schreibe convert the sum. Nothing here locks, so the caller must keep Mische, RestFrames and
 * reads from overlapping.
 */
#include "klang/klang_strom.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace lindenhof {

TKlangStrom::TKlangStrom(const TKlangFormat& ausgabeFormat, qint64 schlussFrames,
                         qint64 vorlaufFrames, QObject* parent)
    : QIODevice(parent), format(ausgabeFormat), schluss(schlussFrames), vorlauf(vorlaufFrames) {}

void TKlangStrom::Mische(Werte werte) {
    if (!werte || werte->empty()) return;
    stimmen.push_back({std::move(werte), 0});
    stille = 0;
    gemeldet = false;
}

qint64 TKlangStrom::RestFrames() const {
    if (stimmen.empty() || format.Kanaele <= 0) return 0;
    std::size_t rest = 0;
    for (const TStimme& s : stimmen) rest = std::max(rest, s.Daten->size() - s.Stelle);
    // Rounded up so that a last incomplete frame still counts: with 2 channels, 5 values left and
    // a lead of 1440 frames the result is 1440 + 3.
    return vorlauf + (static_cast<qint64>(rest) + format.Kanaele - 1) / format.Kanaele;
}

// Endless: a read always gets all it asks for.
qint64 TKlangStrom::bytesAvailable() const {
    return QIODevice::bytesAvailable() + 16 * qint64(format.BytesJeFrame()) * 1024;
}

qint64 TKlangStrom::writeData(const char*, qint64) {
    return -1;
}

qint64 TKlangStrom::readData(char* data, qint64 maxlen) {
    const int kanaele = format.Kanaele;
    const int frameBytes = format.BytesJeFrame();
    if (kanaele <= 0 || frameBytes <= 0) return -1;
    const qint64 frames = maxlen / frameBytes;
    if (frames == 0) return 0;
    const auto werte = static_cast<std::size_t>(frames * kanaele);
    summe.assign(werte, 0.0f);
    const qint64 still = std::min(vorlauf, frames);
    // A lead longer than the read fills it whole: with 1440 frames of lead and a read of 1024, no
    // sound advances and 416 frames are left for the next read.
    vorlauf -= still;
    const auto anfang = static_cast<std::size_t>(still * kanaele);
    // The end of the last sound that ended within this read, in frames from its start.
    qint64 letztesEnde = 0;
    for (TStimme& s : stimmen) {
        const std::size_t n = std::min(werte - anfang, s.Daten->size() - s.Stelle);
        const float* q = s.Daten->data() + s.Stelle;
        for (std::size_t i = 0; i < n; ++i) summe[anfang + i] += q[i];
        s.Stelle += n;
        if (s.Stelle >= s.Daten->size())
            letztesEnde = std::max<qint64>(letztesEnde, static_cast<qint64>(anfang + n) / kanaele);
    }
    // Taken before the finished sounds are erased. If the last one ended at frame 60 of a read of
    // 100, only the 40 frames after it count as silence.
    const bool vorher = !stimmen.empty();
    std::erase_if(stimmen, [](const TStimme& s) { return s.Stelle >= s.Daten->size(); });
    if (!stimmen.empty())
        stille = 0;
    else
        stille += vorher ? frames - letztesEnde : frames;
    Schreibe(data, frames);
    if (!gemeldet && stille >= schluss) {
        // Set before the signal, so that a directly connected slot that calls Mische can arm it
        // again.
        gemeldet = true;
        emit Verklungen();
    }
    return frames * frameBytes;
}

// The mix in the output's sample format, clipped to full scale.
void TKlangStrom::Schreibe(char* ziel, qint64 frames) const {
    const auto n = static_cast<std::size_t>(frames * format.Kanaele);
    for (std::size_t i = 0; i < n; ++i) {
        const float w = std::clamp(summe[i], -1.0f, 1.0f);
        switch (format.Probe) {
            case TKlangFormat::UInt8:
                // Silence is 128 here; -1 becomes 1 and 1 becomes 255.
                ziel[i] = static_cast<char>(static_cast<std::uint8_t>(std::lround(128 + w * 127)));
                break;
            case TKlangFormat::Int16: {
                const auto s = static_cast<std::int16_t>(std::lround(w * 32767));
                std::memcpy(ziel + 2 * i, &s, 2);
                break;
            }
            case TKlangFormat::Int32: {
                // In double because a float rounds 2147483647 up to 2147483648, which no longer
                // fits at full scale.
                const auto s = static_cast<std::int32_t>(std::llround(double(w) * 2147483647.0));
                std::memcpy(ziel + 4 * i, &s, 4);
                break;
            }
            case TKlangFormat::Float:
                std::memcpy(ziel + 4 * i, &w, 4);
                break;
            default:
                break;
        }
    }
}

}  // namespace lindenhof
