// The player's kept games ("Meine Partien"): every finished game in a file of its own,
// as text (rules/partietext.h), in the folder partien/ of the data folder, with the
// analysis made of it beside it, and an index of one short line per game so that the
// list never reads the games. A damaged game costs only itself; a damaged or missing
// index is rebuilt from the games. At most a bound of games is kept (10,000 unless
// told otherwise), the oldest beyond it removed. Every file goes through the checked
// write path: when a write fails, the games kept before stay as they were, and the
// caller learns of it.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/partietext.h"

namespace lindenhof {

inline constexpr std::size_t HoechstensPartien = 10000;

// What the list shows of a kept game. Nummer names it in the folder; a newer game has
// a higher number.
struct TPartieEintrag {
    std::uint32_t Nummer = 0;
    std::string Datum, Spieler1, Spieler2, Gegner, Staerke, Ergebnis;
    std::uint32_t Zuege = 0;
    bool MitAnalyse = false;
    friend bool operator==(const TPartieEintrag&, const TPartieEintrag&) = default;
};

struct TGespeichertePartie {
    TPartie Partie;
    QByteArray Analyse;  // as analyse/analysedatei.h encodes it; empty when none was made
};

class TPartienArchiv {
public:
    explicit TPartienArchiv(QString ordner = StandardOrdner(),
                            std::size_t hoechstens = HoechstensPartien);

    static QString StandardOrdner();  // partien/ in the program's data folder

    // Keeps a finished game and its analysis; its number, or nothing when a write
    // failed (the folder is then as it was).
    std::optional<std::uint32_t> Fuege(const TPartie& partie, const QByteArray& analyse = {});
    // The kept games, newest first.
    const std::vector<TPartieEintrag>& Liste();
    // A kept game, or nothing when it is gone or damaged.
    std::optional<TGespeichertePartie> Lies(std::uint32_t nummer) const;
    // Forgets a game; false when the index could not be written (nothing changed).
    bool Loesche(std::uint32_t nummer);

private:
    QString Pfad(std::uint32_t nummer, const char* endung) const;
    void Lade();
    bool SchreibeIndex(const std::vector<TPartieEintrag>& eintraege) const;
    std::optional<TPartieEintrag> EintragAusDatei(std::uint32_t nummer) const;
    void Entferne(std::uint32_t nummer) const;

    QString ordner;
    std::size_t hoechstens;
    bool geladen = false;
    std::vector<TPartieEintrag> eintraege;  // newest first
};

// The index line of a game, and back (nothing when the line is no entry).
std::string IndexZeile(const TPartieEintrag& e);
std::optional<TPartieEintrag> LiesIndexZeile(std::string_view zeile);

}  // namespace lindenhof
