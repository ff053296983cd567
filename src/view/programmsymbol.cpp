// The program's icon for the windows. Its pictures are painted on a thread of their own
// from the moment the icon is made, at the very start, while the main window and the
// settings dialog are built; the first window that hands the icon to the window system
// (at its first showing) waits for them, and from then on it is a set of pixmaps like
// any other icon.
#include <QIconEngine>
#include <QPixmap>
#include <future>
#include <utility>
#include <vector>

#include "view/bilder.h"

namespace lindenhof {
namespace {

// The sizes a title bar and a window switcher show. Each window hands every size to
// the window system, so the large ones are left to the desktop's own icon (installed
// as SVG with the program).
constexpr int Groessen[] = {16, 22, 24, 32, 48, 64};

std::vector<QImage> MaleSymbole() {
    std::vector<QImage> bilder;
    for (int groesse : Groessen) bilder.push_back(ProgrammSymbolBild(groesse));
    return bilder;
}

// Answers every question as the icon made of the finished pictures does.
class TSymbolMaschine : public QIconEngine {
public:
    explicit TSymbolMaschine(std::shared_future<std::vector<QImage>> unterwegs)
        : bilder(std::move(unterwegs)) {}

    void paint(QPainter* p, const QRect& r, QIcon::Mode m, QIcon::State s) override {
        Fertig().paint(p, r, Qt::AlignCenter, m, s);
    }
    QSize actualSize(const QSize& g, QIcon::Mode m, QIcon::State s) override {
        return Fertig().actualSize(g, m, s);
    }
    QPixmap pixmap(const QSize& g, QIcon::Mode m, QIcon::State s) override {
        return Fertig().pixmap(g, 1.0, m, s);
    }
    QList<QSize> availableSizes(QIcon::Mode m, QIcon::State s) override {
        return Fertig().availableSizes(m, s);
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("lindenhof-symbol"); }
    QIconEngine* clone() const override { return new TSymbolMaschine(*this); }

private:
    // Pixmaps are made on the main thread only: here, from the pictures painted, which
    // are not kept beside them.
    const QIcon& Fertig() {
        if (fertig.isNull() && bilder.valid()) {
            for (const QImage& bild : bilder.get()) fertig.addPixmap(QPixmap::fromImage(bild));
            bilder = {};
        }
        return fertig;
    }

    std::shared_future<std::vector<QImage>> bilder;
    QIcon fertig;
};

}  // namespace

QIcon ProgrammSymbol() {
    return QIcon(new TSymbolMaschine(std::async(std::launch::async, MaleSymbole).share()));
}

}  // namespace lindenhof
