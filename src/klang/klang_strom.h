// The sample data an audio output reads the program's sounds from: every sound that is
// started joins the mix at the next read, overlapping ones are added up, and between
// and after them the stream runs on in silence, in the output's sample format. A
// stream that plays one sound reads up to RestFrames and stops there; Verklungen
// counts the silence handed out, which an output that reads ahead has not yet played.
#pragma once

#include <QIODevice>
#include <memory>
#include <vector>

#include "klang/klang_format.h"

namespace lindenhof {

class TKlangStrom : public QIODevice {
    Q_OBJECT
public:
    // A sound ready for this stream: interleaved floats of full scale 1.0 in the
    // stream's rate and channel count.
    using Werte = std::shared_ptr<const std::vector<float>>;

    // ausgabeFormat: the output's format (unsigned 8, signed 16 or 32 bits, or float);
    // schlussFrames: the frames of silence after the last sound that make it Verklungen;
    // vorlaufFrames: the frames of silence the stream begins with, before any sound.
    TKlangStrom(const TKlangFormat& ausgabeFormat, qint64 schlussFrames, qint64 vorlaufFrames = 0,
                QObject* parent = nullptr);

    // Adds the sound to the mix; it starts at the first frame of the next read (or
    // when the silence the stream begins with is over).
    void Mische(Werte werte);

    // Whether a sound is still being mixed.
    bool Klingt() const { return !stimmen.empty(); }

    // Frames of silence handed out since the last sound ended (0 while one sounds).
    qint64 StilleFrames() const { return stille; }

    // The frames still to read up to the end of the last sound, the silence the stream
    // begins with included; 0 once every sound has been read.
    qint64 RestFrames() const;

    const TKlangFormat& Format() const { return format; }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

signals:
    // The silence after the last sound has reached the frames given as schlussFrames. Said
    // once after each sound.
    void Verklungen();

protected:
    qint64 readData(char* data, qint64 maxlen) override;
    qint64 writeData(const char* data, qint64 len) override;

private:
    struct TStimme {
        Werte Daten;
        std::size_t Stelle = 0;
    };

    void Schreibe(char* ziel, qint64 frames) const;

    TKlangFormat format;
    qint64 schluss;
    qint64 vorlauf;
    std::vector<TStimme> stimmen;
    std::vector<float> summe;
    qint64 stille = 0;
    bool gemeldet = true;  // nothing to report before the first sound
};

}  // namespace lindenhof
