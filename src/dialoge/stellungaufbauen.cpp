/*
 * Lets the user set up a position on a small board and judges it after each change. The board
 * keeps the owners of the points and a cursor, and signals Geaendert when a point turns or a whole
 * board is set. That signal and those of the input fields lead to Pruefe, which turns the dialog's
 * state into notation text, has LiesStellungsText parse it, shows the verdict and enables or
 * disables the two start buttons. Stellung parses the same text again, so the caller gets the
 * position as the parser built it.
 */
#include "dialoge/stellungaufbauen.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "rules/nachspiel.h"
#include "rules/partietext.h"
#include "rules/tabellen.h"
#include "view/qtuebersetzer.h"

namespace lindenhof {
namespace {

// The points' squares lie within 12 .. 411 and 15 .. 415 at 100 %, as on the game's
// board; drawn in a square of 427 they are moved by (2, -1.5) to its middle.
constexpr qreal Seite = 427;
// The squares' middle is (12 + 411) / 2 = 211.5 across and (15 + 415) / 2 = 215 down; the shift
// brings both to 213.5, half of 427.
constexpr QPointF Versatz(2, -1.5);
constexpr qreal Halb = FeldGroesse / 2.0;

}  // namespace

TAufbauBrett::TAufbauBrett(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AufbauBrett"));
    setAccessibleName(tr("Brett zum Aufbauen"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(260, 260);
    // Points are numbered from 1, so index 0 is no point of the board and holds -1, which is no
    // owner's value.
    feld[0] = -1;
}

// Index 0 is marked again after the copy because f may hold something else there, as the zeroed
// board from the Leeren button does.
void TAufbauBrett::SetzeFeld(const TBrett& f) {
    feld = f;
    feld[0] = -1;
    update();
    emit Geaendert();
}

// The range check protects the array access and the mark at index 0. The cursor follows the point,
// so after a mouse click the arrow keys go on from there.
void TAufbauBrett::Weiter(int punkt) {
    if (punkt < 1 || punkt > AnzahlFelder) return;
    auto& wert = feld[static_cast<std::size_t>(punkt)];
    wert = (wert + 1) % 3;
    cursor = punkt;
    update();
    emit Geaendert();
}

qreal TAufbauBrett::Massstab() const {
    return std::min(width(), height()) / Seite;
}

// The board's square in the middle of the widget.
QPointF TAufbauBrett::Mitte(int punkt) const {
    // The table's coordinates are the corner of a point's square, and Halb leads to its centre. In
    // a widget of 854 by 427 the scale is 1 and the margin 213.5 on the left and 0 at the top.
    const TKoordinate& k = FeldKoordinaten[static_cast<std::size_t>(punkt)];
    const qreal m = Massstab();
    const QPointF rand((width() - Seite * m) / 2, (height() - Seite * m) / 2);
    return rand + (QPointF(k.X + Halb, k.Y + Halb) + Versatz) * m;
}

void TAufbauBrett::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(222, 196, 140));
    const qreal m = Massstab();
    p.setPen(QPen(QColor(60, 40, 20), std::max(1.0, 3 * m)));
    // Neighbours are listed from both ends, so b > a draws a line once, from its lower-numbered
    // point. The lines come before the stones, which then cover them.
    for (int a = 1; a <= AnzahlFelder; ++a)
        for (std::uint8_t b : NachbarTabelle[static_cast<std::size_t>(a)])
            if (b > a) p.drawLine(Mitte(a), Mitte(b));
    QFont schrift = font();
    schrift.setPixelSize(std::max(8, static_cast<int>(15 * m)));
    schrift.setBold(true);
    p.setFont(schrift);
    for (int a = 1; a <= AnzahlFelder; ++a) {
        const int wer = feld[static_cast<std::size_t>(a)];
        const QPointF c = Mitte(a);
        if (wer == 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(60, 40, 20));
            p.drawEllipse(c, 5 * m, 5 * m);
            continue;
        }
        // The lower limit keeps the outline visible on a small board: at 260 pixels the scale is
        // about 0.61 and 1.5 * m only 0.91, so 1 is used.
        p.setPen(QPen(Qt::black, std::max(1.0, 1.5 * m)));
        p.setBrush(wer == 1 ? QColor(50, 50, 60) : QColor(245, 245, 240));
        p.drawEllipse(c, 18 * m, 18 * m);
        p.setPen(wer == 1 ? Qt::white : Qt::black);
        p.drawText(QRectF(c.x() - 18 * m, c.y() - 18 * m, 36 * m, 36 * m), Qt::AlignCenter,
                   QString::number(wer));
    }
    // The frame shows where Space will act, so it is drawn only while the board receives the keys.
    if (hasFocus()) {
        const QPointF c = Mitte(cursor);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, std::max(2.0, 3 * m)));
        p.drawRect(QRectF(c.x() - Halb * m, c.y() - Halb * m, FeldGroesse * m, FeldGroesse * m));
    }
}

