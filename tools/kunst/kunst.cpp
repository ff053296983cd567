// Writes the program's icon (PNG and SVG) and pictures of the board for looking at:
//   lindenhof_kunst symbol ICON.png ICON.svg
//   lindenhof_kunst brett BILD.png RATIO [FELD32 VORRAT1 VORRAT2 ENTFERNEN SPIELER HILFE
//                                        GEGNER CURSOR VON MARKIERUNG]
// FELD32 is the board as 32 characters '.', '1', '2' for the points 1 to 32; MARKIERUNG
// the points of the last turn, separated by commas. RATIO is the board's size times the
// screen's pixel ratio (0.75 to 2 and beyond).
#include <QApplication>
#include <QFile>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "view/bilder.h"
#include "view/brettbild.h"

using namespace lindenhof;

namespace {

int Symbol(const char* png, const char* svg) {
    QFile datei(QString::fromLocal8Bit(svg));
    if (!ProgrammSymbolBild(256).save(QString::fromLocal8Bit(png)) ||
        !datei.open(QIODevice::WriteOnly) || datei.write(ProgrammSymbolSvg().toUtf8()) < 0) {
        std::fprintf(stderr, "lindenhof_kunst: cannot write %s or %s\n", png, svg);
        return 1;
    }
    return 0;
}

TDaten Stellung(int argc, char** argv) {
    TDaten d;
    d.Feld[0] = -1;
    const std::string feld = argc > 0 ? argv[0] : "";
    for (std::size_t i = 0; i < feld.size() && i < 32; ++i)
        d.Feld[i + 1] = feld[i] == '1' ? 1 : feld[i] == '2' ? 2 : 0;
    d.Vorrat[1] = static_cast<std::uint8_t>(argc > 1 ? std::stoi(argv[1]) : 12);
    d.Vorrat[2] = static_cast<std::uint8_t>(argc > 2 ? std::stoi(argv[2]) : 12);
    d.AnzahlEntfernen = static_cast<std::uint8_t>(argc > 3 ? std::stoi(argv[3]) : 0);
    d.Spieler = static_cast<std::int8_t>(argc > 4 ? std::stoi(argv[4]) : 1);
    d.MitZughilfe = static_cast<std::uint8_t>(argc > 5 ? std::stoi(argv[5]) : 0);
    d.Gegner = static_cast<std::uint8_t>(argc > 6 ? std::stoi(argv[6]) : 0);
    d.CursorFeld = static_cast<std::uint8_t>(argc > 7 ? std::stoi(argv[7]) : 1);
    d.VonFeld = static_cast<std::uint8_t>(argc > 8 ? std::stoi(argv[8]) : 0);
    d.Phase = d.AnzahlEntfernen > 0 ? 4 : d.Vorrat[d.Spieler] > 0 ? 1 : 2;
    return d;
}

std::vector<std::uint8_t> Markierung(int argc, char** argv) {
    std::vector<std::uint8_t> felder;
    if (argc <= 9) return felder;
    std::istringstream liste(argv[9]);
    for (std::string feld; std::getline(liste, feld, ',');)
        if (!feld.empty()) felder.push_back(static_cast<std::uint8_t>(std::stoi(feld)));
    return felder;
}

int Brett(const char* png, qreal verhaeltnis, int argc, char** argv) {
    TBrettBild bild(verhaeltnis);
    bild.SpielfeldPaint(Stellung(argc, argv), Markierung(argc, argv));
    if (bild.Sichtbar().save(QString::fromLocal8Bit(png))) return 0;
    std::fprintf(stderr, "lindenhof_kunst: cannot write %s\n", png);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string befehl = argc > 1 ? argv[1] : "";
    if (befehl == "symbol" && argc == 4) return Symbol(argv[2], argv[3]);
    if (befehl == "brett" && argc >= 4)
        return Brett(argv[2], std::stod(argv[3]), argc - 4, argv + 4);
    std::fprintf(stderr,
                 "usage: lindenhof_kunst symbol ICON.png ICON.svg\n"
                 "       lindenhof_kunst brett BILD.png RATIO [FELD32 VORRAT1 VORRAT2 "
                 "ENTFERNEN SPIELER HILFE GEGNER CURSOR VON MARKIERUNG]\n");
    return 2;
}
