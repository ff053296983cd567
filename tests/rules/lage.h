// Fixtures of the rules tests: boards written as strings, a game with a recording
// window and a scripted computer opponent, and the gestures of both players.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/spiel.h"
#include "rules/tabellen.h"
#include "support/fake_fenster.h"
#include "support/invarianten.h"

namespace lindenhof::test {

// A board as 32 characters, point 1 first: '.' empty, '1' or '2' a stone of that
// player. Blanks may group the seven rows of the grid (3, 4, 6, 6, 6, 4, 3 points).
inline TBrett Brett(std::string_view text) {
    TBrett feld{};
    feld[0] = -1;
    int p = 0;
    for (char c : text) {
        if (c == ' ') continue;
        if (++p > AnzahlFelder) break;
        feld[static_cast<std::size_t>(p)] = c == '1' ? 1 : c == '2' ? 2 : 0;
    }
    EXPECT_EQ(p, AnzahlFelder) << "board text " << text;
    return feld;
}

// A tiny generator, so that random games are the same on every run.
struct Wuerfel {
    std::uint32_t zustand;
    int Bis(int n) {
        zustand = zustand * 1664525u + 1013904223u;
        return static_cast<int>((zustand >> 8) % static_cast<std::uint32_t>(n));
    }
};

// The computer opponent of a test: it plays the actions of its script in order, or
// when the script is empty a random legal action, and applies each one to the data as
// the real computer does (board, counters, VonFeld and ZielFeld, Blinken).
class SkriptComputer : public ComputerGegner {
public:
    struct Aktion {
        int von;   // 0 for a placement or a removal
        int nach;  // the point placed on, moved to or removed from
    };
    std::deque<Aktion> skript;
    Wuerfel wuerfel{7};
    int aufrufe = 0;

    bool Zug(TDaten& d) override {
        ++aufrufe;
        std::vector<Aktion> moeglich = Moeglich(d);
        if (moeglich.empty()) return false;
        Aktion a =
            moeglich[static_cast<std::size_t>(wuerfel.Bis(static_cast<int>(moeglich.size())))];
        if (!skript.empty()) {
            a = skript.front();
            skript.pop_front();
        }
        Anwenden(d, a);
        d.Blinken = 1;
        return true;
    }

    static std::vector<Aktion> Moeglich(const TDaten& d) {
        std::vector<Aktion> liste;
        for (int p = 1; p <= AnzahlFelder; ++p) {
            if (d.Phase == 1 && d.Feld[p] == 0) liste.push_back({0, p});
            if (d.Phase == 4 && d.Feld[p] == 1 && d.Entfernbar[p] > 0) liste.push_back({0, p});
            if ((d.Phase == 2 || d.Phase == 3) && d.Feld[p] == 2)
                for (int q = 1; q <= AnzahlFelder; ++q)
                    if (d.Feld[q] == 0 && (d.Phase == 3 || SindNachbarn(p, q)))
                        liste.push_back({p, q});
        }
        return liste;
    }

private:
    static void Anwenden(TDaten& d, Aktion a) {
        d.ZielFeld = static_cast<std::uint8_t>(a.nach);
        if (d.Phase == 1) {
            d.Feld[a.nach] = 2;
            --d.Vorrat[2];
        } else if (d.Phase == 4) {
            d.Feld[a.nach] = 0;
            d.Entfernbar[a.nach] = 0;
            --d.Steine[1];
            --d.AnzahlEntfernen;
        } else {
            d.VonFeld = static_cast<std::uint8_t>(a.von);
            d.Feld[a.von] = 0;
            d.Feld[a.nach] = 2;
        }
    }
};

inline int MitteX(int p) {
    return FeldKoordinaten[static_cast<std::size_t>(p)].X + 23;
}
inline int MitteY(int p) {
    return FeldKoordinaten[static_cast<std::size_t>(p)].Y + 23;
}

// One game with a recording window and the scripted computer; Gegner 1 (two people)
// unless the test says otherwise. Rule messages and sound are on.
struct Runde {
    TDaten d;
    FakeFenster f;
    SkriptComputer computer;
    Spiel s{d, f, &computer};

