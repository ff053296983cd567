/*
 * Shows the side line and the ending table and passes the player's wishes on as signals; it plays
 * no turn itself. The owner answers by calling the setters, which redraw the lists and decide
 * which buttons can be used. Two things drive those buttons, whether a side line is active and
 * whether it has turns, and both setters concerned check both. The table and its hint share one
 * place, and setting one hides the other.
 */
#include "studie/nebenlinienseite.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "studie/partien.h"
#include "view/qtuebersetzer.h"

namespace lindenhof {
namespace {

// The order matters: index 0 is by hand and index 1 the Meister, and SetzeMeister, Meister and the
// signals of the constructor all count on it.
QComboBox* NeueWahl(QWidget* eltern, const QString& name) {
    auto* w = new QComboBox(eltern);
    w->setObjectName(name);
    w->addItem(TNebenlinienseite::tr("von Hand"));
    w->addItem(TNebenlinienseite::tr("Meister"));
    // The board keeps the keyboard until the player goes into the panel.
    w->setFocusPolicy(Qt::ClickFocus);
    return w;
}

QPushButton* NeuerKnopf(QWidget* eltern, const QString& text, const QString& name) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    k->setFocusPolicy(Qt::ClickFocus);
    return k;
}

}  // namespace

TNebenlinienseite::TNebenlinienseite(QWidget* parent)
    : QWidget(parent),
      wahl1(NeueWahl(this, QStringLiteral("Spieler1Art"))),
      wahl2(NeueWahl(this, QStringLiteral("Spieler2Art"))),
      name1(new QLabel(this)),
      name2(new QLabel(this)),
      stand(new QLabel(this)),
      hinweis(new QLabel(this)) {
    setObjectName(QStringLiteral("Nebenlinie"));
    Weiterspielen =
        NeuerKnopf(this, tr("&Von hier weiterspielen"), QStringLiteral("Weiterspielen"));
    Zurueck = NeuerKnopf(this, tr("&Zurück zum Spiel"), QStringLiteral("ZurueckZumSpiel"));
    Zuruecknehmen = NeuerKnopf(this, tr("Zug zu&rücknehmen"), QStringLiteral("NebenZugZurueck"));
    Analysieren = NeuerKnopf(this, tr("&Analysieren"), QStringLiteral("NebenAnalysieren"));
    Zuege = new QListWidget(this);
    Zuege->setObjectName(QStringLiteral("NebenZuege"));
    Zuege->setAccessibleName(tr("Züge der Nebenlinie"));
    Zuege->setFocusPolicy(Qt::ClickFocus);
    Tafel = new TZugtafelListe(this);
    Tafel->setObjectName(QStringLiteral("Endspieltafel"));
    Tafel->setAccessibleName(tr("Endspieltafel"));
    Tafel->setFocusPolicy(Qt::ClickFocus);
    stand->setWordWrap(true);
    hinweis->setObjectName(QStringLiteral("TafelHinweis"));
    hinweis->setWordWrap(true);
    hinweis->setTextInteractionFlags(Qt::TextSelectableByMouse);
    name1->setBuddy(wahl1);
    name2->setBuddy(wahl2);
    // Goes through the setter so that labels and accessible names are filled together; both
    // choices and both labels have to exist by now.
    SetzeNamen(tr("Spieler 1"), tr("Spieler 2"));

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Weiterspielen);
    knoepfe->addWidget(Zurueck);
    auto* wer = new QGridLayout;
    wer->addWidget(name1, 0, 0);
    wer->addWidget(wahl1, 0, 1);
    wer->addWidget(name2, 1, 0);
    wer->addWidget(wahl2, 1, 1);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(knoepfe);
    spalte->addLayout(wer);
    spalte->addWidget(Zuege, 2);
    auto* unten = new QHBoxLayout;
    unten->addWidget(stand, 1);
    unten->addWidget(Zuruecknehmen);
    unten->addWidget(Analysieren);
    spalte->addLayout(unten);
    auto* tafelKopf = new QLabel(QStringLiteral("<b>%1</b>").arg(tr("Endspieltafel")), this);
    spalte->addWidget(tafelKopf);
    spalte->addWidget(hinweis);
    spalte->addWidget(Tafel, 3);

    connect(Weiterspielen, &QPushButton::clicked, this,
            &TNebenlinienseite::WeiterspielenGewuenscht);
    connect(Zurueck, &QPushButton::clicked, this, &TNebenlinienseite::ZurueckGewuenscht);
    connect(Zuruecknehmen, &QPushButton::clicked, this,
            &TNebenlinienseite::ZuruecknehmenGewuenscht);
    connect(Analysieren, &QPushButton::clicked, this, &TNebenlinienseite::AnalyseGewuenscht);
    // activated comes only from the player's own choice, not from setCurrentIndex, so SetzeMeister
    // can set a side without SpielerGewaehlt being sent back to the caller.
    connect(wahl1, &QComboBox::activated, this, [this](int i) { emit SpielerGewaehlt(1, i == 1); });
    connect(wahl2, &QComboBox::activated, this, [this](int i) { emit SpielerGewaehlt(2, i == 1); });
    connect(Tafel, &TZugtafelListe::ZugGewaehlt, this, &TNebenlinienseite::TafelZugGewaehlt);
    // Playing on is mostly trying a better turn against the Meister's best answers.
    SetzeMeister(2, true);
    // Needs Zuege, stand and the buttons, and so comes after they are made; it also writes the
    // line saying that there is no side line.
    SetzeAktiv(false);
    // An empty hint leaves both the table and the hint hidden until the owner sets one of them.
    SetzeTafelHinweis({});
}

