// The start benchmark's yardstick: a bare QMainWindow with a menu and a modal dialog,
// a program of its own that links Qt Widgets and nothing else. Built with
// STARTBENCH_MULTIMEDIA it first asks Qt Multimedia for the audio outputs, as a
// program that plays its sounds through Qt would.
//
//   lindenhof_startbench_nackt [width height]   (default 440 x 540)
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#ifdef STARTBENCH_MULTIMEDIA
#include <QAudioDevice>
#include <QMediaDevices>
#endif

#include "kind.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
#ifdef STARTBENCH_MULTIMEDIA
    const bool ton = !QMediaDevices::audioOutputs().isEmpty();
#else
    const bool ton = false;
#endif
    QMainWindow fenster;
    startbench::TZiel ziel;
    app.installEventFilter(&ziel);
    fenster.menuBar()->addMenu(QStringLiteral("&Spiel"))->addAction(QStringLiteral("&Neu"));
    fenster.setCentralWidget(new QLabel(ton ? QStringLiteral("Ton") : QStringLiteral("Still")));
    fenster.resize(argc > 2 ? QSize(std::atoi(argv[1]), std::atoi(argv[2])) : QSize(440, 540));
    fenster.show();
    QDialog dialog(&fenster);
    dialog.resize(400, 300);
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.exec(); });
    return app.exec();
}