// The area that reacts is the square the cursor frame encloses, scaled alike. The search ends at
// the first hit, so one press turns at most one point; a press beside the points only takes the
// focus. Qt passes a double click on as another press, so two quick clicks turn a point twice.
void TAufbauBrett::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    const qreal m = Massstab();
    for (int a = 1; a <= AnzahlFelder; ++a) {
        const QPointF d = e->position() - Mitte(a);
        if (std::abs(d.x()) <= Halb * m && std::abs(d.y()) <= Halb * m) return Weiter(a);
    }
}

// The arrows move the frame as on player 2's board; Space turns the point over.
void TAufbauBrett::keyPressEvent(QKeyEvent* e) {
    // The cursor must stay a valid point number, as it indexes this table and, when painting, the
    // coordinates. It starts at 1, and Weiter sets it only after its range check.
    const TCursorZiel& z = CursorTabelle[static_cast<std::size_t>(cursor)];
    switch (e->key()) {
        case Qt::Key_Left:
            cursor = z.Links;
            break;
        case Qt::Key_Right:
            cursor = z.Rechts;
            break;
        case Qt::Key_Up:
            cursor = z.Hoch;
            break;
        case Qt::Key_Down:
            cursor = z.Runter;
            break;
        case Qt::Key_Space:
            Weiter(cursor);
            return;
        default:
            // Unused keys go on to the dialog, so Esc still closes it while the board has the
            // focus.
            QWidget::keyPressEvent(e);
            return;
    }
    update();
}

TStellungAufbauen::TStellungAufbauen(QWidget* parent, const TStellung* anfang) : QDialog(parent) {
    setObjectName(QStringLiteral("StellungAufbauen"));
    setWindowTitle(tr("Stellung aufbauen"));
    Brett = new TAufbauBrett(this);
    AmZug = new QComboBox(this);
    AmZug->setObjectName(QStringLiteral("AmZug"));
    AmZug->addItems({tr("Spieler 1"), tr("Spieler 2")});
    const auto zahl = [this](const char* name, int hoechstens) {
        auto* s = new QSpinBox(this);
        s->setObjectName(QString::fromLatin1(name));
        s->setRange(0, hoechstens);
        return s;
    };
    Hand1 = zahl("Hand1", 12);
    Hand2 = zahl("Hand2", 12);
    Entfernen = zahl("Entfernen", 3);
    Urteil = new QLabel(this);
    Urteil->setObjectName(QStringLiteral("Urteil"));
    Urteil->setWordWrap(true);
    Urteil->setTextFormat(Qt::PlainText);
    Urteil->setAccessibleName(tr("Prüfung der Stellung"));
    GegenMeister = new QPushButton(tr("Gegen den &Meister"), this);
    GegenMeister->setObjectName(QStringLiteral("GegenMeister"));
    ZuZweit = new QPushButton(tr("&Zu zweit"), this);
    ZuZweit->setObjectName(QStringLiteral("ZuZweit"));
    Leeren = new QPushButton(tr("&Leeren"), this);
    Leeren->setObjectName(QStringLiteral("Leeren"));
    auto* abbrechen = new QPushButton(tr("Abbrechen"), this);
    abbrechen->setObjectName(QStringLiteral("Abbrechen"));

    auto* angaben = new QFormLayout;
    angaben->addRow(tr("&Am Zug:"), AmZug);
    angaben->addRow(tr("In der Hand, Spieler &1:"), Hand1);
    angaben->addRow(tr("In der Hand, Spieler &2:"), Hand2);
    angaben->addRow(tr("Noch zu &entfernen:"), Entfernen);
    auto* rechts = new QVBoxLayout;
    rechts->addLayout(angaben);
    rechts->addWidget(Urteil);
    rechts->addStretch(1);
    rechts->addWidget(Leeren);
    auto* oben = new QHBoxLayout;
    oben->addWidget(Brett, 1);
    oben->addLayout(rechts);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(GegenMeister);
    knoepfe->addWidget(ZuZweit);
    knoepfe->addWidget(abbrechen);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(oben, 1);
    spalte->addLayout(knoepfe);
    resize(640, 420);

    // The start position is only read here and not kept. Removals count only in phase 4; in
    // another phase the field starts at 0, whatever AnzahlEntfernen holds.
    if (anfang) {
        Brett->SetzeFeld(anfang->Feld);
        AmZug->setCurrentIndex(anfang->Spieler == 2 ? 1 : 0);
        Hand1->setValue(anfang->Vorrat[1]);
        Hand2->setValue(anfang->Vorrat[2]);
        Entfernen->setValue(anfang->Phase == 4 ? anfang->AnzahlEntfernen : 0);
    }
    // Connected after the start values are set, so that no half-filled position is judged; the
    // call of Pruefe at the end makes the first judgement.
    connect(Brett, &TAufbauBrett::Geaendert, this, &TStellungAufbauen::Pruefe);
    connect(AmZug, &QComboBox::currentIndexChanged, this, &TStellungAufbauen::Pruefe);
    for (QSpinBox* s : {Hand1, Hand2, Entfernen})
        connect(s, &QSpinBox::valueChanged, this, &TStellungAufbauen::Pruefe);
    connect(Leeren, &QPushButton::clicked, this, [this] {
        // Only the board is emptied; the side to move, the stones in hand and the removals stay.
        // SetzeFeld signals the change, which brings the new verdict.
        TBrett leer{};
        Brett->SetzeFeld(leer);
    });
    connect(GegenMeister, &QPushButton::clicked, this, [this] {
        // Set before accept, so the choice is in place when exec returns. After a cancel Gegner
        // still gives its initial value, so the dialog's result has to be checked first.
        gegner = TGegner::Meister;
        accept();
    });
    connect(ZuZweit, &QPushButton::clicked, this, [this] {
        gegner = TGegner::ZweiPersonen;
        accept();
    });
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    Brett->setFocus();
    Pruefe();
}

