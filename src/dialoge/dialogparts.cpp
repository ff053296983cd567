// Pieces the program's dialogs share.
#include "dialoge/dialogparts.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace lindenhof {

// Sized in pixels because SkaliereSchrift multiplies pixelSize(), which is -1 for a font set in
// points.
QFont SansFont(int pixels, bool bold) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void SetDialogLook(QWidget* dialog, int width, int height) {
    const QColor silver(192, 192, 192);
    QPalette pal = dialog->palette();
    for (auto role : {QPalette::Window, QPalette::Button}) pal.setColor(role, silver);
    pal.setColor(QPalette::Base, Qt::white);
    // Text colours are set group by group, so that the disabled group can get its grey below.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            pal.setColor(group, role, Qt::black);
    }
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    pal.setColor(QPalette::Disabled, QPalette::Light, Qt::white);
    dialog->setPalette(pal);
    dialog->setAutoFillBackground(true);
    // A font set here marks the dialog as having its own, so SkaliereSchrift takes 11 as its base;
    // children without a font of their own follow it.
    dialog->setFont(SansFont(11));
    dialog->setFixedSize(width, height);
}

// Widens a label to its text, never narrows it, and stops 2 pixels short of the parent's right
// edge. A label at x 10, 80 wide, with 130 pixels of text in a parent 100 wide gets min(131, 88) =
// 88.
void GrowToText(QLabel* label) {
    const int text = label->fontMetrics().horizontalAdvance(label->text()) + 1;
    int width = std::max(label->width(), text);
    if (QWidget* parent = label->parentWidget())
        width = std::max(label->width(), std::min(width, parent->width() - label->x() - 2));
    label->resize(width, label->height());
}

qreal DialogFaktor(qreal groesse) {
    constexpr qreal UeblicheSchrift = 11;  // points
    // A font given in pixels has its size in points only as the screen shows it.
    const QFont schrift = QApplication::font();
    // pointSizeF() is -1 for a font given in pixels, hence the detour through QFontInfo.
    const qreal punkte =
        schrift.pointSizeF() > 0 ? schrift.pointSizeF() : QFontInfo(schrift).pointSizeF();
    // Both factors are held at 1 or more, so a small font never shrinks a dialog: size 1.5 with a
    // 22 point font gives 1.5 x 2 = 3, size 1 with 9 points gives 1.
    return std::max<qreal>(groesse, 1) * std::max<qreal>(punkte / UeblicheSchrift, 1);
}

namespace {

// What a widget of a scaled dialog was made with, kept on the widget itself.
constexpr char BasisOrt[] = "lindenhofBasisOrt";
constexpr char BasisSchrift[] = "lindenhofBasisSchrift";
constexpr char BasisBild[] = "lindenhofBasisBild";

// Items that their control lays out, and the inner parts of Qt's own controls.
bool FolgtSeinemElement(const QWidget* w) {
    const QWidget* eltern = w->parentWidget();
    if (qobject_cast<const UpDownControl*>(eltern)) return true;
    if (qobject_cast<const RadioGroup*>(eltern) && qobject_cast<const QRadioButton*>(w))
        return true;
    // The whole chain up to the window is searched, since the inner parts of a combo box or line
    // edit can be nested several levels deep.
    for (const QWidget* p = eltern; p != nullptr && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QLineEdit*>(p)) return true;
    return false;
}

int Mal(int wert, qreal faktor) {
    return static_cast<int>(std::lround(wert * faktor));
}

// The font a widget was given itself, in pixels; 0 when it takes its parent's.
int EigeneSchrift(const QWidget* w) {
    return w->testAttribute(Qt::WA_SetFont) ? w->font().pixelSize() : 0;
}

void SkaliereSchrift(QWidget* w, qreal faktor) {
    // The base must be noted before the first setFont below, which marks the widget as having its
    // own font; a later reading would return the scaled size.
    if (!w->property(BasisSchrift).isValid()) w->setProperty(BasisSchrift, EigeneSchrift(w));
    const int basis = w->property(BasisSchrift).toInt();
    // Such a widget inherits its font, and the parent's has been scaled; setting one here would
    // cut that tie.
    if (basis <= 0) return;
    QFont schrift = w->font();
    schrift.setPixelSize(std::max(1, Mal(basis, faktor)));
    w->setFont(schrift);
}

}  // namespace

