#include "meister/profil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

namespace lindenhof::meister {

Profil Profil::Stufe(int stufe) {
    struct Zeile {
        const char* name;
        int tiefe;
        int rauschen;
        bool gelernt;
    };
    // Whatever the depth, the root filter makes every level close a mill it can close
    // and block one the opponent would close with its next turn. Depth, noise and
    // evaluation are set so that neighbours on the ladder Schwer, 1 .. 10 stand at most
    // 139 Elo apart (400 games a pair at 60,000 nodes for the Meister; the help's table
    // "Wie stark ist der Computer?" has the figures). Noise costs more than it seems:
    // 5 hundredths at depth 6 cost about 65 Elo. Levels 1 to 5 weigh the position as
    // the Meister did before it learned its evaluation, levels 6 to 10 use the learned
    // one and lose by depth. At 60,000 nodes depth 10 adds little to depth 8; the full
    // Meister stands about 200 Elo above level 10, what the root filter costs it.
    static constexpr std::array<Zeile, AnzahlStufen> stufen{{
        {"Stufe1", 2, 120, false},
        {"Stufe2", 3, 150, false},
        {"Stufe3", 3, 0, false},
        {"Stufe4", 5, 5, false},
        {"Stufe5", 7, 0, false},
        {"Stufe6", 4, 10, true},
        {"Stufe7", 5, 0, true},
        {"Stufe8", 6, 0, true},
        {"Stufe9", 8, 0, true},
        {"Stufe10", 10, 0, true},
    }};
    const Zeile& z = stufen[static_cast<std::size_t>(std::clamp(stufe, 1, AnzahlStufen) - 1)];
    Profil p;
    p.name = z.name;
    p.tiefe = z.tiefe;
    p.rauschen = z.rauschen;
    p.gelernt = z.gelernt;
    p.oeffnenVoll = z.gelernt;
    p.menschlich = true;
    p.greiftZu = !z.gelernt;
    return p;
}

std::optional<Profil> Profil::Nach(std::string_view name) {
    // "Stufe6/t5/r20": a profile with another depth (t) or noise (r), for tuning the ladder.
    if (const std::size_t strich = name.find('/'); strich != std::string_view::npos) {
        std::optional<Profil> p = Nach(name.substr(0, strich));
        std::string_view rest = name.substr(strich);
        while (p && !rest.empty()) {
            const std::size_t naechster = rest.find('/', 1);
            const std::string_view teil = rest.substr(
                1, naechster == std::string_view::npos ? std::string_view::npos : naechster - 1);
            int zahl = 0;
            const auto [ende, fehler] =
                std::from_chars(teil.data() + std::min<std::size_t>(1, teil.size()),
                                teil.data() + teil.size(), zahl);
            if (teil.size() < 2 || fehler != std::errc{} || ende != teil.data() + teil.size() ||
                zahl < 0)
                p.reset();
            else if (teil[0] == 't')
                p->tiefe = std::clamp(zahl, 1, MaxTiefeProfil);
            else if (teil[0] == 'r')
                p->rauschen = zahl;
            else
                p.reset();
            rest =
                naechster == std::string_view::npos ? std::string_view{} : rest.substr(naechster);
        }
        return p;
    }
    // "Referenz+LQ", "Voll-O": a profile with single parts switched on or off (L running
    // mills, Q quiescence, W repetition, T two-entry table, Z time use, G the learned
    // evaluation, O mills opened searched in full, M the levels' root filter).
    if (const std::size_t zeichen = name.find_first_of("+-"); zeichen != std::string_view::npos) {
        std::optional<Profil> p = Nach(name.substr(0, zeichen));
        bool an = true;
        for (char c : name.substr(zeichen)) {
            if (!p) break;
            bool* schalter = c == 'L'   ? &p->laufendeMuehlen
                             : c == 'Q' ? &p->ruhesuche
                             : c == 'W' ? &p->wiederholungMeiden
                             : c == 'T' ? &p->zweiEintraege
                             : c == 'Z' ? &p->zeitVoll
                             : c == 'G' ? &p->gelernt
                             : c == 'O' ? &p->oeffnenVoll
                             : c == 'M' ? &p->menschlich
                                        : nullptr;
            if (c == '+' || c == '-')
                an = c == '+';
            else if (schalter != nullptr)
                *schalter = an;
            else
                p.reset();
        }
        return p;
    }
    if (name == "Voll") return Voll();
    if (name == "Referenz") return Referenz();
    for (int i = 1; i <= AnzahlStufen; ++i)
        if (name == "Stufe" + std::to_string(i)) return Stufe(i);
    return std::nullopt;
}

}  // namespace lindenhof::meister
