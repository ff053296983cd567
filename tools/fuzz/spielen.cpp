// Playing on from a loaded record for the fuzz targets: random actions of both players,
// the game data checked after each of them.
#include "spielen.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "common/stilles_fenster.h"
#include "computer/computer.h"
#include "meister/meister.h"
#include "rules/spiel.h"
#include "rules/tabellen.h"
#include "support/invarianten.h"

namespace lindenhof::werkzeug {
namespace {

// Random numbers from the bytes after the record, then from a small generator seeded
// by them, so that every run of one input is the same.
class BytesZufall : public Zufall {
public:
    explicit BytesZufall(std::span<const std::uint8_t> rest) : rest(rest) {
        for (std::uint8_t b : rest) zustand = zustand * 31u + b;
    }
    int Ziehe() override { return static_cast<int>(Wert() % 1000u); }
    std::uint32_t Wert() {
        if (pos < rest.size()) {
            const std::uint32_t a = rest[pos++];
            const std::uint32_t b = pos < rest.size() ? rest[pos++] : 0u;
            return a << 8 | b;
        }
        zustand = zustand * 1664525u + 1013904223u;
        return zustand >> 8;
    }
    int Bis(int n) { return static_cast<int>(Wert() % static_cast<std::uint32_t>(n)); }

private:
    std::span<const std::uint8_t> rest;
    std::size_t pos = 0;
    std::uint32_t zustand = 2166136261u;
};

int Mitte(int feld, bool x) {
    const TKoordinate k = FeldKoordinaten[feld];
    return (x ? k.X : k.Y) + FeldGroesse / 2;
}

// A point the player to move may well act on, or any point now and then.
int WaehleFeld(const TDaten& d, BytesZufall& z) {
    if (z.Bis(8) == 0) return 1 + z.Bis(32);
    int kandidaten[33];
    int n = 0;
    const int eigen = d.Spieler, fremd = 3 - d.Spieler;
    for (int p = 1; p <= AnzahlFelder; ++p) {
        const bool passt = d.Phase == 1   ? d.Feld[p] == 0
                           : d.Phase == 4 ? d.Feld[p] == fremd && d.Entfernbar[p] > 0
                           : d.VonFeld == 0 && d.MausZiehen == 0 ? d.Feld[p] == eigen
                                                                 : d.Feld[p] == 0;
        if (passt) kandidaten[n++] = p;
    }
    return n > 0 ? kandidaten[z.Bis(n)] : 1 + z.Bis(32);
}

void MausAktion(Spiel& spiel, const TDaten& d, BytesZufall& z) {
    const Maustaste taste = z.Bis(16) == 0 ? Maustaste::Rechts : Maustaste::Links;
    const int von = WaehleFeld(d, z);
    spiel.SpielfeldMouseDown(taste, Mitte(von, true), Mitte(von, false));
    if (d.MausZiehen) {
        const int ziel = WaehleFeld(d, z);
        spiel.SpielfeldMouseMove(Mitte(ziel, true), Mitte(ziel, false));
        spiel.SpielfeldMouseUp(Mitte(ziel, true), Mitte(ziel, false));
    } else {
        spiel.SpielfeldMouseUp(Mitte(von, true), Mitte(von, false));
    }
}

void TastenAktion(Spiel& spiel, TDaten& d, BytesZufall& z) {
    static constexpr std::uint16_t tasten[] = {
        Taste::Links, Taste::Rechts, Taste::Hoch, Taste::Runter, Taste::Num5, 104, 65};
    if (z.Bis(4) == 0) {
        spiel.FormKeyDown(tasten[z.Bis(7)]);
        return;
    }
    // Walking the cursor there key by key ends in the same place.
    d.CursorFeld = static_cast<std::uint8_t>(WaehleFeld(d, z));
    spiel.FormKeyDown(Taste::Leer);
}

// One line of the state before a step, for LINDENHOF_FUZZ_SPUR.
void Spur(int schritt, int wahl, const TDaten& d) {
    std::fprintf(stderr,
                 "%3d wahl=%2d Spieler=%d Phase=%d Entf=%d Vorrat=%d/%d Steine=%d/%d "
                 "Von=%d Ziel=%d Blinken=%d Partie=%u Brett=",
                 schritt, wahl, d.Spieler, d.Phase, d.AnzahlEntfernen, d.Vorrat[1], d.Vorrat[2],
                 d.Steine[1], d.Steine[2], d.VonFeld, d.ZielFeld, d.Blinken, d.Partie);
    for (int p = 1; p <= AnzahlFelder; ++p) std::fprintf(stderr, "%d", d.Feld[p]);
    std::fprintf(stderr, " Muehle=");
    for (int m = 1; m <= AnzahlMuehlen; ++m) std::fprintf(stderr, "%d", d.Muehle[m]);
    std::fprintf(stderr, "\n");
}

// The computer at the record's strength; the searching strength with a small, fixed
// node budget, so a finding replays the same way. Its table is made only for records
// that need it, and at the smallest size: 500 nodes fill no more, and a larger table
// cost every such run its clearing.
class FuzzComputer : public ComputerGegner {
public:
    explicit FuzzComputer(Zufall& z) : tabelle(z) {}
    bool Zug(TDaten& d) override {
        if (d.Staerke != 3) return tabelle.Zug(d);
        if (!meister) meister.emplace(meister::Grenzen{0, 500, 3}, 0);
        return meister->Zug(d);
    }

private:
    TComputer tabelle;
    std::optional<meister::MeisterGegner> meister;
};

}  // namespace

void Spiele(TDaten& d, std::span<const std::uint8_t> rest, const TVerlaufDaten* kurs) {
    BytesZufall z(rest);
    StillesFenster f;
    f.antwort = [&z](const std::string&) { return z.Bis(3) == 0; };
    f.weiterSpielen = [&z] { return z.Bis(2) == 0; };
    f.haken[Menuepunkt::Zughilfe] = d.MitZughilfe == 1;
    f.haken[Menuepunkt::Fehlermeldung] = d.MitFehlermeldung == 1;
    f.haken[Menuepunkt::TonAn] = d.MitTon == 1;
    FuzzComputer computer(z);
    TVerlauf verlauf;
    Spiel spiel(d, f, &computer);
    spiel.SetzeVerlauf(&verlauf);
    if (kurs) verlauf.Vormerken(kurs->Stellungen, kurs->Zuege);
    test::InvariantenPruefer pruefer(d);

    // LINDENHOF_FUZZ_SPUR=1 prints the state before every step, to follow a finding.
    static const bool spur = std::getenv("LINDENHOF_FUZZ_SPUR") != nullptr;
    spiel.NachDemLaden();
    for (int schritt = 0; schritt < 300 && !f.beendet; ++schritt) {
        const int wahl = z.Bis(20);
        if (spur) Spur(schritt, wahl, d);
        if (f.uhrAktiv && (d.Blinken || wahl == 0)) {
            spiel.UhrTimer();
        } else if (wahl == 1) {
            spiel.AufgebenClick();
        } else if (wahl == 2 && d.Gegner == 1) {
            spiel.UnendschiedenClick();
        } else if (wahl == 3 && spiel.KannZuruecknehmen()) {
            spiel.ZugZuruecknehmen();
        } else if (d.Spieler == 1) {
            MausAktion(spiel, d, z);
        } else if (d.Gegner == 1) {
            TastenAktion(spiel, d, z);
        } else if (!d.Blinken) {
            spiel.Computerzug();
            if (!d.Blinken) break;  // nothing left for the computer to do
        }
        if (f.beendet) break;  // "&Nein" in the winner dialog: the program ends here
        const std::string fehler = pruefer.Pruefe(d);
        if (!fehler.empty()) {
            if (spur) Spur(schritt + 1, -1, d);
            std::fprintf(stderr, "Invariante verletzt nach Schritt %d: %s\n", schritt,
                         fehler.c_str());
            std::abort();
        }
    }
}

}  // namespace lindenhof::werkzeug
