// The drawing decisions of SpielfeldPaint, worked out from the game data alone.
#include "view/zeichenplan.h"

#include "rules/spiel.h"
#include "rules/tabellen.h"

namespace lindenhof {

namespace {

constexpr bool IstFeld(int feld) {
    return feld >= 1 && feld <= AnzahlFelder;
}

// The table is indexed without a range check, so callers pass a number that has gone through
// IstFeld or comes from a loop over 1 to AnzahlFelder.
constexpr TKoordinate Ecke(int feld) {
    return FeldKoordinaten[static_cast<std::size_t>(feld)];
}

// Where each player's stock stone and its number go.
struct TVorratOrt {
    Bild Stein;
    std::int32_t SteinX, SteinY;
    // A two-digit number starts 3 pixels further left than a single digit, because its cut is 15
    // to 17 pixels wide instead of 10.
    std::int32_t ZahlX, ZahlXZweistellig, ZahlY;
    std::int32_t QuelleY;
};
constexpr std::array<TVorratOrt, 2> VorratOrte{{
    {Bild::Stein1, 15, 445, 32, 29, 462, 0},
    {Bild::Stein2, 360, 445, 377, 374, 462, ZahlenUntereZeile},
}};

void Punkt(TZeichenplan& plan, Bild punkt, int feld) {
    plan.push_back({punkt, Ecke(feld).X + 18, Ecke(feld).Y + 18});
}

// An empty stock draws nothing, and a count above 12 draws the stone without a number. A count of
// 7 cuts 10 pixels from x = 60 of the strip; 11 takes entry 1 of ZahlenBereich, 15 pixels from x =
// 107.
void Vorrat(const TVorratOrt& ort, int anzahl, TZeichenplan& plan) {
    if (anzahl <= 0) return;
    plan.push_back({ort.Stein, ort.SteinX, ort.SteinY});
    if (anzahl >= 1 && anzahl <= 9) {
        plan.push_back(
            {Bild::Zahlen, ort.ZahlX, ort.ZahlY, (anzahl - 1) * 10, ort.QuelleY, 10, ZahlenZeile});
    } else if (anzahl >= 10 && anzahl <= 12) {
        const TZahlenBereich b = ZahlenBereich[static_cast<std::size_t>(anzahl - 10)];
        plan.push_back({Bild::Zahlen, ort.ZahlXZweistellig, ort.ZahlY, b.X, ort.QuelleY, b.Breite,
                        ZahlenZeile});
    }
}

}  // namespace

TRechteck FeldRechteck(int feld) {
    const TKoordinate k = Ecke(feld);
    return {k.X, k.Y, k.X + FeldGroesse, k.Y + FeldGroesse};
}

// Since the right and lower edges are exclusive, the 55 x 55 area reaches 5 pixels beyond the
// point's square at the left and top and 4 at the right and bottom.
TRechteck RahmenRechteck(int feld) {
    const TKoordinate k = Ecke(feld);
    return {k.X - 5, k.Y - 5, k.X + 50, k.Y + 50};
}

void ZeigePunkte(const TDaten& d, TZeichenplan& plan) {
    // With Gegner 1 both players get dots, with Gegner 0 only player 1; any other value gives
    // none.
    const bool mensch = d.Gegner == 1 || (d.Gegner == 0 && d.Spieler == 1);
    if (!mensch || (d.Spieler != 1 && d.Spieler != 2)) return;
    const Bild punkt = d.Spieler == 1 ? Bild::Punkt1 : Bild::Punkt2;
    // Phases 1 and 3 offer every empty point, while phase 2 offers only the empty neighbours of
    // VonFeld, and so nothing until a stone is chosen.
    if (d.Phase == 1 || d.Phase == 3) {
        for (int i = 1; i <= AnzahlFelder; ++i)
            if (d.Feld[i] == 0) Punkt(plan, punkt, i);
    } else if (d.Phase == 2 && IstFeld(d.VonFeld)) {
        // Slot 0 reads the sentinel Feld[0] = -1 and never gets a dot.
        for (std::uint8_t n : NachbarTabelle[d.VonFeld])
            if (n != 0 && d.Feld[n] == 0) Punkt(plan, punkt, n);
    }
}

TZeichenplan Zeichenplan(const TDaten& d) {
    return Zeichenplan(d, {});
}

TZeichenplan Zeichenplan(const TDaten& d, const std::vector<std::uint8_t>& markierung) {
    TZeichenplan plan;
    plan.reserve(72 + markierung.size());
    for (int i = 1; i <= AnzahlFelder; ++i) {
        if (d.Feld[i] == 1) plan.push_back({Bild::Stein1, Ecke(i).X, Ecke(i).Y});
        if (d.Feld[i] == 2) plan.push_back({Bild::Stein2, Ecke(i).X, Ecke(i).Y});
    }
    for (std::uint8_t feld : markierung)
        if (IstFeld(feld)) plan.push_back({Bild::Markierung, Ecke(feld).X, Ecke(feld).Y});
    if (d.MitZughilfe == 1) ZeigePunkte(d, plan);
    Vorrat(VorratOrte[0], d.Vorrat[1], plan);
    Vorrat(VorratOrte[1], d.Vorrat[2], plan);
    if (d.MausZiehen == 1) plan.push_back({Bild::Stein1, d.MausX, d.MausY});
    const Bild marke = d.Spieler == 1 ? Bild::M1 : Bild::M2;
    // The choice of marke falls back to M2 for any Spieler other than 1, so this check keeps
    // markers away when neither player is set. They run downwards from y = 8 in steps of 35: 8,
    // 43, 78.
    if (d.Spieler == 1 || d.Spieler == 2)
        for (int k = 0; k < d.AnzahlEntfernen; ++k) plan.push_back({marke, 8, 8 + 35 * k});
    return plan;
}

TRahmenplan Rahmenplan(const TDaten& d) {
    TRahmenplan r;
    if (!TastaturAmZug(d)) return r;  // player 2 of two people, or player 1 at the keys
    // Each number is checked by itself, so a cursor off the board drops the white frame and leaves
    // the red one.
    if (IstFeld(d.CursorFeld)) r.Weiss = d.CursorFeld;
    if (IstFeld(d.VonFeld)) r.Rot = d.VonFeld;
    return r;
}

}  // namespace lindenhof