// The factor applies to the size the dialog was made with, not to its present one: 1.5 followed by
// 2 gives twice the original, and rounding errors do not add up. The bases are noted at the first
// call, so the dialog and its children must have their unscaled geometry by then.
void SkaliereDialog(QWidget* dialog, qreal faktor) {
    if (!dialog->property(BasisOrt).isValid())
        dialog->setProperty(BasisOrt, QRect({}, dialog->size()));
    const QSize basis = dialog->property(BasisOrt).toRect().size();
    SkaliereSchrift(dialog, faktor);
    const QList<QWidget*> kinder = dialog->findChildren<QWidget*>();
    for (QWidget* w : kinder) {
        if (w->isWindow() || FolgtSeinemElement(w)) continue;
        if (!w->property(BasisOrt).isValid()) w->setProperty(BasisOrt, w->geometry());
        const QRect r = w->property(BasisOrt).toRect();
        SkaliereSchrift(w, faktor);
        // Positions count from the parent's corner, so nested widgets scale by the same factor
        // without adding up their parents' offsets.
        w->setGeometry(Mal(r.x(), faktor), Mal(r.y(), faktor), Mal(r.width(), faktor),
                       Mal(r.height(), faktor));
        // An icon does not grow with its button; its size is scaled from a base of its own, 16 to
        // 24 at factor 1.5.
        if (auto* knopf = qobject_cast<QAbstractButton*>(w); knopf && !knopf->icon().isNull()) {
            if (!knopf->property(BasisBild).isValid())
                knopf->setProperty(BasisBild, knopf->iconSize());
            const QSize bild = knopf->property(BasisBild).toSize();
            knopf->setIconSize({Mal(bild.width(), faktor), Mal(bild.height(), faktor)});
        }
    }
    // The text of a scaled font is not always exactly as much wider.
    for (QWidget* w : kinder)
        if (auto* label = qobject_cast<QLabel*>(w); label && !w->isWindow() &&
                                                    !FolgtSeinemElement(w) && !label->wordWrap() &&
                                                    !label->text().isEmpty())
            GrowToText(label);
    dialog->setFixedSize(Mal(basis.width(), faktor), Mal(basis.height(), faktor));
}

QFrame* MakeSunkenPanel(QWidget* parent, const QRect& geometry) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setGeometry(geometry);
    return panel;
}

QPushButton* MakePictureButton(QWidget* parent, const QString& text, Knopfbild bild,
                               const QRect& geometry) {
    auto* button = new QPushButton(text, parent);
    button->setIcon(KnopfSymbol(bild));
    button->setIconSize(QSize(16, 16));
    button->setGeometry(geometry);
    return button;
}

RadioGroup::RadioGroup(const QString& title, const QStringList& labels, QWidget* parent,
                       const char* kontext)
    : QGroupBox(title, parent), group(new QButtonGroup(this)) {
    for (int i = 0; i < labels.size(); ++i) {
        const QString text =
            kontext ? QCoreApplication::translate(kontext, labels.at(i).toUtf8().constData())
                    : labels.at(i);
        // The object name keeps the untranslated label, so an item can be found by it in any
        // language.
        auto* item = new QRadioButton(text, this);
        item->setObjectName(labels.at(i));
        item->installEventFilter(this);
        // The button's id equals its index in items; ItemIndex, SetItemIndex and the toggle
        // handler below rely on that.
        group->addButton(item, i);
        items.append(item);
    }
    // A toggle (as assistive tools do it) counts as a click: the dialog follows either.
    connect(group, &QButtonGroup::idToggled, this, [this](int index, bool an) {
        // A change of choice toggles two items, one off and one on; the one switched on reports
        // the click.
        if (an) ButtonClicked(index);
        ZeigeTabStopp();
    });
    ZeigeTabStopp();
}

// Only the chosen item is a Tab stop, so that Tab lands on it at once and the focus
// never passes over another item (screen readers would name that one); the arrow keys
// still move between all items.
void RadioGroup::ZeigeTabStopp() {
    QAbstractButton* chosen = group->checkedButton();
    // While nothing is chosen every item stays a Tab stop, or the keyboard could not get into the
    // group.
    for (QRadioButton* item : items)
        item->setFocusPolicy(chosen == nullptr || item == chosen ? Qt::StrongFocus
                                                                 : Qt::ClickFocus);
}

// -1 while no item is chosen.
int RadioGroup::ItemIndex() const {
    return group->checkedId();
}

