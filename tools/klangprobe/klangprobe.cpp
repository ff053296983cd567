// Plays sounds through the game's sound path and waits until its audio stream has
// closed again, for measuring on a recorded output:
//   lindenhof_klangprobe FILE [MS FILE]...
// plays the first file at once and each further one MS milliseconds after the call
// for the one before; prints how long the stream stayed open after the last sound started. Ends
// with 1 when the stream never opened, 2 when it is still open after ten seconds.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "shell/klang.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.size() % 2 == 0) {
        std::fprintf(stderr, "usage: lindenhof_klangprobe FILE [MS FILE]...\n");
        return 64;
    }
    lindenhof::TKlang klang;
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
    // Each sound is started from the one before, so that the pause between two calls
    // is MS however long opening the stream took.
    std::function<void(int)> spiele = [&](int i) {
        klang.Spiele(args[i]);
        if (!klang.StromOffen()) {
            std::fprintf(stderr, "no audio stream for %s\n", qPrintable(args[i]));
            ergebnis = 1;
            app.quit();
        } else if (i + 1 == args.size()) {
            seitLetztem.start();
            pruefung.start(10);
        } else {
            QTimer::singleShot(args[i + 1].toInt(), &app, [&spiele, i] { spiele(i + 2); });
        }
    };
    QTimer::singleShot(0, &app, [&spiele] { spiele(0); });
    app.exec();
    return ergebnis;
}
