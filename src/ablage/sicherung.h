// The running tournament kept on disk: after every turn it is written, as the record a
// tournament file holds followed by the course of the running game, to the user's data
// folder. Only the player's own choice to end removes it (Beenden, closing the window,
// "Nein" to the next game or to going on); any other end keeps it, and the next start
// offers it.
//
// Every running copy of the program keeps its own file, guarded by a lock file while
// it runs: a copy never offers, overwrites or removes the tournament of a copy that is
// still running, and the file of a copy that died is offered to the next start, also
// where its lock cannot be cleared. Only regular files are read.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

#include "rules/daten.h"

class QLockFile;

namespace lindenhof {

class TSicherung {
public:
    // ordnerPfad: where the kept files lie (the program's data folder by default).
    explicit TSicherung(QString ordnerPfad = StandardOrdner());
    ~TSicherung();

    static QString StandardOrdner();

    // A kept file whose copy no longer runs and that the player has not declined: its
    // content (record and course), or nothing. The file is then held for this copy
    // until Annehmen or Ablehnen. Call once, at start.
    std::optional<QByteArray> Verwaist();
    // Goes on with the file offered: it becomes this copy's own.
    void Annehmen();
    // The player does not want it: it is removed, or where that fails, never offered again.
    void Ablehnen();
    // The player does not answer now: the file stays as it is, for the next start.
    void Zurueckstellen();

    // Writes this copy's file; false when it could not be written (the old one stays).
    bool Schreibe(const QByteArray& inhalt);
    // Removes this copy's file: the player ended the program.
    void Entferne();
    // Lets the file go without removing it: it will be offered at the next start.
    void Freigeben();

    // The analysis of the running game, in a file beside the kept one that comes and
    // goes with it. It is written only where the disk keeps ample room for the
    // tournament itself; a missing or damaged one only costs the analysis its time.
    bool SchreibeAnalyse(const QByteArray& inhalt);
    // That of this copy's file: after Annehmen, the one kept with the tournament taken.
    std::optional<QByteArray> LiesAnalyse() const;

    // This copy's file (empty before it has one).
    QString Pfad() const { return pfad; }

private:
    bool NimmFreienPlatz();
    void HoleSperreNach();
    QString PlatzPfad(int nr) const;

    QString ordner;
    QString pfad;
    std::unique_ptr<QLockFile> sperre;
    std::optional<QString> angeboten;
    std::unique_ptr<QLockFile> angebotSperre;
    QString angebotFingerabdruck;  // of the file offered, as it was read
};

}  // namespace lindenhof