void TNebenlinienseite::SetzeAktiv(bool an) {
    // Set before SetzeZuege is called below, which reads it for the buttons.
    aktiv = an;
    Zurueck->setEnabled(an);
    Zuruecknehmen->setEnabled(an && Zuege->count() > 0);
    Analysieren->setEnabled(an && Zuege->count() > 0);
    // Switching off also empties the list, so the next side line does not start with the turns of
    // the last one. Switching on leaves the list as it is.
    if (!an) SetzeZuege({}, tr("Keine Nebenlinie."));
}

void TNebenlinienseite::SetzeZuege(const QStringList& zuege, const QString& text) {
    Zuege->clear();
    Zuege->addItems(zuege);
    // The newest turn is the current one; an empty list has no row to choose.
    if (!zuege.isEmpty()) Zuege->setCurrentRow(Zuege->count() - 1);
    stand->setText(text);
    // Turns alone are not enough: if they are set before the side line is active, the buttons stay
    // off until SetzeAktiv(true) counts them.
    Zuruecknehmen->setEnabled(aktiv && !zuege.isEmpty());
    Analysieren->setEnabled(aktiv && !zuege.isEmpty());
}

// The computer's German names, as the game keeps them, in the language shown.
void TNebenlinienseite::SetzeNamen(const QString& deutsch1, const QString& deutsch2) {
    const QString n1 = GezeigterName(deutsch1.toStdString());
    const QString n2 = GezeigterName(deutsch2.toStdString());
    // The colon belongs to the label only; the accessible name is the plain name.
    name1->setText(n1 + QLatin1Char(':'));
    name2->setText(n2 + QLatin1Char(':'));
    wahl1->setAccessibleName(n1);
    wahl2->setAccessibleName(n2);
}

void TNebenlinienseite::SetzeMeister(int spieler, bool meister) {
    // Wahl takes any number other than 2 as player 1.
    Wahl(spieler)->setCurrentIndex(meister ? 1 : 0);
}

bool TNebenlinienseite::Meister(int spieler) const {
    return Wahl(spieler)->currentIndex() == 1;
}

void TNebenlinienseite::SetzeTafel(const std::vector<TZugtafelZeile>& zeilen) {
    Tafel->Setze(zeilen);
    // Shown even for an empty zeilen; where there is no table, SetzeTafelHinweis is the call to
    // use.
    Tafel->setVisible(true);
    hinweis->setVisible(false);
}

void TNebenlinienseite::SetzeTafelHinweis(const QString& text) {
    // The old rows are removed and not just hidden, so that no turn of an earlier position stays
    // in the table.
    Tafel->Setze({});
    Tafel->setVisible(false);
    hinweis->setText(text);
    hinweis->setVisible(!text.isEmpty());
}

QString TNebenlinienseite::TafelHinweis() const {
    // SetzeTafel hides the hint but leaves its text, so the text alone does not tell whether it
    // counts. isVisibleTo(this) asks about the hint within the page, and the answer holds even
    // while the page itself is hidden.
    return hinweis->isVisibleTo(this) ? hinweis->text() : QString();
}

}  // namespace lindenhof
