// Start benchmark. Without arguments it runs itself in turns as "--nackt" (a bare
// QMainWindow with a menu and a modal dialog, after asking Qt Multimedia for the audio
// outputs, as any program with sound does) and "--spiel" (the game's start as the
// program does it, up to the settings dialog), each run in a fresh process. Every
// child prints the monotonic time at which its dialog was first shown, its peak
// resident memory and its main window's size, then ends at once. The bare window runs
// twice: at 440 x 540 and at the game window's size (a larger window has a larger
// backing store). The parent prints the medians and the ratios game / bare window.
//
//   lindenhof_startbench [runs] [size]   (default 10 runs; needs a display, e.g. Xvfb)
//
// Without a size the game starts as at a first start, fitted to the screen; with one
// (1 for 100 %) it starts at that remembered size, the bare window's size for 1.
#include <QApplication>
#include <QAudioDevice>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMediaDevices>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "dialoge/optionenform.h"
#include "dialoge/sieg.h"
#include "hauptfenster/mainform.h"
#include "view/bilder.h"

namespace {

long long JetztNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// VmHWM of /proc/self/status: the peak resident set in KiB.
long SpitzeKiB() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char zeile[256];
    long kib = -1;
    while (std::fgets(zeile, sizeof zeile, f))
        if (std::strncmp(zeile, "VmHWM:", 6) == 0) kib = std::strtol(zeile + 6, nullptr, 10);
    std::fclose(f);
    return kib;
}

// Ends the child when the first dialog has been shown and the event loop has run once
// more (the dialog is then painted).
class Ziel : public QObject {
public:
    explicit Ziel(const QWidget* f) : fenster(f) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && qobject_cast<QDialog*>(o) && !gesehen) {
            gesehen = true;
            QTimer::singleShot(0, [this] {
                const QSize g = fenster->frameGeometry().size();
                std::printf("%lld %ld %d %d\n", JetztNs(), SpitzeKiB(), g.width(), g.height());
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }
    const QWidget* fenster;
    bool gesehen = false;
};

// The bare window, 440 x 540 or as large as argv[2] x argv[3].
int Nackt(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool ton = !QMediaDevices::audioOutputs().isEmpty();
    QMainWindow fenster;
    Ziel ziel(&fenster);
    app.installEventFilter(&ziel);
    fenster.menuBar()->addMenu(QStringLiteral("&Spiel"))->addAction(QStringLiteral("&Neu"));
    fenster.setCentralWidget(new QLabel(ton ? QStringLiteral("Ton") : QStringLiteral("Still")));
    fenster.resize(argc > 3 ? QSize(std::atoi(argv[2]), std::atoi(argv[3])) : QSize(440, 540));
    fenster.show();
    QDialog dialog(&fenster);
    dialog.resize(400, 300);
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.exec(); });
    return app.exec();
}

// The program's own start, with its settings and kept files in a test folder.
int Spiel(int argc, char** argv) {
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setApplicationName(QStringLiteral("LindenhofStartbench"));
    QApplication::setOrganizationName(QStringLiteral("Lindenhof"));
    {
        QSettings einstellungen;
        einstellungen.clear();
        if (argc > 2)
            einstellungen.setValue(QStringLiteral("Optionen/Groesse"), std::atof(argv[2]));
    }
    QApplication::setWindowIcon(lindenhof::ProgrammSymbol());
    lindenhof::TMainform Mainform;
    Ziel ziel(&Mainform);
    app.installEventFilter(&ziel);
    if (!Mainform.Startbereit()) return 1;
    lindenhof::TOptionenform Optionenform(Mainform.Daten(), &Mainform);
    lindenhof::TSiegForm SiegForm(
        Mainform.Daten(), [&Mainform](const QString& d) { Mainform.Spiele(d.toStdString()); },
        &Mainform);
    Mainform.SetzeDialoge(&Optionenform, &SiegForm);
    Mainform.LadeEinstellungen();
    Mainform.show();
    QTimer::singleShot(0, &Mainform, [&Mainform] { Mainform.FormActivate(); });
    return app.exec();
}

struct Messung {
    double ms;
    double mib;
    int breite, hoehe;  // the main window with its frame
};

bool Lauf(const std::string& programm, const std::string& art, Messung& m) {
    const std::string befehl = "'" + programm + "' " + art;
    const long long start = JetztNs();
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

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--nackt") == 0) return Nackt(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--spiel") == 0) return Spiel(argc, argv);
    const int laeufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const std::string selbst = argv[0];
    const std::string spiel = argc > 2 ? std::string("--spiel ") + argv[2] : "--spiel";
    Messung m{};
    // One run of each first, unmeasured, so that all find the libraries in the cache;
    // the game's run also tells its window's size.
    if (!Lauf(selbst, spiel, m)) {
        std::fprintf(stderr, "startbench: a child did not report (is there a display?)\n");
        return 1;
    }
    // The game's window is resized inside its frame; the bare window asks for the size
    // inside the frame as well, so take away the frame the bare window reports.
    Messung rahmen{};
    if (!Lauf(selbst, "--nackt", rahmen)) return 1;
    const int spielB = m.breite, spielH = m.hoehe;
    const int gb = spielB - (rahmen.breite - 440), gh = spielH - (rahmen.hoehe - 540);
    const std::string gross = "--nackt " + std::to_string(gb) + " " + std::to_string(gh);
    const std::string arten[3] = {"--nackt", gross, spiel};
    std::vector<double> zeit[3], speicher[3];
    for (int i = 0; i < laeufe; ++i) {
        for (int k = 0; k < 3; ++k) {
            const std::string& art = arten[(i + k) % 3];
            if (!Lauf(selbst, art, m)) {
                std::fprintf(stderr, "startbench: %s did not report\n", art.c_str());
                return 1;
            }
            zeit[(i + k) % 3].push_back(m.ms);
            speicher[(i + k) % 3].push_back(m.mib);
        }
    }
    const double t[3] = {Median(zeit[0]), Median(zeit[1]), Median(zeit[2])};
    const double s[3] = {Median(speicher[0]), Median(speicher[1]), Median(speicher[2])};
    std::printf("runs %d (medians), game at %s, its window %d x %d\n", laeufe,
                argc > 2 ? (std::string("size ") + argv[2]).c_str() : "the fitted size", spielB,
                spielH);
    std::printf("bare window 440 x 540     : %7.1f ms  %6.1f MiB\n", t[0], s[0]);
    std::printf("bare window, game's size  : %7.1f ms  %6.1f MiB\n", t[1], s[1]);
    std::printf("Lindenhof                 : %7.1f ms  %6.1f MiB\n", t[2], s[2]);
    std::printf("start ratio  %.2f (%.2f against the bare window of the game's size)\n",
                t[2] / t[0], t[2] / t[1]);
    std::printf("peak memory ratio  %.2f (%.2f against the bare window of the game's size)\n",
                s[2] / s[0], s[2] / s[1]);
    return 0;
}
