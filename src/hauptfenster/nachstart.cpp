#include "hauptfenster/nachstart.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <set>

namespace lindenhof {
namespace {

// Watches the paint events of the whole program (the dialog is a window of its own)
// until the window and the dialog in front of it have both been painted.
class TErstesBild : public QObject {
public:
    TErstesBild(QWidget* hauptfenster, std::function<void()> danach)
        : QObject(hauptfenster), fenster(hauptfenster), auftrag(std::move(danach)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint || fertig || !o->isWidgetType()) return false;
        gemalt.insert(static_cast<QWidget*>(o)->window());
        const QWidget* dialog = QApplication::activeModalWidget();
        if (!gemalt.count(fenster) || (dialog && !gemalt.count(dialog))) return false;
        fertig = true;
        qApp->removeEventFilter(this);
        // Two turns of the event loop later: the paint has reached the screen, and what
        // was queued for that moment has run first.
        QTimer::singleShot(0, this, [this] {
            QTimer::singleShot(0, this, [this] {
                auftrag();
                deleteLater();
            });
        });
        return false;
    }

private:
    QWidget* fenster;
    std::function<void()> auftrag;
    std::set<const QWidget*> gemalt;
    bool fertig = false;
};

}  // namespace

void NachDemErstenBild(QWidget* fenster, std::function<void()> auftrag) {
    new TErstesBild(fenster, std::move(auftrag));
}

}  // namespace lindenhof
