/*
 * Each read adds the unread samples of every started sound into a float buffer, converts that sum
 * to the output's sample format and drops the sounds that are used up. Position, lead-in and
 * silence count all advance by what is read, not by a clock. Nothing here locks, so Mische and
 * read must not run at the same time; TKlangPuls adds a sound to an open stream under its server
 * connection's lock.
 */
#include "klang/klang_strom.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace lindenhof {

TKlangStrom::TKlangStrom(const TKlangFormat& format, qint64 schluss, qint64 vorlauf,
                         QObject* parent)
    : QIODevice(parent), format_(format), schluss_(schluss), vorlauf_(vorlauf) {}

void TKlangStrom::Mische(Werte werte) {
    if (!werte || werte->empty()) return;
    stimmen_.push_back({std::move(werte), 0});
    // A new sound restarts the count of silence and arms Verklungen again.
    stille_ = 0;
    gemeldet_ = false;
}

qint64 TKlangStrom::RestFrames() const {
    if (stimmen_.empty() || format_.Kanaele <= 0) return 0;
    std::size_t rest = 0;
    for (const TStimme& s : stimmen_) rest = std::max(rest, s.Daten->size() - s.Stelle);
    // Rounded up, so a last partial frame still counts: 5 samples left in stereo make 3 frames.
    return vorlauf_ + (static_cast<qint64>(rest) + format_.Kanaele - 1) / format_.Kanaele;
}

// Endless: a read always gets all it asks for.
qint64 TKlangStrom::bytesAvailable() const {
    return QIODevice::bytesAvailable() + 16 * qint64(format_.BytesJeFrame()) * 1024;
}

qint64 TKlangStrom::writeData(const char*, qint64) {
    return -1;
}

qint64 TKlangStrom::readData(char* data, qint64 maxlen) {
    const int kanaele = format_.Kanaele;
    const int frameBytes = format_.BytesJeFrame();
    if (kanaele <= 0 || frameBytes <= 0) return -1;
    const qint64 frames = maxlen / frameBytes;
    // Less than one whole frame was asked for; nothing is consumed.
    if (frames == 0) return 0;
    const auto werte = static_cast<std::size_t>(frames * kanaele);
    summe_.assign(werte, 0.0f);
    const qint64 still = std::min(vorlauf_, frames);
    vorlauf_ -= still;
    // While the lead-in fills the whole read, anfang equals werte, so every n below is 0 and no
    // sound moves on.
    const auto anfang = static_cast<std::size_t>(still * kanaele);
    // The end of the last sound that ended within this read, in frames from its start.
    qint64 letztesEnde = 0;
    for (TStimme& s : stimmen_) {
        const std::size_t n = std::min(werte - anfang, s.Daten->size() - s.Stelle);
        const float* q = s.Daten->data() + s.Stelle;
        for (std::size_t i = 0; i < n; ++i) summe_[anfang + i] += q[i];
        s.Stelle += n;
        if (s.Stelle >= s.Daten->size())
            letztesEnde = std::max<qint64>(letztesEnde, static_cast<qint64>(anfang + n) / kanaele);
    }
    const bool vorher = !stimmen_.empty();
    std::erase_if(stimmen_, [](const TStimme& s) { return s.Stelle >= s.Daten->size(); });
    if (!stimmen_.empty())
        stille_ = 0;
    else
        stille_ += vorher ? frames - letztesEnde : frames;
    // The data is complete before Verklungen runs any directly connected slot.
    Schreibe(data, frames);
    if (!gemeldet_ && stille_ >= schluss_) {
        gemeldet_ = true;
        emit Verklungen();
    }
    return frames * frameBytes;
}

// The mix in the output's sample format, clipped to full scale.
void TKlangStrom::Schreibe(char* ziel, qint64 frames) const {
    const auto n = static_cast<std::size_t>(frames * format_.Kanaele);
    for (std::size_t i = 0; i < n; ++i) {
        // Unclipped, 0.8 + 0.7 = 1.5 would become 49151, beyond what 16 bits hold.
        const float w = std::clamp(summe_[i], -1.0f, 1.0f);
        switch (format_.Probe) {
            case TKlangFormat::UInt8:
                // Unsigned samples rest at 128, so -1 gives 1 and 1 gives 255.
                ziel[i] = static_cast<char>(static_cast<std::uint8_t>(std::lround(128 + w * 127)));
                break;
            case TKlangFormat::Int16: {
                const auto s = static_cast<std::int16_t>(std::lround(w * 32767));
                std::memcpy(ziel + 2 * i, &s, 2);
                break;
            }
            case TKlangFormat::Int32: {
                // In double, since a float would round 2147483647 up to 2147483648, which
                // overflows.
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
