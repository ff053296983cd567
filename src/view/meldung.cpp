#include "view/meldung.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace lindenhof {

namespace {

// A message box that puts its top-left corner where it is told once its size is
// known; coordinates below 0 fall back to the centre of the screen.
class TMeldungsBox : public QMessageBox {
public:
    TMeldungsBox(Icon symbol, const QString& titel, const QString& text, QWidget* parent,
                 std::optional<QPoint> ecke)
        : QMessageBox(parent), ecke(ecke) {
        setIcon(symbol);
        setWindowTitle(titel);
        setTextFormat(Qt::PlainText);
        setText(QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    }

protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);
        move(Platz());
    }

private:
    QPoint Platz() const {
        const QScreen* schirm = parentWidget() ? parentWidget()->screen() : screen();
        if (!schirm) return ecke.value_or(QPoint(0, 0));
        const QSize groesse = frameGeometry().size();
        const QPoint mitte = schirm->availableGeometry().center() -
                             QPoint(groesse.width() / 2, groesse.height() / 2);
        if (!ecke) return mitte;
        return {ecke->x() >= 0 ? ecke->x() : mitte.x(), ecke->y() >= 0 ? ecke->y() : mitte.y()};
    }

    std::optional<QPoint> ecke;
};

std::optional<QPoint> Ecke(QWidget* hauptfenster, int dx, int dy) {
    if (!hauptfenster) return std::nullopt;
    return hauptfenster->frameGeometry().topLeft() + QPoint(dx, dy);
}

}  // namespace

void ZeigeRegelMeldung(QWidget* hauptfenster, const QString& text, int dx, int dy) {
    TMeldungsBox box(QMessageBox::Information, QStringLiteral("Information"), text, hauptfenster,
                     Ecke(hauptfenster, dx, dy));
    box.setDefaultButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
    box.exec();
}

bool ZeigeFrage(QWidget* hauptfenster, const QString& text, int dx, int dy) {
    TMeldungsBox box(QMessageBox::Question, QStringLiteral("Bestätigung"), text, hauptfenster,
                     Ecke(hauptfenster, dx, dy));
    QPushButton* ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(ja);
    box.setEscapeButton(nein);
    box.exec();
    return box.clickedButton() == ja;
}

void ZeigeFehlerBox(QWidget* parent, const QString& text, std::optional<QPoint> obenLinks) {
    TMeldungsBox box(QMessageBox::Critical, QStringLiteral("Fehler"), text, parent, obenLinks);
    box.setDefaultButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
    box.exec();
}

void Piep() {
    QApplication::beep();
}

}  // namespace lindenhof
