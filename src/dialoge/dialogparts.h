// Pieces the program's dialogs share: the classic silver look with the system's
// sans-serif font at fixed pixel sizes, a radio group, a bevel line, a sunken panel, a
// clickable label and a pair of arrow buttons.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QStringList>
#include <QWidget>

#include "dialoge/knopfbilder.h"

class QButtonGroup;
class QFrame;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace lindenhof {

// The system's sans-serif face at a size in pixels.
QFont SansFont(int pixels, bool bold = false);

// Silver window and buttons, white edit fields, black text (grey when disabled), the
// 11-pixel font, and a fixed client size.
void SetDialogLook(QWidget* dialog, int width, int height);

// Widens a label to its text, as a label sized to its caption would be, but not past
// its parent's right edge; the system font is wider than the one the layout was made
// for. Never narrower than the label's own width.
void GrowToText(QLabel* label);

// How much larger than drawn the program's dialogs are shown: as large as the main
// window's size (never below its 100 %), and larger again by as much as the system
// font is larger than a usual desktop font of 11 pt, so that their text stays as
// legible as the rest of the desktop's.
qreal DialogFaktor(qreal groesse);

// Shows a dialog built at fixed pixel places at a scale: its size, every child's place
// and size, the fonts set on them and the buttons' pictures grow by the factor from
// what they were made with (remembered at the first call); labels then grow to their
// text again. Items a control lays out itself (a radio group's buttons, the arrows of a
// pair) follow their control.
void SkaliereDialog(QWidget* dialog, qreal faktor);

// A panel with a lowered one-pixel bevel.
QFrame* MakeSunkenPanel(QWidget* parent, const QRect& geometry);

// A push button with one of the program's button pictures.
QPushButton* MakePictureButton(QWidget* parent, const QString& text, Knopfbild bild,
                               const QRect& geometry);

// A framed group of radio buttons laid out one below the other, the chosen one given
// by index. The group is one tab stop that lands on the chosen item; the arrow keys
// move between the items. Each item is named after its German label, whatever the
// language: with a context given, the label shown is its translation there.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QString& title, const QStringList& labels, QWidget* parent,
               const char* kontext = nullptr);

    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const { return items.at(index); }
    int Count() const { return static_cast<int>(items.size()); }

signals:
    // Only when the user picks another item, never when the program sets one; picking
    // the chosen item again changes nothing.
    void ItemClicked(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ButtonClicked(int index);
    void ZeigeTabStopp();

    QButtonGroup* group;
    QList<QRadioButton*> items;
    int shown = -1;
};

// A raised two-pixel line along the top edge of its rectangle.
class BevelLine : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A blue label with a hand pointer that reports a click with the left button. It is a
// Tab stop and a link for assistive tools too: Return, Enter, Space and their "press"
// action click it, and the focus draws a dotted frame.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(const QString& text, QWidget* parent);
    void Klick() { emit Clicked(); }

signals:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

enum class Arrow { Up, Down };

// Two small arrow buttons one above the other, one tab stop; the Up and Down keys act
// as the arrows. It keeps no number of its own: the owner counts.
class UpDownControl : public QWidget {
    Q_OBJECT

public:
    explicit UpDownControl(QWidget* parent);

    QToolButton* Button(Arrow arrow) const { return arrow == Arrow::Up ? up : down; }

signals:
    void Clicked(Arrow arrow);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QToolButton* up;
    QToolButton* down;
};

}  // namespace lindenhof
