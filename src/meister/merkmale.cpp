/*
 * Reduces a position to the row of numbers that the learned evaluation weighs. Tables built at
 * compile time sort the points into kinds. BerechneMerkmale runs Betrachte once for each player
 * and stores mostly differences in the slots named by Merkmal, while AbschnittVon separately picks
 * the stage. Slots and stages serve as indices into the weights, so reordering either enum means
 * reordering the table too.
 */
#include "meister/merkmale.h"

#include <algorithm>

namespace lindenhof::meister {
namespace {

// What makes a point's kind: neighbours, mills through it, and the neighbour counts of
// its neighbours in falling order, as one number.
constexpr int Kennung(int p) {
    std::array<int, 4> grade{};
    int n = 0;
    for (Maske m = NachbarMasken[static_cast<std::size_t>(p)]; m != 0; m &= m - 1)
        grade[static_cast<std::size_t>(n++)] =
            Anzahl(NachbarMasken[static_cast<std::size_t>(ErstesFeld(m))]);
    std::sort(grade.begin(), grade.end(), [](int a, int b) { return a > b; });
    // Unused slots hold 0 and sort to the end, so the order in which neighbours are met does not
    // matter. Two neighbours with counts 4 and 3 and two mills give 22, then 224300.
    int k = n * 10 + MuehlenDurchFeld[static_cast<std::size_t>(p)].Anzahl;
    for (int g : grade) k = k * 10 + g;
    return k;
}

// The kinds numbered in the order their first point comes.
constexpr std::array<std::uint8_t, 33> Klassen = [] {
    std::array<std::uint8_t, 33> t{};
    std::array<int, 33> gesehen{};
    int anzahl = 0;
    for (int p = 1; p <= AnzahlFelder; ++p) {
        const int k = Kennung(p);
        int i = 0;
        while (i < anzahl && gesehen[static_cast<std::size_t>(i)] != k) ++i;
        if (i == anzahl) gesehen[static_cast<std::size_t>(anzahl++)] = k;
        t[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(i);
    }
    return t;
}();

// Kinds index the eight masks below and the slots MKlasse0 to MKlasse7, so a ninth kind would run
// past both.
static_assert(*std::max_element(Klassen.begin() + 1, Klassen.end()) == 7, "eight kinds of points");

// The points of each kind as masks.
constexpr std::array<Maske, 8> KlassenMasken = [] {
    std::array<Maske, 8> t{};
    for (int p = 1; p <= AnzahlFelder; ++p) t[Klassen[static_cast<std::size_t>(p)]] |= Bit(p);
    return t;
}();

// One player's raw counts; beweglich, blockiert and eng stay 0 for a jumping player, whom the
// lines do not bind.
struct Seite {
    int offeneZwei = 0, schliessbar = 0, beweglich = 0, blockiert = 0, geschlossen = 0,
        oeffenbar = 0, laufend = 0, doppel = 0, sicher = 0, einer = 0, eng = 0;
    Maske reicht = 0;  // empty points the player can occupy with its next turn
};

Seite Betrachte(const Stellung& s, std::size_t k) {
    Seite r;
    const Maske eigen = s.Brett[k], fremd = s.Brett[1 - k], leer = s.Leer();
    const int phase = s.PhaseVon(static_cast<int>(k));
    // Where the opponent can step to once everything is placed: a jumping opponent
    // reaches every point.
    const Maske fremdNahe = s.PhaseVon(static_cast<int>(1 - k)) == 3 ? AlleFelder : Umgebung(fremd);
    r.reicht = phase == 2 ? Umgebung(eigen) & leer : leer;
    for (Maske m : MuehlenMasken) {
        const Maske x = eigen & m;
        if ((fremd & m) != 0) continue;
        if (x == m) {
            ++r.geschlossen;
            const MuehlenArt art = ArtDerMuehle(m, eigen, leer, fremdNahe);
            // Relies on the order of MuehlenArt: a Laufend mill counts here and in laufend, a
            // Doppel mill here and in doppel but not in laufend.
            r.oeffenbar += art >= MuehlenArt::Oeffenbar;
            r.laufend += art == MuehlenArt::Laufend;
            r.doppel += art == MuehlenArt::Doppel;
            continue;
        }
        if (x == 0) continue;
        if ((x & (x - 1)) == 0) {
            ++r.einer;
            continue;
        }
        ++r.offeneZwei;
        const Maske luecke = m & leer;
        // A moving player needs a stone from outside the mill beside the gap, hence ~m: stepping
        // in with one of the mill's own two would only open another gap.
        const bool erreicht =
            phase != 2 ||
            (NachbarMasken[static_cast<std::size_t>(ErstesFeld(luecke))] & eigen & ~m) != 0;
        r.schliessbar += erreicht;
        if (erreicht && (fremdNahe & luecke) == 0) ++r.sicher;
    }
    if (phase != 3) {
        for (Maske m = eigen; m != 0; m &= m - 1) {
            const int frei = Anzahl(NachbarMasken[static_cast<std::size_t>(ErstesFeld(m))] & leer);
            r.beweglich += frei;
            r.blockiert += frei == 0;
        }
        r.eng = r.beweglich == 0 && s.Vorrat[k] <= 2;
    }
    return r;
}

}  // namespace

int KlasseVon(int feld) {
    return Klassen[static_cast<std::size_t>(feld)];
}

int AbschnittVon(const Stellung& s) {
    // Stocks of 4 and 3 give ASetzen, 3 and 3 or 1 and 0 give ASetzenSpaet; stone counts decide
    // only once both stocks are empty.
    if (s.Vorrat[0] > 3 || s.Vorrat[1] > 3) return ASetzen;
    if (s.Vorrat[0] != 0 || s.Vorrat[1] != 0) return ASetzenSpaet;
    if (s.Steine[0] <= 3 || s.Steine[1] <= 3) return ASpringen;
    return AZiehen;
}

Merkmale BerechneMerkmale(const Stellung& s) {
    const std::size_t k = s.AmZug, g = 1 - k;
    const Seite ich = Betrachte(s, k), er = Betrachte(s, g);
    Merkmale f{};
    auto setze = [&f](Merkmal m, int wert) { f[m] = static_cast<std::int16_t>(wert); };
    setze(MSteine, s.Steine[k] - s.Steine[g]);
    setze(MOffeneZwei, ich.offeneZwei - er.offeneZwei);
    setze(MSchliessbar, ich.schliessbar - er.schliessbar);
    setze(MBeweglich, ich.beweglich - er.beweglich);
    setze(MBlockiert, ich.blockiert - er.blockiert);
    setze(MGeschlossen, ich.geschlossen - er.geschlossen);
    setze(MOeffenbar, ich.oeffenbar - er.oeffenbar);
    setze(MLaufend, ich.laufend - er.laufend);
    setze(MDoppel, ich.doppel - er.doppel);
    setze(MSicher, ich.sicher - er.sicher);
    setze(MEiner, ich.einer - er.einer);
    setze(MEng, ich.eng - er.eng);
    // Points both players reach cancel out: reaching 3, 4, 5 against 5, 6 gives 2 - 1 = 1. If both
    // are placing, both reach every empty point and the result is 0.
    setze(MReichweite, Anzahl(ich.reicht & ~er.reicht) - Anzahl(er.reicht & ~ich.reicht));
    setze(MDrei, (s.Steine[g] == 3 && s.Steine[k] > 3) - (s.Steine[k] == 3 && s.Steine[g] > 3));
    // While placing, the stones on the board differ by who began, which the stock tells
    // plainly; the kinds of points count only once the moving begins.
    setze(MVorrat, s.Vorrat[k] - s.Vorrat[g]);
    for (int c = 0; c < 8 && s.Vorrat[0] + s.Vorrat[1] == 0; ++c) {
        const Maske m = KlassenMasken[static_cast<std::size_t>(c)];
        setze(static_cast<Merkmal>(MKlasse0 + c), Anzahl(s.Brett[k] & m) - Anzahl(s.Brett[g] & m));
    }
    setze(MAmZugSchliesst, s.Entfernen == 0 && ich.schliessbar > 0);
    // Left at 0 when the player to move can close first, so this and MAmZugSchliesst are never
    // both 1.
    setze(MErDoppelt, !(s.Entfernen == 0 && ich.schliessbar > 0) && er.schliessbar > 1);
    setze(MAmZug, 1);
    return f;
}

}  // namespace lindenhof::meister
