#include "shell/hilfe.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "shell/pfade.h"
#include "view/meldung.h"

namespace lindenhof {

THilfe::THilfe(QWidget* parent) : QWidget(parent, Qt::Window), browser(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral("Lindenhof - Hilfe"));
    browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    resize(640, 600);
}

bool THilfe::ZeigeInhalt() {
    const QString pfad = FindeDatei(QString::fromLatin1(Dateiname));
    if (pfad.isEmpty()) {
        ZeigeFehlerBox(parentWidget(), QString::fromUtf8(FehlerText));
        return false;
    }
    // The contents page is the top of the help text.
    browser->setSource(QUrl::fromLocalFile(pfad));
    browser->verticalScrollBar()->setValue(0);
    show();
    raise();
    activateWindow();
    return true;
}

}  // namespace lindenhof
