// The program's icon, painted on a thread of its own, answers as the icon made on the
// spot of the same pictures does: its sizes, the pixels of each size and of sizes
// between, the greyed-out picture, a screen of ratio 2, and painted into a rectangle.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "view/bilder.h"

namespace lindenhof {
namespace {

QImage Gemalt(const QIcon& symbol, QIcon::Mode art) {
    QImage bild(40, 30, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    symbol.paint(&p, bild.rect(), Qt::AlignCenter, art);
    return bild;
}

TEST(ProgrammSymbol, WieDasSymbolAusDenselbenBildern) {
    QIcon vorbild;
    for (int groesse : {16, 22, 24, 32, 48, 64})
        vorbild.addPixmap(QPixmap::fromImage(ProgrammSymbolBild(groesse)));
    const QIcon symbol = ProgrammSymbol();
    ASSERT_FALSE(symbol.isNull());
    EXPECT_EQ(symbol.availableSizes(), vorbild.availableSizes());

    struct Fall {
        QSize groesse;
        QIcon::Mode art;
        qreal verhaeltnis;
    };
    const Fall faelle[] = {
        {{16, 16}, QIcon::Normal, 1},   {{64, 64}, QIcon::Normal, 1},
        {{20, 20}, QIcon::Normal, 1},   {{128, 128}, QIcon::Normal, 1},
        {{32, 32}, QIcon::Disabled, 1}, {{24, 24}, QIcon::Active, 1},
        {{32, 32}, QIcon::Normal, 2},   {{40, 30}, QIcon::Selected, 1.5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.groesse.width() << "x" << f.groesse.height() << " "
                                        << f.art << " @" << f.verhaeltnis);
        const QPixmap ist = symbol.pixmap(f.groesse, f.verhaeltnis, f.art);
        const QPixmap soll = vorbild.pixmap(f.groesse, f.verhaeltnis, f.art);
        EXPECT_EQ(ist.devicePixelRatio(), soll.devicePixelRatio());
        EXPECT_EQ(ist.toImage(), soll.toImage());
        EXPECT_EQ(symbol.actualSize(f.groesse, f.art), vorbild.actualSize(f.groesse, f.art));
        EXPECT_EQ(Gemalt(symbol, f.art), Gemalt(vorbild, f.art));
    }
}

}  // namespace
}  // namespace lindenhof
