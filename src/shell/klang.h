// The program's sounds: short wave files played without waiting, looked up by bare
// name each time they sound (current directory first, then the data folder). A
// missing or unreadable file stays silent.
#pragma once

#include <QObject>
#include <QString>

namespace lindenhof {

class TKlang : public QObject {
    Q_OBJECT
public:
    explicit TKlang(QObject* parent = nullptr);

    // Starts the sound of the file and returns at once.
    void Spiele(const QString& datei);

    // Whether the system has any audio output device.
    static bool HatAudioAusgabe();
};

}  // namespace lindenhof
