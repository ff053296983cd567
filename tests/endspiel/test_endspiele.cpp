// The tables as the program meets them: the outcome in words, the file that is refused
// whole when anything in it is wrong, and the values against a brute-force search that
// shares no code with the generator. The solved tables come from the folder named by
// LINDENHOF_ENDSPIELE (the build makes 3 v 3 there before these tests run); an ending
// missing there is skipped.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <random>

#include "endspiel/ablage.h"
#include "endspiel/endspiele.h"
#include "lage.h"
#include "rohe_suche.h"
#include "support/klammer_uebersetzer.h"

namespace lindenhof::endspiel {
namespace {

using test::Geloest;
using test::ZufallsSteine;

using meister::Bit;

TEST(Ausgang, InDenWortenDesSpiels) {
    struct Fall {
        int halbzuege;  // -1: a draw
        const char* text;
        const char* kurz;
    };
    for (const Fall& f :
         {Fall{-1, "Remis", "remis"}, Fall{1, "Gewinn in 1 Zug", "gewinn 1"},
          Fall{9, "Gewinn in 5 Zügen", "gewinn 5"}, Fall{0, "Verlust in 0 Zügen", "verlust 0"},
          Fall{2, "Verlust in 1 Zug", "verlust 1"}, Fall{18, "Verlust in 9 Zügen", "verlust 9"}}) {
        const Wert w = f.halbzuege < 0 ? Remis : NachHalbzuegen(f.halbzuege);
        EXPECT_EQ(AusgangText(Deute(w), Deutsch()), f.text);
        EXPECT_EQ(AusgangKurz(Deute(w)), f.kurz);
    }
}

// The number of moves chooses the form, the translation says it: "1 move", "5 moves".
TEST(Ausgang, InDerSpracheDesFensters) {
    const test::KlammerUebersetzer u;
    EXPECT_EQ(AusgangText(Deute(Remis), u), "[Remis]");
    EXPECT_EQ(AusgangText(Deute(NachHalbzuegen(1)), u), "[Gewinn in 1 Zug]");
    EXPECT_EQ(AusgangText(Deute(NachHalbzuegen(9)), u), "[Gewinn in 5 Zügen]");
    EXPECT_EQ(AusgangText(Deute(NachHalbzuegen(2)), u), "[Verlust in 1 Zug]");
    EXPECT_EQ(AusgangText(Deute(NachHalbzuegen(18)), u), "[Verlust in 9 Zügen]");
}

class TafelDatei : public ::testing::Test {
protected:
    void SetUp() override {
        ordner = std::filesystem::temp_directory_path() /
                 ("lindenhof-tafel-" + std::to_string(::getpid()));
        std::filesystem::create_directories(ordner);
    }
    void TearDown() override { std::filesystem::remove_all(ordner); }
    std::filesystem::path ordner;
};

TEST_F(TafelDatei, KommtGanzZurueckUndNurGanz) {
    Tafel t(3, 3);
    for (std::uint64_t i = 0; i < t.Slots().Groesse(); i += 7)
        t.Schreibbar()[i] = static_cast<Wert>(i % 200);
    const std::string pfad = ordner / Tafel::DateiName(3, 3);
    ASSERT_TRUE(t.Speichere(pfad));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner), {}), 1);  // no leftovers
    const auto geladen = Tafel::Lade(pfad, 3, 3);
    ASSERT_TRUE(geladen);
    for (std::uint64_t i = 0; i < t.Slots().Groesse(); i += 997)
        EXPECT_EQ(geladen->Lies(i), t.Lies(i));
    EXPECT_FALSE(Tafel::Lade(pfad, 3, 4)) << "another ending";
    EXPECT_FALSE(Tafel::Lade(ordner / "fehlt.tafel", 3, 3));

    // One changed byte, and a file cut short.
    {
        std::fstream f(pfad, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(32 + 12345);
        f.put(static_cast<char>(77));
    }
    EXPECT_FALSE(Tafel::Lade(pfad, 3, 3));
    std::filesystem::resize_file(pfad, 1000);
    EXPECT_FALSE(Tafel::Lade(pfad, 3, 3));
}

