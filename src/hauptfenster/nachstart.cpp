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
    TErstesBild(QWidget* fenster, std::function<void()> auftrag)
        : QObject(fenster), fenster_(fenster), auftrag_(std::move(auftrag)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint || fertig_ || !o->isWidgetType()) return false;
        gemalt_.insert(static_cast<QWidget*>(o)->window());
        const QWidget* dialog = QApplication::activeModalWidget();
        if (!gemalt_.count(fenster_) || (dialog && !gemalt_.count(dialog))) return false;
        fertig_ = true;
        qApp->removeEventFilter(this);
        // Two turns of the event loop later: the paint has reached the screen, and what
        // was queued for that moment has run first.
        QTimer::singleShot(0, this, [this] {
            QTimer::singleShot(0, this, [this] {
                auftrag_();
                deleteLater();
            });
        });
        return false;
    }

private:
    QWidget* fenster_;
    std::function<void()> auftrag_;
    std::set<const QWidget*> gemalt_;
    bool fertig_ = false;
};

}  // namespace

void NachDemErstenBild(QWidget* fenster, std::function<void()> auftrag) {
    new TErstesBild(fenster, std::move(auftrag));
}

}  // namespace lindenhof
