// Fuzzing the reader of games as text. Whatever it is given, it returns games or a
// fault named by line or turn, never part of a text. Every game it returns is played
// again through the rules from its start, turn by turn, and must give the same
// positions; its stones must add up; written and read again it must come back alike.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "rules/nachspiel.h"
#include "rules/partietext.h"
#include "rules/tabellen.h"

namespace lindenhof::werkzeug {
namespace {

[[noreturn]] void Fehler(const char* was) {
    std::fprintf(stderr, "Partietext: %s\n", was);
    std::abort();
}

// A game that ends by a removal ends in phase 4 with nothing more owed: only its last
// position may.
void PruefeSteine(const TStellung& s, bool letzteEinerBeendeten) {
    int brett[3] = {0, 0, 0};
    for (int p = 1; p <= AnzahlFelder; ++p) {
        const std::int32_t w = s.Feld[static_cast<std::size_t>(p)];
        if (w < 0 || w > 2) Fehler("a point holds no stone of a player");
        ++brett[w];
    }
    for (int k = 1; k <= 2; ++k)
        if (s.Vorrat[k] > 12 || s.Steine[k] != brett[k] + s.Vorrat[k])
            Fehler("stones and stock do not add up");
    if (s.Spieler != 1 && s.Spieler != 2) Fehler("nobody to move");
    if (s.Phase < 1 || s.Phase > 4 || (s.AnzahlEntfernen > 0 && s.Phase != 4) ||
        (s.Phase == 4 && s.AnzahlEntfernen == 0 && !letzteEinerBeendeten))
        Fehler("a phase out of place");
}

void PruefePartie(const TPartie& p) {
    if (p.Stellungen.size() != p.Zuege.size() + 1) Fehler("positions and turns do not match");
    for (std::size_t i = 0; i < p.Stellungen.size(); ++i)
        PruefeSteine(p.Stellungen[i], p.Beendet && i + 1 == p.Stellungen.size());
    TNachspiel spiel(p.Stellungen.front());
    for (std::size_t i = 0; i < p.Zuege.size(); ++i) {
        if (p.Zuege[i].Spieler != spiel.AmZug()) Fehler("a turn of the wrong player");
        if (!spiel.Zug(p.Zuege[i])) Fehler("a turn the rules refuse");
        if (!GleicheStellung(spiel.Verlauf().Stellungen()[i + 1], p.Stellungen[i + 1]))
            Fehler("a position other than the rules give");
    }
    if (spiel.Verlauf().Beendet() != p.Beendet) Fehler("the end differs");
    if (p.Beendet && p.Kopf.Ergebnis != (p.Zuege.back().Spieler == 1 ? "1-0" : "0-1"))
        Fehler("a result against the end");
}

void PruefeRundreise(const TPartienLesung& l) {
    std::string text;
    for (const TPartie& p : l.Partien) text += (text.empty() ? "" : "\n") + SchreibePartie(p);
    const TPartienLesung wieder = LiesPartien(text, Deutsch());
    if (!wieder.Gelesen()) {
        std::fprintf(stderr, "%s\n%s\n", wieder.Fehler.c_str(), text.c_str());
        Fehler("what was written is not read");
    }
    if (wieder.Partien.size() != l.Partien.size()) Fehler("another number of games");
    for (std::size_t i = 0; i < l.Partien.size(); ++i) {
        const TPartie& a = l.Partien[i];
        const TPartie& b = wieder.Partien[i];
        if (!(a.Kopf == b.Kopf)) Fehler("the tags changed");
        if (a.Zuege.size() != b.Zuege.size() || a.Beendet != b.Beendet)
            Fehler("the course changed");
        for (std::size_t k = 0; k < a.Zuege.size(); ++k)
            if (a.Zuege[k].Text() != b.Zuege[k].Text() || a.Zuege[k].Spieler != b.Zuege[k].Spieler)
                Fehler("a turn changed");
        for (std::size_t k = 0; k < a.Stellungen.size(); ++k)
            if (!GleicheStellung(a.Stellungen[k], b.Stellungen[k])) Fehler("a position changed");
    }
    if (SchreibePartie(wieder.Partien.empty() ? TPartie{} : wieder.Partien.front()) !=
        SchreibePartie(l.Partien.empty() ? TPartie{} : l.Partien.front()))
        Fehler("written twice, the texts differ");
}

void PruefeFehler(const TPartienLesung& l) {
    if (!l.Partien.empty()) Fehler("games returned with a fault");
    const std::string_view f = l.Fehler;
    const bool zeile = f.starts_with("Zeile " + std::to_string(l.Zeile) + ": ");
    const bool zug = f.starts_with("Zug ") || f.starts_with("Partie ");
    if (l.Zeile == 0 || !(zeile || (zug && f.ends_with(" ist hier nicht möglich"))))
        Fehler("a fault not named by line or turn");
}

}  // namespace
}  // namespace lindenhof::werkzeug

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace lindenhof;
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const TPartienLesung l = LiesPartien(text, Deutsch());
    if (!l.Gelesen()) {
        werkzeug::PruefeFehler(l);
        return 0;
    }
    for (const TPartie& p : l.Partien) werkzeug::PruefePartie(p);
    werkzeug::PruefeRundreise(l);
    return 0;
}
