// "Stellung aufbauen": a click or Space turns a point empty → 1 → 2 → empty, the
// arrows move the frame as on player 2's board, and the dialog judges every position
// live by the rules' own checks; only an allowed one can be played.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest/QTest>

#include "dialoge/stellungaufbauen.h"
#include "rules/tabellen.h"

namespace lindenhof {
namespace {

// The board drawn in the middle of its square, the points as on the game's board.
QPoint Mitte(const TAufbauBrett& b, int p) {
    const qreal m = std::min(b.width(), b.height()) / 427.0;
    const qreal x = (b.width() - 427 * m) / 2, y = (b.height() - 427 * m) / 2;
    return QPoint(static_cast<int>(x + (FeldKoordinaten[p].X + 25) * m),
                  static_cast<int>(y + (FeldKoordinaten[p].Y + 21.5) * m));
}

TEST(StellungAufbauen, KlickUndLeertasteDrehenDenPunktWeiter) {
    TStellungAufbauen dialog(nullptr);
    dialog.show();
    TAufbauBrett& brett = *dialog.Brett;
    for (int erwartet : {1, 2, 0, 1}) {
        QTest::mouseClick(&brett, Qt::LeftButton, {}, Mitte(brett, 9));
        EXPECT_EQ(brett.Feld()[9], erwartet);
    }
    EXPECT_EQ(brett.Cursor(), 9);
    brett.setFocus();
    // From 9: right to 10, down to 23, left to 22; Space twice puts player 2's stone.
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left}) QTest::keyClick(&brett, k);
    EXPECT_EQ(brett.Cursor(), CursorTabelle[CursorTabelle[CursorTabelle[9].Rechts].Runter].Links);
    const int punkt = brett.Cursor();
    QTest::keyClick(&brett, Qt::Key_Space);
    QTest::keyClick(&brett, Qt::Key_Space);
    EXPECT_EQ(brett.Feld()[punkt], 2);
}

TEST(StellungAufbauen, UrteilFolgtDenRegeln) {
    struct Fall {
        const char* name;
        std::vector<int> eins, zwei;
        int amZug, hand1, hand2, entfernen;
        const char* urteil;  // the start of what the dialog says
    };
    const Fall faelle[] = {
        {"leer, zwölf in der Hand", {}, {}, 1, 12, 12, 0, "Die Stellung ist erlaubt (Setzen)"},
        {"drei gegen vier, springen",
         {1, 2, 20},
         {14, 30, 31, 9},
         1,
         0,
         0,
         0,
         "Die Stellung ist erlaubt (Springen)"},
        {"vier gegen vier, ziehen",
         {1, 2, 20, 26},
         {14, 30, 31, 9},
         2,
         0,
         0,
         0,
         "Die Stellung ist erlaubt (Ziehen)"},
        {"zu viele Steine",
         {1, 2, 3},
         {},
         1,
         12,
         12,
         0,
         "Nicht erlaubt: Spieler 1 hat mehr als zwölf Steine"},
        {"zu wenige",
         {1, 2},
         {14, 30, 31},
         1,
         0,
         0,
         0,
         "Nicht erlaubt: Spieler 1 hat weniger als drei Steine"},
        {"schon verloren: eingesperrt",
         {4, 5, 6, 20, 21},
         {1, 2, 3, 26},
         2,
         0,
         0,
         0,
         "Nicht erlaubt: Spieler 2 kann nicht ziehen"},
        {"eine Mühle schuldet eine Entfernung",
         {1, 2, 3},
         {14, 30, 31},
         1,
         0,
         0,
         1,
         "Die Stellung ist erlaubt (Entfernen)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TStellungAufbauen dialog(nullptr);
        TBrett feld{};
        for (int p : f.eins) feld[static_cast<std::size_t>(p)] = 1;
        for (int p : f.zwei) feld[static_cast<std::size_t>(p)] = 2;
        dialog.Brett->SetzeFeld(feld);
        dialog.AmZug->setCurrentIndex(f.amZug - 1);
        dialog.Hand1->setValue(f.hand1);
        dialog.Hand2->setValue(f.hand2);
        dialog.Entfernen->setValue(f.entfernen);
        EXPECT_TRUE(dialog.Pruefung().startsWith(QString::fromUtf8(f.urteil)))
            << dialog.Pruefung().toStdString();
        const bool erlaubt = dialog.Pruefung().startsWith("Die Stellung ist erlaubt");
        EXPECT_EQ(dialog.GegenMeister->isEnabled(), erlaubt);
        EXPECT_EQ(dialog.ZuZweit->isEnabled(), erlaubt);
        EXPECT_EQ(dialog.Stellung().has_value(), erlaubt);
        if (erlaubt) {
            EXPECT_EQ(dialog.Stellung()->Spieler, f.amZug);
        }
    }
}

}  // namespace
}  // namespace lindenhof
