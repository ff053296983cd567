// Start benchmark. It runs in turns, each in a fresh process, the game's start as the
// program does it up to the settings dialog on the screen ("--spiel", this program
// itself) and the bare window of lindenhof_startbench_nackt, once at 440 x 540 and once
// at the game window's size (a larger window has a larger backing store). Every child
// prints the time at which its main window and its dialog were both painted and on
// the screen, its peak resident memory then and its window's size (kind.h); the
// parent prints the medians and the ratios game / bare window.
//
//   lindenhof_startbench [runs] [size] [--kalt | --erster-start] [--multimedia]
//                        [--sprache CODE]
//
// runs: default 10. size: the remembered size (1 for 100 %, the bare window's size);
// without one the game starts fitted to the screen. The children live in a home
// folder of their own under /tmp, which the benchmark removes at the end:
//   (default)       warm: the picture cache that an unmeasured first run left behind;
//   --kalt          the picture cache removed before each of the game's runs;
//   --erster-start  an empty home folder before each run, bare windows included (the
//                   game then starts fitted, as at a first start).
// --multimedia: the bare window first asks Qt Multimedia for the audio outputs.
// --sprache CODE: the game starts in that language (its lindenhof_CODE.qm is looked for
// where the program looks, the current folder first: run it in the build folder).
// Needs a display, e.g. xvfb-run -a.
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "hauptfenster/programmstart.h"
#include "hauptfenster/umgebung.h"
#include "kind.h"

namespace {

namespace fs = std::filesystem;

// The game's child: the program's own start, reporting its first dialog.
int Spiel(int argc, char** argv) {
    lindenhof::SichereHeimordner();
    QApplication app(argc, argv);
    startbench::TZiel ziel(argc > 2 ? std::atoi(argv[2]) : 0);
    app.installEventFilter(&ziel);
    return lindenhof::Programmstart(app);
}

enum class Zustand { Warm, Kalt, ErsterStart };

struct Auftrag {
    int laeufe = 10;
    std::string groesse;  // empty: fitted
    Zustand zustand = Zustand::Warm;
    bool multimedia = false;
    std::string sprache;  // empty: German, as a fresh installation
};

Auftrag LiesAuftrag(int argc, char** argv) {
    Auftrag a;
    int zahl = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--kalt")
            a.zustand = Zustand::Kalt;
        else if (arg == "--erster-start")
            a.zustand = Zustand::ErsterStart;
        else if (arg == "--multimedia")
            a.multimedia = true;
        else if (arg == "--sprache" && i + 1 < argc)
            a.sprache = argv[++i];
        else if (zahl++ == 0)
            a.laeufe = std::max(1, std::atoi(arg.c_str()));
        else
            a.groesse = arg;
    }
    if (a.zustand == Zustand::ErsterStart) a.groesse.clear();
    return a;
}

