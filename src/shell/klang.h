// The program's sounds: short wave files played without waiting, looked up by bare
// name each time they sound (current directory first, then the data folder). A
// missing or unreadable file stays silent.
//
// All sounds go through one audio stream of our own that is opened by the first sound,
// mixes sounds that overlap, and is closed again after about a second of silence, so
// every sound plays to its end and the idle program holds no stream open.
#pragma once

#include <QAudioFormat>
#include <QHash>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class QAudioSink;

namespace lindenhof {

class TKlangStrom;

class TKlang : public QObject {
    Q_OBJECT
public:
    explicit TKlang(QObject* parent = nullptr);
    ~TKlang() override;

    // Starts the sound of the file and returns at once.
    void Spiele(const QString& datei);

    // Whether the system has any audio output device.
    static bool HatAudioAusgabe();

    // Whether the audio stream is open at the moment.
    bool StromOffen() const { return ausgabe_ != nullptr; }

private:
    using Werte = std::shared_ptr<const std::vector<float>>;

    bool Oeffne();
    void Schliesse();
    void Verklungen();
    Werte Lade(const QString& pfad);

    QAudioSink* ausgabe_ = nullptr;
    TKlangStrom* strom_ = nullptr;
    QAudioFormat format_;
    // The files read so far, by path, in format_; an empty entry for an unreadable file.
    QHash<QString, Werte> geladen_;
};

}  // namespace lindenhof
