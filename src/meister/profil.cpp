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
        bool greiftZu;
    };
    // No level overlooks a mill (the root filter); levels 1 to 5 grab every mill at
    // once, from level 6 on a mill is put off where every answer leaves one to close.
    // Depth, noise, evaluation and filter are set so that neighbours on the ladder
    // Schwer, 1 .. 10, full Meister stand at most 150 Elo apart (400 games a pair at
    // 60,000 nodes for the Meister; the help's table "Wie stark ist der Computer?" has
    // the figures). Levels 1 to 6 weigh the position as the Meister did before it
    // learned its evaluation, levels 7 to 10 use the learned one and lose by depth. The
    // learned evaluation makes one more step of depth worth much: at depth 3 it stands
    // about 170 Elo below depth 4, so the older evaluation at depth 8 bridges level 5
    // and depth 4. Noise costs little there: 30 hundredths at depth 4 cost about 25 Elo.
    static constexpr std::array<Zeile, AnzahlStufen> stufen{{
        {"Stufe1", 2, 120, false, true},
        {"Stufe2", 3, 150, false, true},
        {"Stufe3", 3, 0, false, true},
        {"Stufe4", 5, 5, false, true},
        {"Stufe5", 7, 0, false, true},
        {"Stufe6", 8, 0, false, false},
        {"Stufe7", 4, 10, true, false},
        {"Stufe8", 5, 0, true, false},
        {"Stufe9", 6, 0, true, false},
        {"Stufe10", 8, 0, true, false},
    }};
    const Zeile& z = stufen[static_cast<std::size_t>(std::clamp(stufe, 1, AnzahlStufen) - 1)];
    Profil p;
    p.name = z.name;
    p.tiefe = z.tiefe;
    p.rauschen = z.rauschen;
    p.gelernt = z.gelernt;
    p.oeffnenVoll = z.gelernt;
    p.menschlich = true;
    p.greiftZu = z.greiftZu;
    p.endspiele = false;  // the ladder was measured without them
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
    // evaluation, O mills opened searched in full, M the levels' root filter, A its form that grabs
    // every mill, E the solved endings).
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
                             : c == 'A' ? &p->greiftZu
                             : c == 'E' ? &p->endspiele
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
