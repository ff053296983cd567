/*
 * Turns a part number into one board change: SchreibeTeil checks the player and the range, then
 * sends the placement or move to one writer and removals to the other. Both writers finish their
 * tests before the first write. Neither changes Phase, so it has to become 4 between the move and
 * the first removal.
 */
#include "meister/aktion.h"

#include "rules/tabellen.h"

namespace lindenhof::meister {
namespace {

bool IstFeld(int p) {
    return p >= 1 && p <= AnzahlFelder;
}

bool SchreibeSetzenOderZiehen(TDaten& d, const Zug& z) {
    const int k = d.Spieler;
    if (!IstFeld(z.nach) || d.Feld[z.nach] != 0) return false;
    if (d.Phase == 1 && z.von == 0) {
        d.ZielFeld = z.nach;
        d.Feld[z.nach] = k;
        if (d.Vorrat[k] > 0) --d.Vorrat[k];
        d.Blinken = 1;
        d.BlinkSchritt = 0;
        return true;
    }
    if (d.Phase != 2 && d.Phase != 3) return false;
    if (!IstFeld(z.von) || d.Feld[z.von] != k) return false;
    if (d.Phase == 2 && !SindNachbarn(z.von, z.nach)) return false;
    d.VonFeld = z.von;
    d.ZielFeld = z.nach;
    d.Feld[z.von] = 0;
    d.Feld[z.nach] = k;
    d.Blinken = 1;
    return true;
}

bool SchreibeEntfernen(TDaten& d, int q) {
    // Maps 1 to 2 and 2 to 1, which is why SchreibeTeil refuses other player numbers first.
    const int gegner = 3 - d.Spieler;
    if (d.Phase != 4 || !IstFeld(q) || d.Feld[q] != gegner || d.Entfernbar[q] <= 0) return false;
    d.ZielFeld = static_cast<std::uint8_t>(q);
    d.Feld[q] = 0;
    d.Entfernbar[q] = 0;
    if (d.AnzahlEntfernen > 0) --d.AnzahlEntfernen;
    if (d.Steine[gegner] > 0) --d.Steine[gegner];
    d.Blinken = 1;
    d.BlinkSchritt = 0;
    return true;
}

}  // namespace

int AnzahlTeile(const Zug& z) {
    return (z.nach != 0 ? 1 : 0) + z.anzahlWeg;
}

bool SchreibeTeil(TDaten& d, const Zug& z, int teil) {
    if (d.Spieler != 1 && d.Spieler != 2) return false;
    if (teil < 0 || teil >= AnzahlTeile(z)) return false;
    if (z.nach != 0) {
        if (teil == 0) return SchreibeSetzenOderZiehen(d, z);
        // With a target, part 1 is weg[0]; without one, part 0 already is.
        --teil;
    }
    return SchreibeEntfernen(d, z.weg[static_cast<std::size_t>(teil)]);
}

}  // namespace lindenhof::meister