// The children's home folder: settings and caches there, the user's own untouched.
class THeim {
public:
    explicit THeim(const Auftrag& a) : auftrag(a) {
        char muster[] = "/tmp/lindenhof-startbench-XXXXXX";
        if (!mkdtemp(muster)) return;
        basis = muster;
        heim = basis / "heim";
        setenv("HOME", heim.c_str(), 1);
        for (const char* v :
             {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            unsetenv(v);
        Leeren();
    }
    ~THeim() {
        std::error_code f;
        if (!basis.empty()) fs::remove_all(basis, f);
    }
    bool Da() const { return !basis.empty(); }

    // Before a run: an empty home at a first start, else the settings with the size;
    // a cold start finds no picture cache.
    void VorLauf(bool spiel) {
        if (auftrag.zustand == Zustand::ErsterStart) {
            Leeren();
            return;
        }
        if (!spiel) return;
        if (auftrag.zustand == Zustand::Kalt) {
            std::error_code f;
            for (const auto& e : fs::directory_iterator(heim / ".cache/Lindenhof/Lindenhof", f))
                if (e.path().filename().string().rfind("bilder-", 0) == 0) fs::remove(e.path(), f);
        }
    }

private:
    void Leeren() {
        std::error_code f;
        fs::remove_all(heim, f);
        fs::create_directories(heim, f);
        if (auftrag.zustand == Zustand::ErsterStart && auftrag.sprache.empty()) return;
        if (auftrag.groesse.empty() && auftrag.sprache.empty()) return;
        fs::create_directories(heim / ".config/Lindenhof", f);
        std::ofstream conf(heim / ".config/Lindenhof/Lindenhof.conf");
        conf << "[Optionen]\n";
        if (!auftrag.groesse.empty()) conf << "Groesse=" << auftrag.groesse << "\n";
        if (!auftrag.sprache.empty()) conf << "Sprache=" << auftrag.sprache << "\n";
    }

    const Auftrag& auftrag;
    fs::path basis, heim;
};

struct Messung {
    double ms;
    double mib;
    int breite, hoehe;  // the main window with its frame
};

bool Lauf(const std::string& befehl, Messung& m) {
    const long long start = startbench::JetztNs();
    FILE* kind = popen(befehl.c_str(), "r");
    if (!kind) return false;
    long long ende = 0;
    long kib = 0;
    int breite = 0, hoehe = 0;
    const bool gelesen = std::fscanf(kind, "%lld %ld %d %d", &ende, &kib, &breite, &hoehe) == 4;
    pclose(kind);
    if (!gelesen) return false;
    m = {static_cast<double>(ende - start) / 1e6, static_cast<double>(kib) / 1024.0, breite, hoehe};
    return true;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

const char* ZustandsName(Zustand z) {
    switch (z) {
        case Zustand::Kalt:
            return "cold picture cache";
        case Zustand::ErsterStart:
            return "first start, empty home";
        case Zustand::Warm:
            break;
    }
    return "warm";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--spiel") == 0) return Spiel(argc, argv);
    const Auftrag auftrag = LiesAuftrag(argc, argv);
    THeim heim(auftrag);
    if (!heim.Da()) return 1;
    const fs::path ordner = fs::absolute(argv[0]).parent_path();
    const std::string selbst = "'" + fs::absolute(argv[0]).string() + "'";
    const std::string nackt = "'" +
                              (ordner / (auftrag.multimedia ? "lindenhof_startbench_nackt_ton"
                                                            : "lindenhof_startbench_nackt"))
                                  .string() +
                              "'";
    Messung m{};
    // One run of each first, unmeasured, so that all find the libraries in the cache;
    // the game's run lives on long enough to leave its picture cache behind and tells
    // its window's size.
    heim.VorLauf(true);
    if (!Lauf(selbst + " --spiel 3000", m)) {
        std::fprintf(stderr, "startbench: a child did not report (is there a display?)\n");
        return 1;
    }
    // The game's window is resized inside its frame; the bare window asks for the size
    // inside the frame as well, so take away the frame the bare window reports.
    Messung rahmen{};
    heim.VorLauf(false);
    if (!Lauf(nackt, rahmen)) {
        std::fprintf(stderr, "startbench: %s did not report\n", nackt.c_str());
        return 1;
    }
    const int spielB = m.breite, spielH = m.hoehe;
    const int gb = spielB - (rahmen.breite - 440), gh = spielH - (rahmen.hoehe - 540);
    const std::string arten[3] = {
        nackt, nackt + " " + std::to_string(gb) + " " + std::to_string(gh), selbst + " --spiel"};
    std::vector<double> zeit[3], speicher[3];
    for (int i = 0; i < auftrag.laeufe; ++i) {
        for (int k = 0; k < 3; ++k) {
            const int art = (i + k) % 3;
            heim.VorLauf(art == 2);
            if (!Lauf(arten[art], m)) {
                std::fprintf(stderr, "startbench: %s did not report\n", arten[art].c_str());
                return 1;
            }
            zeit[art].push_back(m.ms);
            speicher[art].push_back(m.mib);
        }
    }
    const double t[3] = {Median(zeit[0]), Median(zeit[1]), Median(zeit[2])};
    const double s[3] = {Median(speicher[0]), Median(speicher[1]), Median(speicher[2])};
    std::printf("runs %d (medians), %s, game at %s, its window %d x %d\n", auftrag.laeufe,
                ZustandsName(auftrag.zustand),
                auftrag.groesse.empty() ? "the fitted size" : ("size " + auftrag.groesse).c_str(),
                spielB, spielH);
    std::printf("bare window%s 440 x 540     : %7.1f ms  %6.1f MiB\n",
                auftrag.multimedia ? " (Multimedia)" : "", t[0], s[0]);
    std::printf("bare window%s, game's size  : %7.1f ms  %6.1f MiB\n",
                auftrag.multimedia ? " (Multimedia)" : "", t[1], s[1]);
    std::printf("Lindenhof                 : %7.1f ms  %6.1f MiB\n", t[2], s[2]);
    std::printf("start ratio  %.2f (%.2f against the bare window of the game's size)\n",
                t[2] / t[0], t[2] / t[1]);
    std::printf("peak memory ratio  %.2f (%.2f against the bare window of the game's size)\n",
                s[2] / s[0], s[2] / s[1]);
    return 0;
}
