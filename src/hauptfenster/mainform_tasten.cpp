// The keyboard in the main window: every key of this window reaches the rules once,
// whatever widget has the focus; keys of dialogs, the help and the menu bar in use are
// not the board's.
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include "hauptfenster/mainform.h"
#include "studie/analysefenster.h"
#include "studie/studie.h"
#include "view/spielfeld.h"
#include "view/tasten.h"

namespace lindenhof {

bool TMainform::eventFilter(QObject* watched, QEvent* event) {
    // A new system font changes the dialogs' scale.
    if (event->type() == QEvent::ApplicationFontChange && watched == this) DialogeSkalieren();
    if (event->type() == QEvent::KeyPress && IstErsterEmpfaenger(watched)) {
        TasteGedrueckt(*static_cast<QKeyEvent*>(event));
    }
    return QMainWindow::eventFilter(watched, event);
}

// A key event travels from the focused widget up to its window and passes the
// application's filter at every step; it counts once, at its first receiver in this
// window. Keys of other windows (dialogs, help) and of the menu bar while it is worked
// with the keyboard are not ours.
bool TMainform::IstErsterEmpfaenger(const QObject* watched) const {
    if (!watched->isWidgetType()) return false;
    const auto* w = static_cast<const QWidget*>(watched);
    if (w->window() != this || qobject_cast<const QMenuBar*>(w)) return false;
    const QWidget* fokus = QApplication::focusWidget();
    // A menu closed after keyboard use leaves the focus on the menu bar, which does not
    // see the keys then; they reach the window itself.
    if (fokus && fokus->window() == this && !qobject_cast<const QMenuBar*>(fokus))
        return w == fokus;
    return w == this;
}

void TMainform::TasteGedrueckt(const QKeyEvent& taste) {
    // The keys of the study panel, once the player has gone into it, are its own.
    if (studie && studie->HatFokus()) return;
    // While the board shows an analysed position it takes no keys; Escape ends that
    // first (and only the next one leaves full screen), and the arrows, Pos1 and Ende
    // step through the game analysed.
    if (Spielfeld->AnsichtAktiv()) {
        if (taste.key() == Qt::Key_Escape)
            ZurueckZumSpiel();
        else if (taste.modifiers() == Qt::NoModifier && !nebenlinie)
            Studie()->Analyse()->Schritt(taste.key());
        return;
    }
    if (taste.key() == Qt::Key_Escape && vollbild) {
        SetzeVollbild(false);
        return;
    }
    if (const auto code = VirtuellerTastencode(taste)) spiel.FormKeyDown(*code);
}

}  // namespace lindenhof