// Whatever stands in a table's place and is no regular file is refused at once: a FIFO
// would make opening it wait for a writer for good, a folder is no table either.
TEST_F(TafelDatei, NurEineGewoehnlicheDateiIstEineTafel) {
    const std::string fifo = ordner / Tafel::DateiName(3, 3);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    auto geladen = std::async(std::launch::async, [&] { return Tafel::Lade(fifo, 3, 3); });
    if (geladen.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "loading waits on the FIFO";
        // A writer that comes and goes lets the waiting open return.
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    EXPECT_FALSE(geladen.get());

    const std::filesystem::path mappe = ordner / Tafel::DateiName(3, 4);
    std::filesystem::create_directory(mappe);
    EXPECT_FALSE(Tafel::Lade(mappe, 3, 4));
}

// The folder of the tables: a whole table is taken as it is, a damaged one is never
// used but made anew (here stopped at once, so it stays missing).
TEST_F(TafelDatei, BereiteNimmtGanzeTafelnUndMachtBeschaedigteNeu) {
    const char* quelle = std::getenv("LINDENHOF_ENDSPIELE");
    if (quelle == nullptr) GTEST_SKIP() << "no solved tables in LINDENHOF_ENDSPIELE";
    const std::string name = Tafel::DateiName(3, 3);
    std::filesystem::copy_file(std::filesystem::path(quelle) / name, ordner / name);
    const std::atomic<bool> sofort{true};
    Endspiele ganz;
    EXPECT_TRUE(Bereite(ordner, ganz, 3, &sofort));
    EXPECT_TRUE(ganz.Hat(3, 3));
    {
        std::fstream f(ordner / name, std::ios::in | std::ios::out | std::ios::binary);
        f.seekg(-1, std::ios::end);
        const int c = f.get();
        f.seekp(-1, std::ios::end);
        f.put(static_cast<char>(c ^ 1));
    }
    Endspiele beschaedigt;
    EXPECT_FALSE(Bereite(ordner, beschaedigt, 3, &sofort));
    EXPECT_FALSE(beschaedigt.Hat(3, 3));
}

// On a disk without room for the tables and the reserve the player's files keep, no
// table is begun: nothing is made, nothing written (tests/volle_platte.sh gives a tmpfs
// of 64 KiB).
TEST(EndspieleVollePlatte, BereiteBeginntKeineTafelOhnePlatz) {
    const char* platte = std::getenv("LINDENHOF_VOLLE_PLATTE");
    if (platte == nullptr || *platte == 0)
        GTEST_SKIP() << "needs a tiny file system of its own: tests/volle_platte.sh";
    const std::string ordner = std::string(platte) + "/endspiele";
    Endspiele tafeln;
    int meldungen = 0;
    EXPECT_FALSE(Bereite(ordner, tafeln, 3, nullptr, [&](const std::string&) { ++meldungen; }));
    EXPECT_EQ(meldungen, 0);
    EXPECT_TRUE(tafeln.Leer());
    EXPECT_TRUE(std::filesystem::is_empty(ordner));
}

TEST(Endspiele, DerCacheOrdnerIstDerDesSpiels) {
    const char* altCache = std::getenv("XDG_CACHE_HOME");
    const std::string gemerkt = altCache != nullptr ? altCache : "";
    ::setenv("XDG_CACHE_HOME", "/tmp/zwischen", 1);
    EXPECT_EQ(CacheOrdner(), "/tmp/zwischen/Lindenhof/Lindenhof/endspiele");
    ::setenv("XDG_CACHE_HOME", "relativ", 1);  // not absolute: ignored, as Qt does
    const char* heim = std::getenv("HOME");
    EXPECT_EQ(CacheOrdner(),
              std::string(heim != nullptr ? heim : ".") + "/.cache/Lindenhof/Lindenhof/endspiele");
    if (altCache != nullptr)
        ::setenv("XDG_CACHE_HOME", gemerkt.c_str(), 1);
    else
        ::unsetenv("XDG_CACHE_HOME");
}

TEST(Endspiele, AntwortenNurImZiehenMitDreiOderVierSteinen) {
    Endspiele e;
    e.Setze(Tafel(3, 3));
    const Maske a = meister::Punkte({1, 2, 3}), b = meister::Punkte({30, 31, 32});
    EXPECT_TRUE(e.Probe(meister::BaueStellung(a, b, 0, 0, 3, 3, 1)));
    EXPECT_FALSE(e.Probe(meister::BaueStellung(a, b, 1, 0, 4, 3, 1))) << "placing";
    EXPECT_FALSE(e.Probe(meister::BaueStellung(a, b, 0, 0, 3, 3, 1, 1))) << "removal owed";
    EXPECT_FALSE(e.Probe(a | Bit(10), b)) << "4 v 3 not loaded";
    EXPECT_FALSE(e.Probe(a | Bit(10) | Bit(11), b)) << "five stones";
    EXPECT_FALSE(e.Probe(a & ~Bit(1), b)) << "two stones";
    EXPECT_EQ(e.Text(meister::BaueStellung(a, b, 0, 0, 3, 3, 1), Deutsch()), "Remis");
}

// The tables solve exactly the endings of the list, and a probe of any other count of
// stones (four or five against five, more than five, fewer than three) answers nothing:
// with a table of 3 v 3 alone, and with every table the build's folder holds.
TEST(Endspiele, AntwortenNurFuerDieEndenDerListe) {
    const std::vector<std::pair<int, int>> geloest = {{3, 3}, {3, 4}, {4, 3},
                                                      {4, 4}, {3, 5}, {5, 3}};
    for (int e = 0; e <= 9; ++e)
        for (int f = 0; f <= 9; ++f)
            EXPECT_EQ(Gibt(e, f),
                      std::find(geloest.begin(), geloest.end(), std::pair{e, f}) != geloest.end())
                << e << " gegen " << f;

    Endspiele nurDrei;
    nurDrei.Setze(Tafel(3, 3));
    std::mt19937 z(45);
    for (int e = 2; e <= 9; ++e)
        for (int f = 2; f <= 9; ++f) {
            const Maske gegen = ZufallsSteine(z, f, 0), am = ZufallsSteine(z, e, gegen);
            EXPECT_EQ(nurDrei.Probe(am, gegen).has_value(), e == 3 && f == 3)
                << e << " gegen " << f;
            const bool deckt = Gibt(e, f) && Geloest().Hat(e, f);
            EXPECT_EQ(Geloest().Probe(am, gegen).has_value(), deckt) << e << " gegen " << f;
        }
}

// With the tables up to 4 v 4 in the folder, making them up to four stones a side has
// nothing left to do, and up to five it begins 3 v 5 (here stopped at once, so that it
// stays missing and nothing is written).
TEST_F(TafelDatei, BereiteMachtDreiGegenFuenfNurBisFuenf) {
    const char* quelle = std::getenv("LINDENHOF_ENDSPIELE");
    for (const auto& [e, f] : {std::pair{3, 3}, std::pair{3, 4}, std::pair{4, 3}, std::pair{4, 4}})
        if (quelle == nullptr || !Geloest().Hat(e, f))
            GTEST_SKIP() << "the tables up to 4 v 4 are not in LINDENHOF_ENDSPIELE";
    for (const auto& [e, f] : {std::pair{3, 3}, std::pair{3, 4}, std::pair{4, 3}, std::pair{4, 4}})
        std::filesystem::create_symlink(std::filesystem::path(quelle) / Tafel::DateiName(e, f),
                                        ordner / Tafel::DateiName(e, f));
    const std::atomic<bool> sofort{true};
    Endspiele bisVier;
    EXPECT_TRUE(Bereite(ordner, bisVier, 4, &sofort));
    EXPECT_TRUE(bisVier.Hat(4, 4));
    EXPECT_FALSE(bisVier.Hat(3, 5));
    Endspiele bisFuenf;
    EXPECT_FALSE(Bereite(ordner, bisFuenf, 5, &sofort));
    EXPECT_TRUE(bisFuenf.Hat(4, 4));
    EXPECT_FALSE(bisFuenf.Hat(3, 5) || bisFuenf.Hat(5, 3));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner), {}), 4);
}

