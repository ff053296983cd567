// The program's sounds: short wave files played without waiting, looked up by bare
// name each time they sound (current directory first, then the data folder) and read
// when first played. A missing or unreadable file stays silent.
//
// Each sound goes to the sound server on a stream of its own (TKlangPuls), which is
// drained before it is closed, so every sound plays whole and in its place however far
// ahead the output renders, overlapping sounds are mixed by the server, and once the
// sounds are over the program holds no stream open.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "klang/klang_format.h"

namespace lindenhof {

class TKlangPuls;

class TKlang : public QObject {
    Q_OBJECT
public:
    explicit TKlang(QObject* parent = nullptr);
    ~TKlang() override;

    // Starts the sound of the file and returns at once.
    void Spiele(const QString& datei);

    // Connects to the sound server now rather than with the first sound; false when
    // there is none or it has no output. Spiele connects by itself.
    bool Verbinde();

    // Whether the audio stream is open at the moment.
    bool StromOffen() const;

private:
    using Werte = std::shared_ptr<const std::vector<float>>;

    Werte Lade(const QString& pfad);

    std::unique_ptr<TKlangPuls> ausgabe;
    TKlangFormat format;
    // The files read so far, by path, in format; an empty entry for an unreadable file.
    QHash<QString, Werte> geladen;
};

}  // namespace lindenhof