// The position in the notation's own form, so that the dialog and a read game judge it
// by the same rules' checks.
std::string TStellungAufbauen::Text() const {
    TStellung s;
    s.Feld = Brett->Feld();
    s.Spieler = static_cast<std::int8_t>(AmZug->currentIndex() + 1);
    s.Vorrat[1] = static_cast<std::uint8_t>(Hand1->value());
    s.Vorrat[2] = static_cast<std::uint8_t>(Hand2->value());
    std::string text = StellungsText(s);
    // The removals are not put into s but added as a suffix, such as " x2" for two; with 0 there
    // is no suffix.
    if (Entfernen->value() > 0) text += " x" + std::to_string(Entfernen->value());
    return text;
}

// The message is dropped here, so its language does not matter; Pruefe, which shows it, passes the
// Qt translator instead.
std::optional<TStellung> TStellungAufbauen::Stellung() const {
    TStellung s;
    std::string fehler;
    if (!LiesStellungsText(Text(), s, fehler, Deutsch())) return std::nullopt;
    return s;
}

QString TStellungAufbauen::Pruefung() const {
    return Urteil->text();
}

void TStellungAufbauen::Pruefe() {
    TStellung s;
    std::string fehler;
    const bool gut = LiesStellungsText(Text(), s, fehler, TQtUebersetzer());
    //: The phase of an allowed position: "Die Stellung ist erlaubt (Setzen)."
    static constexpr const char* Phasen[] = {"", QT_TR_NOOP("Setzen"), QT_TR_NOOP("Ziehen"),
                                             QT_TR_NOOP("Springen"), QT_TR_NOOP("Entfernen")};
    // The phase serves as index, so 3 gives "Springen", and larger values than 4 are held at the
    // last entry. The words are only marked for translation in the table; tr translates them when
    // shown.
    const char* phase = Phasen[std::min<int>(s.Phase, 4)];
    Urteil->setText(gut ? tr("Die Stellung ist erlaubt (%1).").arg(*phase ? tr(phase) : QString())
                        : tr("Nicht erlaubt: %1.").arg(QString::fromStdString(fehler)));
    // Both ways of accepting are closed while the position is not allowed, so after an accepted
    // dialog Stellung has a value to return.
    GegenMeister->setEnabled(gut);
    ZuZweit->setEnabled(gut);
}

}  // namespace lindenhof