    explicit Runde(int gegner = 1) {
        d.Gegner = static_cast<std::uint8_t>(gegner);
        d.Name1 = TName::AusUtf8("Anna");
        d.Name2 = TName::AusUtf8(gegner == 0 ? "Computer" : "Bernd");
        d.MitFehlermeldung = 1;
        d.SoundKarte = 1;
    }

    // A running game at a position: the stone counts follow from the board and the
    // stones still to place, the phase from the counts, and the mills closed on the
    // board are flagged as after the last check. The log starts empty.
    void Stelle(std::string_view brett, int spieler, int vorrat1 = 0, int vorrat2 = 0) {
        d.Feld = Brett(brett);
        d.Vorrat[1] = static_cast<std::uint8_t>(vorrat1);
        d.Vorrat[2] = static_cast<std::uint8_t>(vorrat2);
        for (int k = 1; k <= 2; ++k) {
            int n = d.Vorrat[k];
            for (int p = 1; p <= AnzahlFelder; ++p) n += d.Feld[p] == k ? 1 : 0;
            d.Steine[k] = static_cast<std::uint8_t>(n);
        }
        d.Spieler = static_cast<std::int8_t>(spieler);
        d.Phase = d.Vorrat[spieler] > 0 ? 1 : d.Steine[spieler] < 4 ? 3 : 2;
        for (int m = 1; m <= AnzahlMuehlen; ++m) d.Muehle[m] = detail::MuehleZu(d, m) ? 1 : 0;
        d.AnzahlEntfernen = 0;
        d.VonFeld = d.ZielFeld = 0;
        d.CursorFeld = d.AlterCursor = 1;
        f.Leeren();
    }

    void Klick(int p, Maustaste taste = Maustaste::Links) {
        s.SpielfeldMouseDown(taste, MitteX(p), MitteY(p));
        s.SpielfeldMouseUp(MitteX(p), MitteY(p));
    }
    void Ziehe(int von, int nach) {
        s.SpielfeldMouseDown(Maustaste::Links, MitteX(von), MitteY(von));
        s.SpielfeldMouseMove(MitteX(nach), MitteY(nach));
        s.SpielfeldMouseUp(MitteX(nach), MitteY(nach));
    }
    // Walks the keyboard cursor to point p by the shortest way of arrow keys.
    void GeheZu(int p) {
        for (std::uint16_t taste : Weg(d.CursorFeld, p)) s.FormKeyDown(taste);
    }
    void Leertaste(int p) {
        GeheZu(p);
        s.FormKeyDown(Taste::Leer);
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) s.UhrTimer();
    }

    static std::vector<std::uint16_t> Weg(int von, int nach) {
        std::array<int, 33> vorher{};
        std::array<std::uint16_t, 33> taste{};
        std::deque<int> offen{von};
        vorher[static_cast<std::size_t>(von)] = von;
        while (!offen.empty()) {
            const int p = offen.front();
            offen.pop_front();
            const TCursorZiel z = CursorTabelle[static_cast<std::size_t>(p)];
            const std::pair<int, std::uint16_t> schritte[] = {{z.Links, Taste::Links},
                                                              {z.Rechts, Taste::Rechts},
                                                              {z.Hoch, Taste::Hoch},
                                                              {z.Runter, Taste::Runter}};
            for (auto [q, t] : schritte) {
                if (vorher[static_cast<std::size_t>(q)] != 0) continue;
                vorher[static_cast<std::size_t>(q)] = p;
                taste[static_cast<std::size_t>(q)] = t;
                offen.push_back(q);
            }
        }
        std::vector<std::uint16_t> weg;
        if (vorher[static_cast<std::size_t>(nach)] == 0) {
            ADD_FAILURE() << "the cursor cannot reach point " << nach;
            return weg;
        }
        for (int q = nach; q != von; q = vorher[static_cast<std::size_t>(q)])
            weg.insert(weg.begin(), taste[static_cast<std::size_t>(q)]);
        return weg;
    }
};

}  // namespace lindenhof::test
