#include "meister/zeitplan.h"

#include <algorithm>

#include "meister/bewertung.h"

namespace lindenhof::meister {

Zeitplan::Zeitplan(const Grenzen& g, bool vollAusnutzen, const std::atomic<bool>& abbruch,
                   Uhr::time_point beginn)
    : stopp(&abbruch),
      start(beginn),
      zeit(g.millisekunden),
      knotenGrenze(g.knoten),
      mitZeit(g.millisekunden > 0),
      zeitVoll(vollAusnutzen) {
    // The last iteration is cut off a little before the limit, so the answer is there
    // in time.
    const int reserve = zeitVoll ? std::min(20, g.millisekunden / 20) : 0;
    ende = start + std::chrono::milliseconds(g.millisekunden - reserve);
}

bool Zeitplan::NaechsteTiefe(int tiefe, std::uint32_t bester, int wert, Uhr::time_point jetzt) {
    // Unsettled: the best turn changed or its value fell.
    const bool unruhig =
        tiefe > 1 && (bester != vorigerBester || wert < vorigerWert - SteinWert / 4);
    vorigerBester = bester;
    vorigerWert = wert;
    if (!mitZeit || knotenGrenze != 0) return true;
    const auto verbraucht = jetzt - start;
    if (!zeitVoll) return verbraucht * 2 <= zeit;
    // The next iteration takes a few times the last one; more of the time is spent when
    // the search is unsettled.
    return verbraucht * 10 <= zeit * (unruhig ? 7 : 5);
}

}  // namespace lindenhof::meister
