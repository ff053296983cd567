// The board's symmetries, found from the tables, and the evaluation under them: the
// same value for a position turned by any symmetry and for a position with the colours
// of the stones swapped (the player to move keeps the same stones).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <set>
#include <vector>

#include "meister/bewertung.h"
#include "meister/merkmale.h"
#include "stellung/stellung.h"
#include "stellung/zuege.h"

namespace lindenhof::meister {
namespace {

using Abbildung = std::array<int, 33>;  // point -> point, index 0 unused

// Column and row 1..7 of a point, from the ranks of its pixel position.
std::pair<int, int> Gitter(int p) {
    std::set<int> xs, ys;
    for (int q = 1; q <= AnzahlFelder; ++q) {
        xs.insert(FeldKoordinaten[q].X);
        ys.insert(FeldKoordinaten[q].Y);
    }
    const int x = static_cast<int>(std::distance(xs.begin(), xs.find(FeldKoordinaten[p].X)));
    const int y = static_cast<int>(std::distance(ys.begin(), ys.find(FeldKoordinaten[p].Y)));
    return {x + 1, y + 1};
}

// The eight symmetries of the square grid that map every point onto a point.
std::vector<Abbildung> GitterSymmetrien() {
    const std::array<std::function<std::pair<int, int>(int, int)>, 8> quadrat{
        [](int c, int r) {
            return std::pair{c, r};
        },
        [](int c, int r) {
            return std::pair{8 - r, c};
        },
        [](int c, int r) {
            return std::pair{8 - c, 8 - r};
        },
        [](int c, int r) {
            return std::pair{r, 8 - c};
        },
        [](int c, int r) {
            return std::pair{8 - c, r};
        },
        [](int c, int r) {
            return std::pair{c, 8 - r};
        },
        [](int c, int r) {
            return std::pair{r, c};
        },
        [](int c, int r) {
            return std::pair{8 - r, 8 - c};
        },
    };
    std::vector<Abbildung> r;
    for (const auto& t : quadrat) {
        Abbildung a{};
        bool ganz = true;
        for (int p = 1; p <= AnzahlFelder && ganz; ++p) {
            const auto ziel = std::apply(t, Gitter(p));
            a[p] = 0;
            for (int q = 1; q <= AnzahlFelder; ++q)
                if (Gitter(q) == ziel) a[p] = q;
            ganz = a[p] != 0;
        }
        if (ganz) r.push_back(a);
    }
    return r;
}

Maske Bilde(const Abbildung& a, Maske m) {
    Maske r = 0;
    for (; m != 0; m &= m - 1) r |= Bit(a[ErstesFeld(m)]);
    return r;
}

Stellung Bilde(const Abbildung& a, const Stellung& s) {
    Stellung t = s;
    t.Brett = {Bilde(a, s.Brett[0]), Bilde(a, s.Brett[1])};
    t.Schluessel = BerechneSchluessel(t);
    return t;
}

Stellung Farbtausch(const Stellung& s) {
    Stellung t = s;
    t.Brett = {s.Brett[1], s.Brett[0]};
    t.Vorrat = {s.Vorrat[1], s.Vorrat[0]};
    t.Steine = {s.Steine[1], s.Steine[0]};
    t.AmZug = static_cast<std::uint8_t>(1 - s.AmZug);
    t.Schluessel = BerechneSchluessel(t);
    return t;
}

TEST(MeisterBewertung, SymmetrienDesBrettsAusDenTabellen) {
    const auto symmetrien = GitterSymmetrien();
    // The windmill turns by quarter turns; no mirror image maps it onto itself.
    ASSERT_EQ(symmetrien.size(), 4u);
    for (const Abbildung& a : symmetrien) {
        std::set<int> bild(a.begin() + 1, a.end());
        EXPECT_EQ(bild.size(), 32u) << "not a permutation";
        for (int p = 1; p <= AnzahlFelder; ++p)
            for (int q = 1; q <= AnzahlFelder; ++q)
                EXPECT_EQ(SindNachbarn(p, q), SindNachbarn(a[p], a[q])) << p << " " << q;
        std::set<Maske> muehlen(MuehlenMasken.begin(), MuehlenMasken.end());
        for (Maske m : MuehlenMasken) EXPECT_TRUE(muehlen.count(Bilde(a, m))) << m;
    }
}

// The kinds of points the learned evaluation weighs: four points each, which the
// board's turns map onto each other.
TEST(MeisterBewertung, ArtenDerFelderSindBahnenDerDrehungen) {
    const auto symmetrien = GitterSymmetrien();
    std::array<int, 8> anzahl{};
    for (int p = 1; p <= AnzahlFelder; ++p) {
        ++anzahl[static_cast<std::size_t>(KlasseVon(p))];
        for (const Abbildung& a : symmetrien) EXPECT_EQ(KlasseVon(a[p]), KlasseVon(p)) << p;
    }
    for (int n : anzahl) EXPECT_EQ(n, 4);
}

TEST(MeisterBewertung, GleichUnterSymmetrieUndFarbtausch) {
    const auto symmetrien = GitterSymmetrien();
    const std::array<std::pair<const char*, int (*)(const Stellung&)>, 3> bewertungen{{
        {"Referenz", &Bewerte},
        {"mit Wissen", &BewerteMitWissen},
        {"gelernt", [](const Stellung& s) { return BewerteGelernt(s); }},
    }};
    std::mt19937 wuerfel(11);
    int geprueft = 0;
    for (int partie = 0; partie < 40; ++partie) {
        Stellung s = BaueStellung(0, 0, 12, 12, 12, 12, 1 + partie % 2);
        for (int zug = 0; zug < 200 && !Verloren(s); ++zug) {
            const std::size_t zuege = Zuege(s).size();
            for (const auto& [name, bewerte] : bewertungen) {
                const int wert = bewerte(s);
                for (const Abbildung& a : symmetrien) {
                    const Stellung t = Bilde(a, s);
                    ASSERT_EQ(bewerte(t), wert) << name << ", Partie " << partie << ", Zug " << zug;
                    ASSERT_EQ(Zuege(t).size(), zuege);
                }
                ASSERT_EQ(bewerte(Farbtausch(s)), wert) << name;
            }
            ++geprueft;
            auto liste = Zuege(s);
            std::vector<Zug> mitWeg;
            for (const Zug& z : liste)
                if (z.anzahlWeg > 0) mitWeg.push_back(z);
            const auto& wahl = !mitWeg.empty() && wuerfel() % 3 != 0 ? mitWeg : liste;
            s = Ausfuehren(s, wahl[wuerfel() % wahl.size()]);
        }
    }
    EXPECT_GT(geprueft, 1000);
}

}  // namespace
}  // namespace lindenhof::meister