// Up to n slots drawn evenly among those whose value ends the game within `tiefe` plies.
std::vector<std::uint64_t> KurzeSlots(const Tafel& t, int tiefe, std::size_t n, std::mt19937& z) {
    std::vector<std::uint64_t> r;
    std::uint64_t gesehen = 0;
    for (std::uint64_t slot = 0; slot < t.Slots().Groesse(); ++slot) {
        const Wert w = t.Lies(slot);
        if (w == Remis || Halbzuege(w) > tiefe) continue;
        if (r.size() < n) {
            r.push_back(slot);
        } else if (const auto j = std::uniform_int_distribution<std::uint64_t>(0, gesehen)(z);
                   j < n) {
            r[j] = slot;
        }
        ++gesehen;
    }
    return r;
}

// Positions of each loaded ending, random ones and ones the table ends within the
// search's reach (most positions of the larger endings end later than that): where the
// brute-force search reaches a verdict the table holds the same, and where the table's
// end lies within reach the search finds it. The search looks as deep as the branching
// allows. Every other random position has opponent stones that a half turn maps onto
// themselves, where turned copies of a position share a slot.
TEST(Endspiele, StimmenMitDerRohenSucheUeberein) {
    struct Ende {
        int eigen, fremd, tiefe, zufaellig, kurz;
    };
    int verglichen = 0;
    std::mt19937 z(2026);
    for (const Ende& ende : {Ende{3, 3, 2, 100, 100}, Ende{3, 4, 2, 20, 30}, Ende{4, 3, 2, 20, 30},
                             Ende{4, 4, 4, 30, 30}, Ende{3, 5, 2, 20, 30}, Ende{5, 3, 2, 20, 30}}) {
        const Tafel* t = Geloest().Von(ende.eigen, ende.fremd);
        if (t == nullptr) continue;
        std::vector<std::pair<Maske, Maske>> lagen;
        for (int i = 0; i < ende.zufaellig; ++i) {
            Maske gegen = ZufallsSteine(z, ende.fremd, 0);
            if (ende.fremd == 4 && i % 2 == 1) {
                const Maske paar = ZufallsSteine(z, 2, 0);
                gegen = paar | Drehe(paar, 2);
                if (meister::Anzahl(gegen) != 4) gegen = ZufallsSteine(z, 4, 0);
            }
            lagen.emplace_back(ZufallsSteine(z, ende.eigen, gegen), gegen);
        }
        for (std::uint64_t slot :
             KurzeSlots(*t, ende.tiefe, static_cast<std::size_t>(ende.kurz), z)) {
            Maske am, gegen;
            t->Slots().Entschluessele(slot, am, gegen);
            const int k = static_cast<int>(slot % 4);  // as the board stands, turned
            lagen.emplace_back(Drehe(am, k), Drehe(gegen, k));
        }
        int entschieden = 0;
        for (const auto& [am, gegen] : lagen) {
            std::array<int, 33> feld{};
            for (int p = 1; p <= AnzahlFelder; ++p)
                feld[static_cast<std::size_t>(p)] = (am & Bit(p)) ? 1 : (gegen & Bit(p)) ? 2 : 0;
            const auto urteil = test::RoheSuche::Loese(feld, 1, ende.tiefe);
            const Wert w = t->Lies(am, gegen);
            const std::string wo = std::to_string(ende.eigen) + " gegen " +
                                   std::to_string(ende.fremd) + ": " + std::to_string(am) + " / " +
                                   std::to_string(gegen);
            if (urteil) {
                ++entschieden;
                EXPECT_EQ(w, NachHalbzuegen(urteil->halbzuege)) << wo;
                EXPECT_EQ(IstGewinn(w), urteil->gewinn) << wo;
            } else {
                EXPECT_TRUE(w == Remis || Halbzuege(w) > ende.tiefe) << wo;
            }
        }
        EXPECT_GE(entschieden, ende.kurz)
            << ende.eigen << " gegen " << ende.fremd << ": too few verdicts to compare";
        verglichen += entschieden;
    }
    if (verglichen == 0) GTEST_SKIP() << "no solved tables in LINDENHOF_ENDSPIELE";
}

}  // namespace
}  // namespace lindenhof::endspiel
