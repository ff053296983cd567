// The rules core as the judge of the engine's turns: every whole turn the rules accept
// in a position, found by trying every click and every drag on every point through
// Spiel with the mouse, removal after removal while the rules stay in phase 4. Player
// 2's turns are tried on a colour-swapped copy, in which player 1 is to move.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "rules/spiel.h"
#include "rules/tabellen.h"
#include "stellung/stellung.h"
#include "stellung/zuege.h"
#include "support/farbentausch.h"

namespace lindenhof::test {

// A window that only counts what the judge needs: refusals and the end of the game.
class StummesFenster : public Fenster {
public:
    int pieps = 0;
    bool spielEnde = false;

    void SetzeText(Beschriftung, const std::string&) override {}
    void SetzeFarbe(Beschriftung, Farbe) override {}
    void SetzeSichtbar(Beschriftung, bool) override {}
    void SetzeAktiv(Menuepunkt, bool) override {}
    void SetzeHaken(Menuepunkt, bool) override {}
    bool HatHaken(Menuepunkt) const override { return false; }
    void SetzeUhrAktiv(bool) override {}
    bool IstUhrAktiv() const override { return false; }
    void SetzeUhrIntervall(int) override {}
    void SpielfeldPaint() override {}
    void ZeichneStein(int, int) override {}
    void LoescheFeld(int) override {}
    void RahmenWiederherstellen(int) override {}
    void ZeichneRahmen(int, Farbe) override {}
    void Meldung(const std::string&, int, int) override {}
    bool Frage(const std::string&, int, int) override { return false; }
    bool ZeigeSieger(const std::string&) override {
        spielEnde = true;
        return false;
    }
    void Spiele(const std::string&) override {}
    void Piep() override { ++pieps; }
    void Beenden() override {}
};

// One whole turn the rules accepted and the game data after it.
struct RegelZug {
    meister::Zug zug;  // removals in ascending order
    TDaten nachher;    // in the colours of the position asked about
    bool spielEnde = false;
    bool hatMitte = false;  // the turn stood in phase 4 after its move: that data
    TDaten mitte;
};

inline int MitteX(int p) {
    return FeldKoordinaten[static_cast<std::size_t>(p)].X + FeldGroesse / 2;
}
inline int MitteY(int p) {
    return FeldKoordinaten[static_cast<std::size_t>(p)].Y + FeldGroesse / 2;
}

namespace detail {

// Tries one action of player 1 on a copy of d: a click on `nach` (von = 0) or a drag
// from `von` to `nach`. True when the rules took it without a refusal.
inline bool Versuche(const TDaten& d, int von, int nach, TDaten& nachher, bool& ende) {
    nachher = d;
    StummesFenster f;
    Spiel spiel(nachher, f);
    if (von == 0) {
        spiel.SpielfeldMouseDown(Maustaste::Links, MitteX(nach), MitteY(nach));
        spiel.SpielfeldMouseUp(MitteX(nach), MitteY(nach));
    } else {
        spiel.SpielfeldMouseDown(Maustaste::Links, MitteX(von), MitteY(von));
        if (f.pieps > 0) return false;
        spiel.SpielfeldMouseMove(MitteX(nach), MitteY(nach));
        spiel.SpielfeldMouseUp(MitteX(nach), MitteY(nach));
    }
    ende = f.spielEnde;
    return f.pieps == 0 && nachher.Feld != d.Feld;
}

inline void Weiter(const TDaten& d, meister::Zug teil, bool getauscht, std::vector<RegelZug>& aus,
                   const TDaten* mitte);

inline void Nimm(const TDaten& nachher, bool ende, meister::Zug teil, bool getauscht,
                 std::vector<RegelZug>& aus, const TDaten* mitte) {
    if (!ende && nachher.Spieler == 1 && nachher.Phase == 4) {
        Weiter(nachher, teil, getauscht, aus, mitte != nullptr ? mitte : &nachher);
        return;
    }
    auto& w = teil.weg;  // at most three removals, in ascending order
    for (int i = 0; i + 1 < teil.anzahlWeg; ++i)
        for (int j = i + 1; j < teil.anzahlWeg; ++j)
            if (w[static_cast<std::size_t>(j)] < w[static_cast<std::size_t>(i)])
                std::swap(w[static_cast<std::size_t>(i)], w[static_cast<std::size_t>(j)]);
    RegelZug r{teil, getauscht ? test::Farbentausch(nachher) : nachher, ende, false, {}};
    if (mitte != nullptr && teil.nach != 0) {
        r.hatMitte = true;
        r.mitte = getauscht ? test::Farbentausch(*mitte) : *mitte;
    }
    aus.push_back(r);
}

inline void Weiter(const TDaten& d, meister::Zug teil, bool getauscht, std::vector<RegelZug>& aus,
                   const TDaten* mitte) {
    TDaten nachher;
    bool ende = false;
    for (int p = 1; p <= AnzahlFelder; ++p) {
        if (d.Phase == 1 || d.Phase == 4) {
            if (!Versuche(d, 0, p, nachher, ende)) continue;
            meister::Zug z = teil;
            if (d.Phase == 1)
                z.nach = static_cast<std::uint8_t>(p);
            else
                z.weg[z.anzahlWeg++] = static_cast<std::uint8_t>(p);
            Nimm(nachher, ende, z, getauscht, aus, mitte);
            continue;
        }
        for (int q = 1; q <= AnzahlFelder; ++q) {
            if (q == p || !Versuche(d, p, q, nachher, ende)) continue;
            meister::Zug z = teil;
            z.von = static_cast<std::uint8_t>(p);
            z.nach = static_cast<std::uint8_t>(q);
            Nimm(nachher, ende, z, getauscht, aus, mitte);
        }
    }
}

}  // namespace detail

// Every whole turn the rules accept for the player to move in d (Phase 1..4).
inline std::vector<RegelZug> RegelZuege(const TDaten& d) {
    const bool tauschen = d.Spieler == 2;
    TDaten start = tauschen ? test::Farbentausch(d) : d;
    start.Gegner = 1;  // two people: no computer, no draw offer
    start.ZeitModus = 0;
    start.Blinken = start.BlinkSchritt = start.MausZiehen = 0;
    start.VonFeld = start.ZielFeld = 0;
    std::vector<RegelZug> aus;
    detail::Weiter(start, meister::Zug{}, tauschen, aus, nullptr);
    return aus;
}

}  // namespace lindenhof::test