void RadioGroup::SetItemIndex(int index) {
    if (index < 0 || index >= Count()) return;
    // Set before setChecked, whose toggle runs ButtonClicked: that finds the index already shown
    // and emits nothing. ItemClicked thus stays silent when the program itself sets the choice.
    shown = index;
    items.at(index)->setChecked(true);
}

void RadioGroup::ButtonClicked(int index) {
    if (index == shown) return;
    shown = index;
    emit ItemClicked(index);
}

// The items share the height below the caption evenly, as the classic radio group
// does: the caption line plus one pixel on top, five pixels of the frame kept free.
void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    if (items.isEmpty()) return;
    const int caption = fontMetrics().height();
    const int free = height() - caption - 5;
    const int itemHeight = free / Count();
    // The pixels the division leaves over are split above and below. Height 100, caption 15 and
    // three items: free is 80, each item gets 26, the rest of 2 moves top from 16 to 17, and the
    // last item ends at 95.
    const int top = caption + 1 + (free % Count()) / 2;
    for (int i = 0; i < Count(); ++i)
        items.at(i)->setGeometry(8, top + i * itemHeight, width() - 10, itemHeight);
}

// Qt lets Tab enter the group at its first or last item; the focus goes on to the
// chosen one.
bool RadioGroup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        QAbstractButton* chosen = group->checkedButton();
        // setFocus sends the chosen item a FocusIn of its own through this filter; the test
        // against watched ends it there. Focus by mouse or arrow key carries another reason and
        // stays where it went.
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) &&
            chosen != nullptr && chosen != watched)
            chosen->setFocus(reason);
    }
    return QGroupBox::eventFilter(watched, event);
}

void BevelLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(0, 0, width() - 1, 0);
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(0, 1, width() - 1, 1);
}

namespace {

// A link for screen readers: its text as name, "press" opens it.
class LinkZugang : public QAccessibleWidget {
public:
    explicit LinkZugang(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}
    QString text(QAccessible::Text t) const override {
        // Read from the label at each request, so a text changed later is announced correctly.
        if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction()) static_cast<LinkLabel*>(widget())->Klick();
    }
};

}  // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::blue);
    setPalette(pal);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // The static initialiser runs once, with the first link made, so further links do not install
    // the factory again.
    static const bool fabrik = [] {
        QAccessible::installFactory([](const QString&, QObject* o) -> QAccessibleInterface* {
            auto* link = qobject_cast<LinkLabel*>(o);
            // A null result leaves all other objects to Qt's remaining factories.
            return link ? new LinkZugang(link) : nullptr;
        });
        return true;
    }();
    (void)fabrik;
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    const int k = event->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space)
        emit Clicked();
    else
        QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    // The outline of drawRect reaches one pixel beyond the given width and height; without the
    // adjustment its right and bottom edges would be cut off.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The label that was pressed also gets the release when the pointer has left it, so dragging
    // away before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
    QLabel::mouseReleaseEvent(event);
}

UpDownControl::UpDownControl(QWidget* parent)
    : QWidget(parent), up(new QToolButton(this)), down(new QToolButton(this)) {
    setFocusPolicy(Qt::TabFocus);
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    up->setAccessibleName(tr("Mehr Sekunden"));
    down->setAccessibleName(tr("Weniger Sekunden"));
    for (auto* button : {up, down}) {
        // The arrows take no focus, so it stays on the control itself, whose keyPressEvent handles
        // the Up and Down keys.
        button->setFocusPolicy(Qt::NoFocus);
        // An arrow held down emits Clicked again and again.
        button->setAutoRepeat(true);
    }
    connect(up, &QToolButton::clicked, this, [this] { emit Clicked(Arrow::Up); });
    connect(down, &QToolButton::clicked, this, [this] { emit Clicked(Arrow::Down); });
}

void UpDownControl::resizeEvent(QResizeEvent*) {
    up->setGeometry(0, 0, width(), height() / 2);
    // The lower arrow takes the odd pixel: a height of 21 is split into 10 and 11. As the arrows
    // are laid out here, SkaliereDialog leaves them out and resizes just the control.
    down->setGeometry(0, height() / 2, width(), height() - height() / 2);
}

// The keys emit the same signal as the arrows, so a receiver need not tell them apart; other keys
// go on to QWidget, which lets the parent have them.
void UpDownControl::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up)
        emit Clicked(Arrow::Up);
    else if (event->key() == Qt::Key_Down)
        emit Clicked(Arrow::Down);
    else
        QWidget::keyPressEvent(event);
}

}  // namespace lindenhof
