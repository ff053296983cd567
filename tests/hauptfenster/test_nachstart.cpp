// Work left until the first frame: it runs once, after the window and the modal
// dialog opened over it have both been painted, and never for a window not shown.
#include <gtest/gtest.h>

#include <QDialog>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include "hauptfenster/nachstart.h"

namespace lindenhof {
namespace {

class TMaler : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++gemalt;
        return false;
    }
    int gemalt = 0;
};

TEST(NachDemErstenBild, WartetAufFensterUndDialog) {
    QWidget fenster;
    fenster.resize(200, 150);
    QDialog dialog(&fenster);
    dialog.setModal(true);
    TMaler fensterMaler, dialogMaler;
    fenster.installEventFilter(&fensterMaler);
    dialog.installEventFilter(&dialogMaler);
    int laeufe = 0;
    bool dialogWarGemalt = false, fensterWarGemalt = false;
    NachDemErstenBild(&fenster, [&] {
        ++laeufe;
        fensterWarGemalt = fensterMaler.gemalt > 0;
        dialogWarGemalt = dialogMaler.gemalt > 0;
    });
    QTest::qWait(20);
    EXPECT_EQ(laeufe, 0) << "a window not shown";

    fenster.show();
    dialog.show();
    QTRY_COMPARE(laeufe, 1);
    EXPECT_TRUE(fensterWarGemalt);
    EXPECT_TRUE(dialogWarGemalt);
    fenster.update();
    dialog.update();
    QTest::qWait(20);
    EXPECT_EQ(laeufe, 1) << "once only";
}

}  // namespace
}  // namespace lindenhof
