// The checked write: the target holds the new content whole or the old one, whatever
// step fails, and no temporary file stays. Writes are interrupted, cut short and failed
// one by one through the shim in front of write(2) (schreibsperre.h); the rename fails
// on a folder in the target's place.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "datei/schreiben.h"
#include "endspiel/tafel.h"
#include "schreibsperre.h"

namespace lindenhof::datei {
namespace {

namespace fs = std::filesystem;

std::string Inhalt(const fs::path& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    if (!f) return "<fehlt>";
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void Lege(const fs::path& pfad, const std::string& inhalt) {
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

std::set<std::string> Namen(const fs::path& ordner) {
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner)) namen.insert(e.path().filename());
    return namen;
}

// A folder of its own for each test, gone afterwards.
class Schreiben : public ::testing::Test {
protected:
    void SetUp() override {
        std::string muster = (fs::temp_directory_path() / "lindenhof-datei.XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        ordner = muster;
    }
    void TearDown() override { fs::remove_all(ordner); }

    bool Schreibe(const fs::path& pfad, const std::vector<std::string>& teile,
                  Neu name = Neu::ImOrdner) {
        std::vector<Stueck> stuecke;
        for (const std::string& t : teile) stuecke.push_back({t.data(), t.size()});
        return SchreibeSicher(pfad, stuecke, name);
    }

    fs::path ordner;
};

TEST_F(Schreiben, TeileNacheinanderUeberDasAlteBeideNamensarten) {
    const fs::path ziel = ordner / "partie.sav";
    for (Neu name : {Neu::ImOrdner, Neu::NebenZiel}) {
        ASSERT_TRUE(Schreibe(ziel, {"kopf", "", "werte"}, name));
        EXPECT_EQ(Inhalt(ziel), "kopfwerte");
        ASSERT_TRUE(Schreibe(ziel, {"neu"}, name));
        EXPECT_EQ(Inhalt(ziel), "neu");
        EXPECT_EQ(Namen(ordner), std::set<std::string>{"partie.sav"});
    }
}

// A file replaced keeps who may read it; a new one gets the mode asked for.
TEST_F(Schreiben, ErsetzteDateiBehaeltIhreRechte) {
    const fs::path alt = ordner / "alt", neu = ordner / "neu";
    Lege(alt, "x");
    ASSERT_EQ(::chmod(alt.c_str(), 0600), 0);
    const std::string inhalt = "y";
    const Stueck s{inhalt.data(), inhalt.size()};
    const mode_t maske = ::umask(0);
    ASSERT_TRUE(SchreibeSicher(alt, {&s, 1}, Neu::ImOrdner, 0644));
    ASSERT_TRUE(SchreibeSicher(neu, {&s, 1}, Neu::NebenZiel, 0640));
    ::umask(maske);
    struct stat st {};
    ASSERT_EQ(::stat(alt.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    ASSERT_EQ(::stat(neu.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// The leftover of a killed build under the name this copy would use is no obstacle.
TEST_F(Schreiben, ResteUnterDemEigenenNamenStoerenNicht) {
    const fs::path ziel = ordner / "endspiel-3-3.tafel";
    Lege(NeuNebenZiel(ziel), "halb geschrieben");
    ASSERT_TRUE(Schreibe(ziel, {"ganz"}, Neu::NebenZiel));
    EXPECT_EQ(Inhalt(ziel), "ganz");
    EXPECT_EQ(Namen(ordner), std::set<std::string>{"endspiel-3-3.tafel"});
}

// A signal that interrupts a write and a write the kernel cuts short both go on where
// they stopped: the file is whole.
TEST_F(Schreiben, UnterbrocheneUndKurzeSchreibvorgaengeGehenWeiter) {
    const std::string gross(3 * 4096 + 17, 'g');
    struct Fall {
        const char* was;
        test::Schreibplan plan;
    };
    const Fall faelle[] = {
        {"EINTR einmal", {.unterbrochen = 1}},
        {"EINTR dreimal", {.unterbrochen = 3}},
        {"kurz", {.hoechstens = 1000}},
        {"kurz und EINTR", {.unterbrochen = 2, .hoechstens = 333}},
    };
    for (const Fall& fall : faelle) {
        const fs::path ziel = ordner / "gross.bin";
        Lege(ziel, "alt");
        test::Schreibplan plan = fall.plan;
        {
            const test::MitPlan mit(plan);
            EXPECT_TRUE(Schreibe(ziel, {"anfang", gross})) << fall.was;
        }
        EXPECT_GT(plan.aufrufe, 2) << fall.was;
        EXPECT_EQ(Inhalt(ziel), "anfang" + gross) << fall.was;
        EXPECT_EQ(Namen(ordner), std::set<std::string>{"gross.bin"}) << fall.was;
    }
}

// Each write of the file failing in turn, as on a full disk: every time the old file
// stays and nothing else is left.
TEST_F(Schreiben, JederScheiterndeSchreibvorgangLaesstDasAlte) {
    const fs::path ziel = ordner / "partie.sav";
    const std::vector<std::string> teile = {std::string(100, 'a'), std::string(50, 'b')};
    test::Schreibplan zaehlen{.hoechstens = 16};
    {
        const test::MitPlan mit(zaehlen);
        ASSERT_TRUE(Schreibe(ziel, teile));
    }
    ASSERT_GE(zaehlen.aufrufe, 10);
    for (int nr = 0; nr < zaehlen.aufrufe; ++nr) {
        for (Neu name : {Neu::ImOrdner, Neu::NebenZiel}) {
            Lege(ziel, "alt");
            test::Schreibplan plan{.hoechstens = 16, .scheitertBeim = nr};
            {
                const test::MitPlan mit(plan);
                EXPECT_FALSE(Schreibe(ziel, teile, name)) << nr;
            }
            EXPECT_EQ(Inhalt(ziel), "alt") << nr;
            EXPECT_EQ(Namen(ordner), std::set<std::string>{"partie.sav"}) << nr;
        }
    }
}

// A rename that fails (a folder stands where the file should go) leaves the folder and
// no temporary file; so does a temporary that cannot be made (a missing folder).
TEST_F(Schreiben, ScheiterndesUmbenennenLaesstNichtsZurueck) {
    const fs::path ziel = ordner / "besetzt";
    fs::create_directory(ziel);
    Lege(ziel / "drin", "bleibt");
    for (Neu name : {Neu::ImOrdner, Neu::NebenZiel}) {
        EXPECT_FALSE(Schreibe(ziel, {"neu"}, name));
        EXPECT_EQ(Namen(ordner), std::set<std::string>{"besetzt"});
        EXPECT_EQ(Inhalt(ziel / "drin"), "bleibt");
        EXPECT_FALSE(Schreibe(ordner / "fehlt" / "datei", {"neu"}, name));
    }

    const fs::path temporaer = ordner / "fremd.neu";
    Lege(temporaer, "fertig");
    EXPECT_FALSE(Uebernimm(temporaer, ziel));
    EXPECT_EQ(Namen(ordner), std::set<std::string>{"besetzt"});
}

TEST_F(Schreiben, UebernimmtEineFertigeDateiDurchIhreLinks) {
    const fs::path echt = ordner / "echt.ini", link = ordner / "link.ini";
    Lege(echt, "alt");
    fs::create_symlink("echt.ini", link);
    const fs::path temporaer = ordner / "einstellungen.neu";
    Lege(temporaer, "neu");
    ASSERT_TRUE(Uebernimm(temporaer, link));
    EXPECT_EQ(Inhalt(echt), "neu");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Namen(ordner), (std::set<std::string>{"echt.ini", "link.ini"}));

    // A loop of links names no file.
    fs::create_symlink("schleife2", ordner / "schleife1");
    fs::create_symlink("schleife1", ordner / "schleife2");
    EXPECT_EQ(Ziel(ordner / "schleife1"), "");
    EXPECT_FALSE(Schreibe(ordner / "schleife1", {"nie"}));
    EXPECT_TRUE(fs::is_symlink(ordner / "schleife1"));
}

// The table of an ending goes through the same write: an interrupted write does not
// cost it the table, a failed one leaves the old table.
TEST_F(Schreiben, TafelUeberstehtUnterbrechungUndScheitern) {
    endspiel::Tafel tafel(3, 3);
    const fs::path ziel = ordner / endspiel::Tafel::DateiName(3, 3);
    test::Schreibplan unterbrochen{.unterbrochen = 1};
    {
        const test::MitPlan mit(unterbrochen);
        ASSERT_TRUE(tafel.Speichere(ziel));
    }
    EXPECT_TRUE(endspiel::Tafel::Lade(ziel, 3, 3).has_value());
    const std::string vorher = Inhalt(ziel);
    test::Schreibplan voll{.scheitertBeim = 1};
    {
        const test::MitPlan mit(voll);
        EXPECT_FALSE(tafel.Speichere(ziel));
    }
    EXPECT_EQ(Inhalt(ziel), vorher);
    EXPECT_EQ(Namen(ordner), std::set<std::string>{ziel.filename()});
}

}  // namespace
}  // namespace lindenhof::datei
