#include "shell/hilfe.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/pfade.h"
#include "view/meldung.h"
#include "view/zugang.h"

namespace lindenhof {
namespace {

// The window frame around a window's client area.
QMargins Rahmen(const QWidget* w) {
    const QRect innen = w->geometry();
    const QRect aussen = w->frameGeometry();
    return {innen.left() - aussen.left(), innen.top() - aussen.top(),
            aussen.right() - innen.right(), aussen.bottom() - innen.bottom()};
}

}  // namespace

THilfe::THilfe(QWidget* parent)
    : QWidget(parent, Qt::Window),
      browser(new QTextBrowser(this)),
      schliessen(new QPushButton(QStringLiteral("Schließen"), this)) {
    setObjectName(QStringLiteral("HilfeFenster"));
    setWindowTitle(QStringLiteral("Lindenhof - Hilfe"));
    ZeigeAlsFenster(this);
    browser->setOpenExternalLinks(true);
    schliessen->setObjectName(QStringLiteral("Schliessen"));
    schliessen->setAutoDefault(false);
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    // Esc closes the window wherever the focus is inside it.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->setContentsMargins(8, 6, 8, 8);
    knoepfe->addStretch();
    knoepfe->addWidget(schliessen);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(browser);
    layout->addLayout(knoepfe);
    resize(640, 600);
}

bool THilfe::ZeigeInhalt() {
    if (isVisible()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        raise();
        activateWindow();
        return true;
    }
    const QString pfad = FindeDatei(QString::fromLatin1(Dateiname));
    if (pfad.isEmpty()) {
        ZeigeFehlerBox(parentWidget(), QString::fromUtf8(FehlerText));
        return false;
    }
    // The contents page is the top of the help text.
    browser->setSource(QUrl::fromLocalFile(pfad));
    browser->verticalScrollBar()->setValue(0);
    Zentriere();
    show();
    // The text has the keys (scrolling, Esc) as soon as the window is active.
    browser->setFocus();
    raise();
    activateWindow();
    return true;
}

// Centred over the main window's frame, but kept whole on the available area of the
// screen the main window stands on; a screen too small for the window shrinks it.
void THilfe::Zentriere() {
    const QWidget* haupt = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    const QScreen* screen = haupt != nullptr ? haupt->screen() : this->screen();
    if (screen == nullptr) return;
    const QRect flaeche = screen->availableGeometry();
    // Before its first showing the window has no frame yet; it will get one like the
    // main window's.
    const QMargins rahmen =
        haupt != nullptr && !testAttribute(Qt::WA_WState_Created) ? Rahmen(haupt) : Rahmen(this);
    resize(size().boundedTo(flaeche.size().shrunkBy(rahmen)));
    QRect ziel(QPoint(0, 0), size().grownBy(rahmen));
    ziel.moveCenter(haupt != nullptr ? haupt->frameGeometry().center() : flaeche.center());
    // move() places the frame's top-left corner.
    move(std::clamp(ziel.left(), flaeche.left(),
                    std::max(flaeche.left(), flaeche.right() + 1 - ziel.width())),
         std::clamp(ziel.top(), flaeche.top(),
                    std::max(flaeche.top(), flaeche.bottom() + 1 - ziel.height())));
}

}  // namespace lindenhof
