#include "view/meldung.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace lindenhof {

namespace {

// A message box that puts its top-left corner where it is told once its size is
// known; coordinates below 0 fall back to the centre of the screen.
class TMeldungsBox : public QMessageBox {
public:
    TMeldungsBox(Icon symbol, const QString& titel, const QString& text, QWidget* parent,
                 std::optional<QPoint> ecke, bool mittig = false)
        : QMessageBox(parent), ecke(ecke), mittig(mittig) {
        setIcon(symbol);
        setWindowTitle(titel);
        setTextFormat(Qt::PlainText);
        setText(QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    }

    // Left by Escape or by closing the window rather than by a button.
    bool Offen() const { return offen; }
    // Text and buttons grow with the main window; the box lays itself out anew.
    void SetzeGroesse(qreal groesse) {
        if (groesse <= 1) return;
        QFont schrift = QApplication::font();
        if (schrift.pointSizeF() > 0)
            schrift.setPointSizeF(schrift.pointSizeF() * groesse);
        else
            schrift.setPixelSize(static_cast<int>(std::lround(schrift.pixelSize() * groesse)));
        setFont(schrift);
    }

protected:
    // QMessageBox lets both click its escape button: that answer is kept apart here.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->matches(QKeySequence::Cancel)) offen = true;
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        offen = true;
        QMessageBox::closeEvent(e);
    }

    void showEvent(QShowEvent* e) override {
        // The base class goes first because Platz() needs the final frame size to centre or clamp
        // the box.
        QMessageBox::showEvent(e);
        move(Platz());
    }

private:
    QPoint Platz() const {
        const QScreen* schirm = parentWidget() ? parentWidget()->screen() : screen();
        if (!schirm) return ecke.value_or(QPoint(0, 0));
        const QSize groesse = frameGeometry().size();
        const QRect platz = schirm->availableGeometry();
        const QPoint mitte = platz.center() - QPoint(groesse.width() / 2, groesse.height() / 2);
        if (mittig && parentWidget()) {
            // Over the middle of the main window, and whole on the screen.
            const QPoint ort = parentWidget()->frameGeometry().center() -
                               QPoint(groesse.width() / 2, groesse.height() / 2);
            // QRect::right() is left + width - 1, hence the + 1: on a screen from 0 to 1919 a box
            // 400 wide may start at 1520 at most. The inner max keeps the upper bound from falling
            // below the lower one, which std::clamp forbids; a box larger than the screen then
            // sticks to the left or top edge.
            return {std::clamp(ort.x(), platz.left(),
                               std::max(platz.left(), platz.right() + 1 - groesse.width())),
                    std::clamp(ort.y(), platz.top(),
                               std::max(platz.top(), platz.bottom() + 1 - groesse.height()))};
        }
        if (!ecke) return mitte;
        // Each axis falls back on its own: (-5, 120) is centred across but keeps y = 120.
        return {ecke->x() >= 0 ? ecke->x() : mitte.x(), ecke->y() >= 0 ? ecke->y() : mitte.y()};
    }

    std::optional<QPoint> ecke;
    bool mittig;
    bool offen = false;
};

// The boxes the game's rules open (rule messages and questions about the running game)
// carry this mark, so that the end of the game can close them.
constexpr char RegelboxMarke[] = "lindenhofRegelbox";

std::optional<QPoint> Ecke(QWidget* hauptfenster, int dx, int dy) {
    if (!hauptfenster) return std::nullopt;
    return hauptfenster->frameGeometry().topLeft() + QPoint(dx, dy);
}

TAntwort Frage(QWidget* hauptfenster, const QString& text, std::optional<QPoint> ecke, bool mittig,
               qreal groesse) {
    TMeldungsBox box(QMessageBox::Question, QCoreApplication::translate("Meldung", "Bestätigung"),
                     text, hauptfenster, ecke, mittig);
    box.SetzeGroesse(groesse);
    box.setProperty(RegelboxMarke, !mittig);
    QPushButton* ja =
        box.addButton(QCoreApplication::translate("Meldung", "&Ja"), QMessageBox::YesRole);
    QPushButton* nein =
        box.addButton(QCoreApplication::translate("Meldung", "&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(ja);
    box.setEscapeButton(nein);
    box.exec();
    if (box.clickedButton() == ja) return TAntwort::Ja;
    return box.Offen() ? TAntwort::Offen : TAntwort::Nein;
}

}  // namespace

void ZeigeRegelMeldung(QWidget* hauptfenster, const QString& text, int dx, int dy, qreal groesse) {
    TMeldungsBox box(QMessageBox::Information,
                     QCoreApplication::translate("Meldung", "Information"), text, hauptfenster,
                     Ecke(hauptfenster, dx, dy));
    box.SetzeGroesse(groesse);
    box.setProperty(RegelboxMarke, true);
    box.setDefaultButton(
        box.addButton(QCoreApplication::translate("Meldung", "OK"), QMessageBox::AcceptRole));
    box.exec();
}

void SchliesseRegelBoxen(QWidget* hauptfenster) {
    if (!hauptfenster) return;
    // done() only ends the box's exec(); the function that opened it destroys it afterwards, so
    // the pointers in this list stay valid throughout the loop.
    for (QMessageBox* box : hauptfenster->findChildren<QMessageBox*>(Qt::FindDirectChildrenOnly))
        if (box->property(RegelboxMarke).toBool() && box->isVisible()) box->done(QDialog::Rejected);
}

bool ZeigeFrage(QWidget* hauptfenster, const QString& text, int dx, int dy, qreal groesse) {
    // A rule question left by Escape or closed is answered "&Nein", as ever.
    return Frage(hauptfenster, text, Ecke(hauptfenster, dx, dy), false, groesse) == TAntwort::Ja;
}

TAntwort ZeigeFrageMittig(QWidget* hauptfenster, const QString& text, qreal groesse) {
    return Frage(hauptfenster, text, std::nullopt, true, groesse);
}

void ZeigeFehlerBox(QWidget* parent, const QString& text, std::optional<QPoint> obenLinks) {
    TMeldungsBox box(QMessageBox::Critical, QCoreApplication::translate("Meldung", "Fehler"), text,
                     parent, obenLinks);
    box.setDefaultButton(
        box.addButton(QCoreApplication::translate("Meldung", "OK"), QMessageBox::AcceptRole));
    box.exec();
}

void Piep() {
    QApplication::beep();
}

}  // namespace lindenhof
