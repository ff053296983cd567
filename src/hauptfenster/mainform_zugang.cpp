// The main window's spoken line for screen readers: after every change of the game the
// new sentences of the course (turns, the mill's removal request, phase, whose turn,
// the end) go to the announcement object; F3 says the last turn again, F6 moves the
// keyboard into the move list and back.
#include <QAction>
#include <QTimer>

#include "hauptfenster/mainform.h"
#include "rules/ansage.h"
#include "studie/studie.h"
#include "studie/zugliste.h"
#include "view/zugang.h"

namespace lindenhof {

void TMainform::ErzeugeZugang(QWidget* client) {
    Ansage = new TAnsage(client);
    auto taste = [this](const char* name, const char* text, Qt::Key key, void (TMainform::*tat)()) {
        auto* a = new QAction(tr(text), this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(QKeySequence(key));
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, tat);
        addAction(a);
        return a;
    };
    taste("LageAnsagen", QT_TR_NOOP("Letzten Zug ansagen"), Qt::Key_F3, &TMainform::LageAnsagen);
    taste("ZuglisteBetreten", QT_TR_NOOP("Zugliste betreten"), Qt::Key_F6,
          &TMainform::ZuglisteBetreten);
}

// Many changes come in one action of the game; they are told together once it is done.
void TMainform::AnsageVormerken() {
    if (ansageVorgemerkt || !Ansage) return;
    ansageVorgemerkt = true;
    QTimer::singleShot(0, this, [this] { Ansagen(); });
}

void TMainform::Ansagen() {
    ansageVorgemerkt = false;
    if (!Ansage) return;
    QStringList saetze;
    for (const std::string& satz : ansager.Neu(d, verlauf, *this))
        saetze << QString::fromStdString(satz);
    if (!saetze.isEmpty()) Ansage->Sage(saetze.join(QLatin1Char(' ')));
}

void TMainform::SiegAnsagen(const std::string& name) {
    Ansagen();
    if (Ansage) Ansage->Sage(QString::fromStdString(SiegerSatz(name, *this)));
}

void TMainform::LageAnsagen() {
    if (Ansage) Ansage->Sage(QString::fromStdString(LageSatz(d, verlauf, *this)));
}

// The move list is shown if it was not, and takes the keyboard; F6 again, or Escape in
// the panel, give it back to the board.
void TMainform::ZuglisteBetreten() {
    if (Studie()->HatFokus()) {
        studie->GibFokusAb();
        return;
    }
    studie->ZeigeZuege();
    ZeigeStudie(true);
    studie->Zugliste()->Betrete();
}

}  // namespace lindenhof
