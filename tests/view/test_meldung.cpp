// The message boxes: caption, icon, text, German buttons, place and answer. Each box
// is answered from inside its own modal loop, so no box is left open.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "view/meldung.h"

namespace lindenhof {
namespace {

// Waits for the next modal message box, hands it to pruefe, then presses the button
// with the text knopf (or Escape when knopf is empty).
class Antwort {
public:
    // Polling starts in the constructor, so an Antwort must exist before the call that opens the
    // box: that call blocks until the box is answered, and the timer then fires inside the box's
    // own event loop.
    Antwort(QString knopf, std::function<void(QMessageBox&)> pruefe = {})
        : knopf(std::move(knopf)), pruefe(std::move(pruefe)) {
        QObject::connect(&timer, &QTimer::timeout, [this] { Schaue(); });
        // The timer repeats, because the first ticks can come before the box is up; Schaue simply
        // returns until it finds a visible one.
        timer.start(5);
    }
    // Stays false when no box came up. The tests check it after the call, since the expectations
    // inside pruefe would otherwise be skipped without a failure.
    bool gesehen = false;

private:
    void Schaue() {
        // The cast gives null both when no modal widget is active and when the active one is not a
        // message box, so one test below covers both.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        // Stopped before the checks and the answer, so one Antwort answers one box and leaves a
        // later one to its successor.
        timer.stop();
        gesehen = true;
        if (pruefe) pruefe(*box);
        if (knopf.isEmpty()) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(box, &esc);
            return;
        }
        // The text is compared with its mnemonic sign, so callers must pass "&Ja", not "Ja".
        for (QAbstractButton* b : box->buttons())
            if (b->text() == knopf) return b->click();
        ADD_FAILURE() << "no button " << knopf.toStdString();
        // Closes the box even though no button matched; otherwise the blocked call would not
        // return and the test would hang instead of failing.
        box->done(0);
    }

