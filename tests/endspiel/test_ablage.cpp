// The tables' folder as a killed build, a second copy of the game or the player leave
// it: half-written tables of dead processes go, those of live ones stay, and a table
// that cannot be written does not stop the ones after it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "endspiel/ablage.h"

namespace lindenhof::endspiel {
namespace {

class TafelOrdner : public ::testing::Test {
protected:
    void SetUp() override {
        ordner = std::filesystem::temp_directory_path() /
                 ("lindenhof-ablage-" + std::to_string(::getpid()));
        std::filesystem::create_directories(ordner);
    }
    void TearDown() override {
        if (lebend > 0) {
            ::kill(lebend, SIGKILL);
            ::waitpid(lebend, nullptr, 0);
        }
        std::filesystem::remove_all(ordner);
    }
    // A process that has ended and been reaped: its PID runs nothing now.
    static pid_t ToterProzess() {
        const pid_t p = ::fork();
        if (p == 0) ::_exit(0);
        ::waitpid(p, nullptr, 0);
        return p;
    }
    // A process that runs until the test ends, as a second copy of the game would.
    pid_t LebenderProzess() {
        lebend = ::fork();
        if (lebend == 0) {
            ::pause();
            ::_exit(0);
        }
        return lebend;
    }
    void Lege(const std::string& name) { std::ofstream(ordner / name) << "halb"; }
    bool Da(const std::string& name) const { return std::filesystem::exists(ordner / name); }

    std::filesystem::path ordner;
    pid_t lebend = 0;
};

TEST_F(TafelOrdner, HalbeTafelnToterProzesseGehen) {
    const std::string tot = std::to_string(ToterProzess());
    const std::string lebt = std::to_string(LebenderProzess());
    struct Fall {
        std::string name;
        bool bleibt;
    };
    const Fall faelle[] = {
        {Tafel::DateiName(4, 4) + ".neu-" + tot, false},
        {Tafel::DateiName(3, 5) + ".neu-" + tot, false},
        {Tafel::DateiName(4, 4) + ".neu-" + lebt, true},  // a second copy at work
        {"notizen.neu-" + tot, true},                     // not the tables' own
        {Tafel::DateiName(3, 4) + ".neu-", true},
        {Tafel::DateiName(3, 4) + ".neu-" + tot + "x", true},
    };
    for (const Fall& f : faelle) Lege(f.name);
    // Stopped at once: only the folder is prepared, no table made.
    const std::atomic<bool> sofort{true};
    Endspiele tafeln;
    EXPECT_FALSE(Bereite(ordner, tafeln, 3, &sofort));
    for (const Fall& f : faelle) EXPECT_EQ(Da(f.name), f.bleibt) << f.name;
}

// A folder of the player's where 3 v 3 belongs: it stays as it is, 3 v 3 is made in
// memory all the same, and the next run (3 v 4, which needs it) begins; stopped as it
// begins, so that the test stays short.
TEST_F(TafelOrdner, EineTafelOhnePlatzHaeltDieAnderenNichtAuf) {
    const std::filesystem::path mappe = ordner / Tafel::DateiName(3, 3);
    std::filesystem::create_directory(mappe);
    std::ofstream(mappe / "eigenes") << "des Spielers";
    std::atomic<bool> halt{false};
    bool dreiGegenVier = false;
    Endspiele tafeln;
    EXPECT_FALSE(Bereite(ordner, tafeln, 4, &halt, [&](const std::string& was) {
        if (was.rfind("3 gegen 4:", 0) != 0) return;
        dreiGegenVier = true;
        halt = true;
    }));
    EXPECT_TRUE(dreiGegenVier) << "the run after the table that could not be written";
    EXPECT_TRUE(tafeln.Hat(3, 3));
    EXPECT_TRUE(std::filesystem::is_directory(mappe));
    EXPECT_TRUE(std::filesystem::exists(mappe / "eigenes"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner), {}), 1)
        << "nothing half written stays";
}

}  // namespace
}  // namespace lindenhof::endspiel
