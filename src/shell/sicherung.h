// The running tournament kept on disk: after every turn it is written, as the record a
// tournament file holds, to the user's data folder, and a normal end of the program
// removes it. A file still there at the next start means the program did not end
// normally; the game can then go on where it stood after the last complete turn.
#pragma once

#include <QString>
#include <functional>

#include "rules/daten.h"

namespace lindenhof {

class TSicherung {
public:
    explicit TSicherung(QString pfad) : pfad_(std::move(pfad)) {}

    // "laufendes-turnier.sav" in the user's data folder of the program.
    static QString StandardPfad();

    // Written beside the target and renamed over it, so the file is always whole.
    bool Schreibe(const TTurnier& t) const;
    bool Vorhanden() const;
    // The record into the data when the file is there and complete; else false and
    // the data stay as they were.
    bool LadeIn(TDaten& d) const;
    void Entferne() const;

    const QString& Pfad() const { return pfad_; }

private:
    QString pfad_;
};

// SIGTERM and SIGINT end the program as "Beenden" does: the handler only wakes the
// event loop, which then calls beenden.
void BeendeBeiSignal(std::function<void()> beenden);

}  // namespace lindenhof
