// Board questions that need no window: can a player move, which point is under a pixel.
#include "spiel.h"
#include "tabellen.h"

namespace lindenhof {

bool KannZiehen(TBrett feld, int spieler) {
    for (int p = 1; p <= AnzahlFelder; ++p) {
        if (feld[p] != spieler) continue;
        // An unused slot holds 0 and reads the sentinel feld[0] = -1: never free.
        for (std::uint8_t n : NachbarTabelle[p])
            if (feld[n] == 0) return true;
    }
    return false;
}

std::uint8_t ErmittleFeld(int x, int y) {
    for (int p = 1; p <= AnzahlFelder; ++p) {
        const TKoordinate k = FeldKoordinaten[p];
        // The square's edge pixels belong to no point.
        if (k.X < x && x < k.X + FeldGroesse && k.Y < y && y < k.Y + FeldGroesse)
            return static_cast<std::uint8_t>(p);
    }
    return 0;
}

}  // namespace lindenhof
