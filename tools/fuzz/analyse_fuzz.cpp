// Fuzzing the running game's analysis kept beside the tournament. The file ends in a
// checksum that random bytes never match, so the target writes the right sum over what
// the fuzzer made of the bytes before it; the decoder itself then decides. What it
// accepts must be positions of sane stones and turns of real points, written back to
// the same bytes (an old version's file in the new version), and an analysis given it as what it
// knows of a game must take only what fits that game.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "analyse/analysedatei.h"
#include "stellung/zuege.h"

namespace lindenhof::werkzeug {
namespace {

[[noreturn]] void Fehler(const char* was) {
    std::fprintf(stderr, "Analyse angenommen, aber %s\n", was);
    std::abort();
}

void SetzeSumme(std::vector<std::uint8_t>& b) {
    if (b.size() < 4) return;
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i + 4 < b.size(); ++i) h = (h ^ b[i]) * 16777619u;
    for (int i = 0; i < 4; ++i) b[b.size() - 4 + i] = static_cast<std::uint8_t>(h >> (8 * i));
}

}  // namespace
}  // namespace lindenhof::werkzeug

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace lindenhof;
    std::vector<std::uint8_t> b(daten, daten + groesse);
    werkzeug::SetzeSumme(b);
    const auto gelesen = analyse::DekodiereAnalyse(b);
    if (!gelesen) return 0;
    if (gelesen->size() > analyse::HoechstensBekannte) werkzeug::Fehler("too many positions");
    for (const analyse::Bekannt& k : *gelesen) {
        const auto& s = k.stellung;
        if ((s.Brett[0] & s.Brett[1]) != 0) werkzeug::Fehler("two stones on a point");
        for (int i = 0; i < 2; ++i)
            if (s.Vorrat[i] > s.Steine[i] || s.Steine[i] > 12)
                werkzeug::Fehler("stones out of range");
        if (s.AmZug > 1 || s.Entfernen > 3) werkzeug::Fehler("player or removals out of range");
        if (s.Schluessel != meister::BerechneSchluessel(s)) werkzeug::Fehler("a wrong key");
        if (k.bester.von > 32 || k.bester.nach > 32 || k.bester.anzahlWeg > 3)
            werkzeug::Fehler("a turn off the board");
    }
    // A file of the old version is written back in the new one.
    if (b[4] != 1 && analyse::KodiereAnalyse(*gelesen) != b)
        werkzeug::Fehler("not written back the same");

    // The first position the file knows, as a game of one turn from there.
    const meister::Stellung& anfang = gelesen->empty()
                                          ? meister::BaueStellung(0, 0, 12, 12, 12, 12, 1)
                                          : gelesen->front().stellung;
    const auto zuege = meister::Zuege(anfang);
    std::vector<TStellung> kurs{meister::AlsTStellung(anfang)};
    std::vector<TZugInfo> liste;
    if (!zuege.empty() && !meister::Verloren(anfang)) {
        const meister::Zug z = zuege.front();
        kurs.push_back(meister::AlsTStellung(meister::Ausfuehren(anfang, z)));
        liste.push_back(TZugInfo{anfang.Spieler(), z.von, z.nach, false, {}});
    }
    analyse::Analyse a(kurs, liste, nullptr, 200);
    a.Vorwissen(*gelesen);
    if (a.Ergebnisse().size() > liste.size()) werkzeug::Fehler("more turns than the game has");
    return 0;
}
