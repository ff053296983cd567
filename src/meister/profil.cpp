#include "meister/profil.h"

#include <algorithm>
#include <array>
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
    // evaluation are set so that neighbours on the ladder Schwer, 1 .. 7, full Meister
    // stand at most 150 Elo apart (400 games a pair at 60,000 nodes for the Meister;
    // the help's table "Wie stark ist der Computer?" has the figures). Noise costs more
    // than it seems: 5 hundredths at depth 6 cost about 65 Elo. Level 6 is the Meister
    // as it played before it learned its evaluation.
    static constexpr std::array<Zeile, AnzahlStufen> stufen{{
        {"Stufe1", 2, 120, false},
        {"Stufe2", 3, 150, false},
        {"Stufe3", 3, 0, false},
        {"Stufe4", 5, 5, false},
        {"Stufe5", 7, 0, false},
        {"Stufe6", MaxTiefeProfil, 0, false},
        {"Stufe7", 5, 0, true},
    }};
    const Zeile& z = stufen[static_cast<std::size_t>(std::clamp(stufe, 1, AnzahlStufen) - 1)];
    Profil p = z.tiefe == MaxTiefeProfil && !z.gelernt ? Referenz() : Profil{};
    p.name = z.name;
    p.tiefe = z.tiefe;
    p.rauschen = z.rauschen;
    p.gelernt = z.gelernt;
    p.oeffnenVoll = z.gelernt;
    p.menschlich = true;
    return p;
}

std::optional<Profil> Profil::Nach(std::string_view name) {
    // "Referenz+LQ": the reference with single parts of the full Meister switched on
    // (L running mills, Q quiescence, W repetition, T two-entry table, Z time use, G the
    // learned evaluation).
    if (const std::size_t plus = name.find('+'); plus != std::string_view::npos) {
        std::optional<Profil> p = Nach(name.substr(0, plus));
        if (!p) return p;
        for (char c : name.substr(plus + 1)) {
            switch (c) {
                case 'L':
                    p->laufendeMuehlen = true;
                    break;
                case 'Q':
                    p->ruhesuche = true;
                    break;
                case 'W':
                    p->wiederholungMeiden = true;
                    break;
                case 'T':
                    p->zweiEintraege = true;
                    break;
                case 'Z':
                    p->zeitVoll = true;
                    break;
                case 'G':
                    p->gelernt = true;
                    break;
                default:
                    return std::nullopt;
            }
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
