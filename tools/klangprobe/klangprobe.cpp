// Plays sounds through the game's sound path and waits until its audio stream has
// closed again, for measuring on a recorded output:
//   lindenhof_klangprobe FILE [MS FILE]...
// connects to the sound server first, as a game is connected after its first sound,
// then plays the first file at once and each further one MS milliseconds after the one
// before was due (the times add up from the first sound, so a late timer does not
// shift the sounds after it). Prints for each sound the wall-clock time of its request
// ("sound N requested at SECONDS", microseconds since 1970), then how long the stream
// stayed open after the last sound started. Ends with 1 when there is no sound server
// or the stream never opened,
// 2 when it is still open after ten seconds.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

#include "klang/klang.h"

namespace {

double Jetzt() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.size() % 2 == 0) {
        std::fprintf(stderr, "usage: lindenhof_klangprobe FILE [MS FILE]...\n");
        return 64;
    }
    lindenhof::TKlang klang;
    QElapsedTimer verbindung;
    verbindung.start();
    if (!klang.Verbinde()) {
        std::fprintf(stderr, "no sound server\n");
        return 1;
    }
    std::printf("connected in %lld ms\n", static_cast<long long>(verbindung.elapsed()));
    QElapsedTimer seitErstem;
    QElapsedTimer seitLetztem;
    QTimer pruefung;
    int ergebnis = 0;
    QObject::connect(&pruefung, &QTimer::timeout, &app, [&] {
        if (klang.StromOffen()) {
            if (seitLetztem.elapsed() > 10000) {
                ergebnis = 2;
                app.quit();
            }
            return;
        }
        std::printf("stream open %lld ms after the last sound started\n",
                    static_cast<long long>(seitLetztem.elapsed()));
        app.quit();
    });
    qint64 faellig = 0;  // ms after the first sound
    std::function<void(int)> spiele = [&](int i) {
        const double zeit = Jetzt();
        klang.Spiele(args[i]);
        std::printf("sound %d requested at %.6f\n", i / 2 + 1, zeit);
        std::fflush(stdout);
        if (!klang.StromOffen()) {
            std::fprintf(stderr, "no audio stream for %s\n", qPrintable(args[i]));
            ergebnis = 1;
            app.quit();
        } else if (i + 1 == args.size()) {
            seitLetztem.start();
            pruefung.start(10);
        } else {
            faellig += args[i + 1].toInt();
            const qint64 warten = std::max<qint64>(0, faellig - seitErstem.elapsed());
            QTimer::singleShot(std::chrono::milliseconds(warten), Qt::PreciseTimer, &app,
                               [&spiele, i] { spiele(i + 2); });
        }
    };
    QTimer::singleShot(0, &app, [&] {
        seitErstem.start();
        spiele(0);
    });
    app.exec();
    return ergebnis;
}
