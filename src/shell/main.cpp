// Program start of Lindenhof: the main window (with its checks of the machine), the
// settings dialog, the winner dialog, then the event loop. The first activation of
// the main window opens the settings dialog.
#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include "shell/mainform.h"
#include "shell/optionenform.h"
#include "shell/sieg.h"

namespace {

// The installed icon of the desktop entry, else the four sails of the board drawn here.
QIcon ProgrammSymbol() {
    const QIcon thema = QIcon::fromTheme(QStringLiteral("lindenhof"));
    if (!thema.isNull()) return thema;
    QPixmap bild(64, 64);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 0, 0));
    p.drawEllipse(2, 2, 60, 60);
    p.setBrush(Qt::white);
    p.translate(32, 32);
    const QPolygon fluegel({{-3, -5}, {-3, -27}, {9, -24}, {9, -5}});
    for (int i = 0; i < 4; ++i) {
        p.drawPolygon(fluegel);
        p.rotate(90);
    }
    return QIcon(bild);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lindenhof"));
    QApplication::setDesktopFileName(QStringLiteral("de.lindenhof_spiel.Lindenhof"));
    QApplication::setWindowIcon(ProgrammSymbol());

    lindenhof::TMainform Mainform;
    if (!Mainform.Startbereit()) return 1;
    lindenhof::TOptionenform Optionenform(Mainform.Daten(), &Mainform);
    lindenhof::TSiegForm SiegForm(
        Mainform.Daten(),
        [&Mainform](const QString& datei) { Mainform.Spiele(datei.toStdString()); }, &Mainform);
    Mainform.SetzeDialoge(&Optionenform, &SiegForm);

    Mainform.show();
    QTimer::singleShot(0, &Mainform, [&Mainform] { Mainform.FormActivate(); });
    return app.exec();
}
