/*
 * Builds the panel, scales its fonts and decides who gets the keyboard when the player leaves it.
 * User actions in the head and the move list's Verlassen are passed on as the panel's own signals,
 * while the games to choose from come in through SetzePartien. Escape works from the inside out:
 * an active side line first, then whatever the analysis page can close, and last the focus itself
 * through GibFokusAb.
 */
#include "studie/studie.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "studie/analysefenster.h"
#include "studie/meinepartien.h"
#include "studie/nebenlinienseite.h"
#include "studie/zugliste.h"

namespace lindenhof {

TStudie::TStudie(QWidget* parent)
    : QWidget(parent),
      partie(new QComboBox(this)),
      schliessen(new QToolButton(this)),
      seiten(new QTabWidget(this)),
      zugliste(new TZugliste),
      analyse(new TAnalysefenster),
      meinePartien(new TMeinePartien),
      nebenlinie(new TNebenlinienseite) {
    setObjectName(QStringLiteral("Studie"));
    setAccessibleName(tr("Zugliste und Analyse"));
    // The desktop's own colours, not the grey of the board's client area.
    setPalette(QApplication::palette());
    // A child widget does not fill its background by default, so the palette set above would not
    // show behind the layout.
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);

    partie->setObjectName(QStringLiteral("Partie"));
    partie->setAccessibleName(tr("Partie"));
    partie->setFocusPolicy(Qt::ClickFocus);
    // The width follows the 12 characters set below, not the longest title, so long player names
    // do not widen the head.
    partie->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    partie->setMinimumContentsLength(12);
    partie->setMaxVisibleItems(12);
    auto* partieText = new QLabel(tr("Partie:"), this);
    partieText->setBuddy(partie);
    schliessen->setObjectName(QStringLiteral("Schliessen"));
    schliessen->setAccessibleName(tr("Zugliste und Analyse schließen"));
    schliessen->setToolTip(tr("Schließen"));
    schliessen->setText(QStringLiteral("×"));
    schliessen->setAutoRaise(true);
    schliessen->setFocusPolicy(Qt::NoFocus);

    seiten->setObjectName(QStringLiteral("Seiten"));
    seiten->setFocusPolicy(Qt::NoFocus);
    seiten->setDocumentMode(true);
    // The pages were made without a parent; addTab puts them under the tab widget, which then
    // deletes them with the panel.
    seiten->addTab(zugliste, tr("Züge"));
    seiten->addTab(analyse, tr("Analyse"));
    seiten->addTab(meinePartien, tr("Partien"));
    seiten->addTab(nebenlinie, tr("Nebenlinie"));

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(partieText);
    kopf->addWidget(partie, 1);
    kopf->addWidget(schliessen);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(8, 6, 8, 8);
    spalte->addLayout(kopf);
    spalte->addWidget(seiten, 1);

    // activated comes only from the user, unlike currentIndexChanged, so SetzePartien can set the
    // index without reporting a choice back.
    connect(partie, &QComboBox::activated, this, &TStudie::PartieGewaehlt);
    connect(schliessen, &QToolButton::clicked, this, &TStudie::Schliessen);
    connect(zugliste, &TZugliste::Verlassen, this, &TStudie::Verlassen);
    // One Escape for the whole panel, and only while the keyboard is in it: the board
    // keeps its own.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &TStudie::Escape);
}

void TStudie::Escape() {
    // Clicking the page's own button lets Escape take the same path as the mouse. The return keeps
    // the focus in the panel.
    if (nebenlinie->Aktiv()) {
        nebenlinie->Zurueck->click();
        return;
    }
    // True means the page has used the key up; only otherwise is the keyboard given back.
    if (!analyse->Escape()) GibFokusAb();
}

// The fonts grow with the board, as the score panel's do, but only as far as the
// panel's width leaves room for the list of turns.
void TStudie::SetzeGroesse(qreal faktor, int breite, int hoehe) {
    setFixedSize(breite, hoehe);
    // At factor 1.5 and width 420 the scale is min(1.5, 1.0) = 1.0; at width 300 it is 0.71,
    // raised to 0.75. Without the qreal cast, 300 / 420 would be an integer 0.
    const qreal schrift = std::clamp(std::min(faktor, qreal(breite) / Breite), 0.75, 3.0);
    // QFontInfo gives pixels even when the font is set in points, where QFont::pixelSize() returns
    // -1.
    const int grund = QFontInfo(QApplication::font()).pixelSize();
    QFont f = QApplication::font();
    f.setPixelSize(std::max(8, static_cast<int>(std::lround(grund * schrift))));
    setFont(f);
    // The list has a monospaced font of its own, so its size is passed on separately.
    zugliste->SetzeSchriftgroesse(f.pixelSize());
    QFont kreuz = f;
    // Multiplying first matters in integers: 16 * 8 / 5 is 25, while 8 / 5 alone would be 1.
    kreuz.setPixelSize(f.pixelSize() * 8 / 5);
    kreuz.setBold(true);
    schliessen->setFont(kreuz);
}

void TStudie::SetzePartien(const QStringList& titel, int gewaehlt) {
    QStringList bisher;
    for (int i = 0; i < partie->count(); ++i) bisher << partie->itemText(i);
    if (bisher != titel) {
        partie->clear();
        partie->addItems(titel);
    }
    // Set even when the titles are unchanged, since the shown game may differ; after a refill it
    // also replaces the index that clear() reset.
    partie->setCurrentIndex(gewaehlt);
    partie->setEnabled(titel.size() > 1);
}

void TStudie::ZeigeZuege() {
    seiten->setCurrentWidget(zugliste);
}

void TStudie::ZeigeAnalyse() {
    seiten->setCurrentWidget(analyse);
}

void TStudie::ZeigeNebenlinie() {
    seiten->setCurrentWidget(nebenlinie);
}

bool TStudie::ZeigtAnalyse() const {
    return seiten->currentWidget() == analyse;
}

void TStudie::ZeigeMeinePartien() {
    seiten->setCurrentWidget(meinePartien);
}

bool TStudie::ZeigtMeinePartien() const {
    return seiten->currentWidget() == meinePartien;
}

bool TStudie::HatFokus() const {
    const QWidget* fokus = QApplication::focusWidget();
    return fokus && isAncestorOf(fokus);
}

void TStudie::GibFokusAb() {
    // The list has to undo its own keyboard mode. Its Verlassen is already forwarded, so going on
    // would risk a second signal.
    if (zugliste->Betreten()) {
        zugliste->Verlasse();
        return;
    }
    // Focus outside the panel is left alone, and then no signal is sent.
    if (QWidget* fokus = QApplication::focusWidget(); fokus && isAncestorOf(fokus)) {
        fokus->clearFocus();
        emit Verlassen();
    }
}

}  // namespace lindenhof