    QString knopf;
    std::function<void(QMessageBox&)> pruefe;
    QTimer timer;
};

// Sorted, because the order of the buttons depends on the platform's style; expected lists must be
// in sorted order too.
QStringList Knoepfe(const QMessageBox& box) {
    QStringList texte;
    for (QAbstractButton* b : box.buttons()) texte << b->text();
    texte.sort();
    return texte;
}

// Top left corner that centres the box, frame included, on the usable screen area. With an area of
// 800 x 600 at 0,0 the centre is (399, 299), so a frame of 200 x 100 belongs at (299, 249).
QPoint BildschirmMitte(const QMessageBox& box) {
    const QSize s = box.frameGeometry().size();
    return box.screen()->availableGeometry().center() - QPoint(s.width() / 2, s.height() / 2);
}

class Meldung : public testing::Test {
protected:
    void SetUp() override {
        hauptfenster.setGeometry(100, 80, 440, 540);
        hauptfenster.show();
    }
    QWidget hauptfenster;
};

TEST_F(Meldung, RuleMessageBox) {
    Antwort a(QStringLiteral("OK"), [this](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Information"));
        EXPECT_EQ(box.icon(), QMessageBox::Information);
        // Each carriage return passed in below is expected as a line feed, so the pair of them
        // gives one blank line.
        EXPECT_EQ(
            box.text(),
            QStringLiteral("Bitte wähle zum Setzen eines neuen\n\nSteines ein leeres Feld aus."));
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(Knoepfe(box), QStringList{QStringLiteral("OK")});
        // The offsets count from the window's frame, not its content: with the frame at (100, 80)
        // the box belongs at (165, 300).
        EXPECT_EQ(box.pos(), hauptfenster.frameGeometry().topLeft() + QPoint(65, 220));
    });
    ZeigeRegelMeldung(
        &hauptfenster,
        QStringLiteral("Bitte wähle zum Setzen eines neuen\r\rSteines ein leeres Feld aus."), 65,
        220);
    EXPECT_TRUE(a.gesehen);
}

// The boxes of the main window grow with its size above 100 %, text and buttons; at
// 100 % and below they have the system font as any box.
TEST_F(Meldung, BoxesGrowWithTheWindowsSize) {
    // groesse is the factor passed in, schrift the font factor expected from it: 0.75 still
    // expects 1, as the font does not shrink.
    struct Fall {
        qreal groesse, schrift;
    };
    const qreal system = QFontInfo(QApplication::font()).pointSizeF();
    QSize bei100;
    // Size 1 must come first, since it fills bei100, with which the other sizes are compared.
    for (const Fall& f : {Fall{1, 1}, Fall{0.75, 1}, Fall{2, 2}, Fall{1.5, 1.5}}) {
        QSize groesse;
        const auto pruefe = [&](QMessageBox& box) {
            EXPECT_NEAR(QFontInfo(box.font()).pointSizeF(), system * f.schrift, 0.6) << f.groesse;
            for (QAbstractButton* b : box.buttons())
                EXPECT_NEAR(QFontInfo(b->font()).pointSizeF(), system * f.schrift, 0.6);
            groesse = box.size();
        };
        {
            // The scope ends this Antwort before the next one starts; had it missed its box, it
            // would still be polling and would meet the question below.
            Antwort a(QStringLiteral("OK"), pruefe);
            ZeigeRegelMeldung(&hauptfenster,
                              QStringLiteral("Bitte einen gegnerischen Stein entfernen."), 90, 220,
                              f.groesse);
            EXPECT_TRUE(a.gesehen);
        }
        if (f.groesse == 1) bei100 = groesse;
        if (f.groesse > 1) {
            // The box grows up to its widest (Qt's: half the screen, at most 500 pixels);
            // a longer text then wraps.
            const int breiteste = std::min(hauptfenster.screen()->geometry().width() / 2, 500);
            EXPECT_GT(groesse.height(), bei100.height()) << f.groesse;
            // A box 300 wide at size 1 would need 600 at size 2, but on a screen at least 1000
            // wide the limit of 500 applies.
            EXPECT_GE(groesse.width(),
                      std::min(breiteste, static_cast<int>(bei100.width() * f.groesse)))
                << f.groesse;
        } else {
            EXPECT_EQ(groesse, bei100);
        }
        Antwort a(QStringLiteral("&Ja"), pruefe);
        EXPECT_EQ(ZeigeFrageMittig(&hauptfenster, QStringLiteral("Weiter?"), f.groesse),
                  TAntwort::Ja);
    }
}

TEST_F(Meldung, NegativeCoordinatesFallBackToTheScreenCentre) {
    // The offsets (90, 220) are added to the window's place: x = -200 gives -110 and y = -300
    // gives -80, both negative, while 50 stays positive on either axis. Each axis falls back on
    // its own.
    const struct {
        QPoint fenster;
        bool xMitte, yMitte;
    } faelle[] = {{{-200, 50}, true, false}, {{50, -300}, false, true}, {{-200, -300}, true, true}};
    for (const auto& f : faelle) {
        hauptfenster.move(f.fenster);
        const QPoint ecke = hauptfenster.frameGeometry().topLeft() + QPoint(90, 220);
        Antwort a(QStringLiteral("OK"), [&](QMessageBox& box) {
            const QPoint mitte = BildschirmMitte(box);
            EXPECT_EQ(box.pos().x(), f.xMitte ? mitte.x() : ecke.x());
            EXPECT_EQ(box.pos().y(), f.yMitte ? mitte.y() : ecke.y());
        });
        ZeigeRegelMeldung(&hauptfenster,
                          QStringLiteral("Bitte einen gegnerischen Stein entfernen."), 90, 220);
        EXPECT_TRUE(a.gesehen);
    }
}

TEST_F(Meldung, QuestionAnswersJaOrNein) {
    const struct {
        QString knopf;
        bool antwort;
    } faelle[] = {
        {QStringLiteral("&Ja"), true}, {QStringLiteral("&Nein"), false}, {QString(), false}};
    for (const auto& f : faelle) {
        Antwort a(f.knopf, [this](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), QStringLiteral("Bestätigung"));
            EXPECT_EQ(box.icon(), QMessageBox::Question);
            // The extra parentheses keep the comma inside the braces from splitting the macro's
            // arguments.
            EXPECT_EQ(Knoepfe(box), (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
            EXPECT_EQ(box.text(), QStringLiteral("Unentschieden?\nWirklich?"));
            EXPECT_EQ(box.pos(), hauptfenster.frameGeometry().topLeft() + QPoint(90, 220));
        });
        EXPECT_EQ(ZeigeFrage(&hauptfenster, QStringLiteral("Unentschieden?\rWirklich?"), 90, 220),
                  f.antwort)
            << f.knopf.toStdString();
        EXPECT_TRUE(a.gesehen);
    }
}

// The centred question (whether the last tournament goes on) is answered only by its
// buttons: Escape or closing the box leaves it open, where a rule question says "&Nein".
TEST_F(Meldung, CentredQuestionLeftOpenByEscapeOrClosing) {
    const struct {
        QString knopf;
        TAntwort antwort;
    } faelle[] = {{QStringLiteral("&Ja"), TAntwort::Ja},
                  {QStringLiteral("&Nein"), TAntwort::Nein},
                  {QString(), TAntwort::Offen}};
    for (const auto& f : faelle) {
        Antwort a(f.knopf);
        EXPECT_EQ(ZeigeFrageMittig(&hauptfenster, QStringLiteral("Weiter?")), f.antwort)
            << f.knopf.toStdString();
        EXPECT_TRUE(a.gesehen);
    }
    bool gesehen = false;
    // The outer timer fires once the box's event loop runs, and only then do the 20 ms begin,
    // which gives the box time to show. Capturing by reference is fine, as the call below blocks
    // meanwhile.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(20, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                gesehen = true;
                box->close();
            }
        });
    });
    EXPECT_EQ(ZeigeFrageMittig(&hauptfenster, QStringLiteral("Weiter?")), TAntwort::Offen);
    EXPECT_TRUE(gesehen);
}

TEST_F(Meldung, ErrorBoxCentredOrAtItsCorner) {
    Antwort mitte(QStringLiteral("OK"), [](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Fehler"));
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        EXPECT_EQ(Knoepfe(box), QStringList{QStringLiteral("OK")});
        EXPECT_EQ(box.pos(), BildschirmMitte(box));
    });
    ZeigeFehlerBox(nullptr, QStringLiteral("Die Datei kann nicht gelesen werden."));
    EXPECT_TRUE(mitte.gesehen);

    Antwort ecke(QStringLiteral("OK"), [](QMessageBox& box) {
        // The point is a place on the screen, not an offset: the window stands at (100, 80), yet
        // the box is expected at exactly (400, 300).
        EXPECT_EQ(box.pos(), QPoint(400, 300));
        EXPECT_EQ(box.text(), QStringLiteral("<b>kein Fett</b>"));
    });
    ZeigeFehlerBox(&hauptfenster, QStringLiteral("<b>kein Fett</b>"), QPoint(400, 300));
    EXPECT_TRUE(ecke.gesehen);
}

}  // namespace
}  // namespace lindenhof
