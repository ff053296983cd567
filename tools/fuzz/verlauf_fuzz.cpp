// Fuzzing the kept tournament: the record, then the game's course. The course ends in a
// checksum that random bytes never match, so the target writes the right sum over what
// the fuzzer made of the bytes before it; the decoder itself then decides. The kept file
// as a whole is read the same way, with the sum over record and course put in. A course it
// accepts must hold only positions the record could hold and turns of sane points, and
// the game played on from it, taking turns back into it, keeps its invariants.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "rules/turnierdatei.h"
#include "rules/verlaufdatei.h"
#include "spielen.h"

namespace lindenhof::werkzeug {
namespace {

[[noreturn]] void Fehler(const char* was) {
    std::fprintf(stderr, "Verlauf angenommen, aber %s\n", was);
    std::abort();
}

// The course's checksum (FNV-1a over everything before it), written as the game does.
void SetzeSumme(std::vector<std::uint8_t>& kurs) {
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i + 4 < kurs.size(); ++i) h = (h ^ kurs[i]) * 16777619u;
    for (int i = 0; i < 4; ++i) kurs[kurs.size() - 4 + i] = static_cast<std::uint8_t>(h >> (8 * i));
}

void Pruefe(const TVerlaufDaten& v, const TTurnier& rahmen) {
    if (v.Stellungen.empty() || v.Stellungen.size() > 4096) Fehler("ohne Stellung oder zu lang");
    if (v.Zuege.size() + 1 != v.Stellungen.size()) Fehler("Zuege passen nicht zu Stellungen");
    for (const TStellung& st : v.Stellungen) {
        TTurnier t = rahmen;
        st.SchreibeIn(t);
        if (!DekodiereTurnier(KodiereTurnier(t))) Fehler("eine Stellung ist kein gueltiger Rekord");
        // The computer offers a draw when the run passes ten, and the run starts afresh.
        if (st.ZuegeOhneMuehle > 10) Fehler("mehr als zehn Zuege ohne Muehle");
    }
    for (const TZugInfo& z : v.Zuege) {
        if (z.Spieler != 1 && z.Spieler != 2) Fehler("ein Zug ohne Spieler");
        if (z.Von > 32 || z.Nach > 32 || z.Weg.size() > 3) Fehler("ein Zug ausserhalb des Bretts");
        for (std::uint8_t p : z.Weg)
            if (p < 1 || p > 32) Fehler("ein geschlagener Stein ausserhalb des Bretts");
        (void)z.Text();
    }
}

}  // namespace
}  // namespace lindenhof::werkzeug

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace lindenhof;
    const std::span<const std::uint8_t> bytes(daten, groesse);
    if (groesse >= 4) {
        std::vector<std::uint8_t> ganz(bytes.begin(), bytes.end());
        werkzeug::SetzeSumme(ganz);
        const std::optional<TSicherungDaten> g = DekodiereSicherung(ganz);
        if (g && g->Verlauf) werkzeug::Pruefe(*g->Verlauf, g->Turnier);
    }
    const std::optional<TTurnier> t = DekodiereTurnier(bytes);
    if (!t || groesse < TurnierGroesse + 4) return 0;
    std::vector<std::uint8_t> kurs(bytes.begin() + TurnierGroesse, bytes.end());
    werkzeug::SetzeSumme(kurs);
    const std::optional<TVerlaufDaten> v = DekodiereVerlauf(kurs, *t);
    if (!v) return 0;
    werkzeug::Pruefe(*v, *t);
    TDaten d;
    d.Turnier() = *t;
    d.ZuegeOhneMuehle = v->Stellungen.back().ZuegeOhneMuehle;
    werkzeug::Spiele(d, kurs, &*v);
    return 0;
}
