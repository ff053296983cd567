/*
 * Keeps the list of games in partien and rebuilds the visible lines from it whenever the games or
 * a filter change. Each line carries its game's number, and the choice, the buttons and the
 * signals go by that number, not by the line's position, which changes with the filters. The
 * opponent filter is made from the games themselves, so it has to be refilled before the lines
 * are. Opening and deleting end in a signal with the number; partien changes only when the owner
 * calls in again.
 */
#include "studie/meinepartien.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "studie/partien.h"
#include "view/qtuebersetzer.h"

namespace lindenhof {
namespace {

// The results a line can be filtered by, seen from player 1; the first lets all through.
struct TErgebnisWahl {
    // Only marked for translation here; tr() looks it up when the filter is filled, which works
    // because the marked context is that of TMeinePartien.
    const char* text;
    const char* ergebnis;
};
// The filter's entries are added in this order and Passt uses the chosen index on this table, so
// entry 2 compares with "0-1". The entry that lets all through has to stay first.
constexpr TErgebnisWahl ErgebnisWahl[] = {
    {QT_TRANSLATE_NOOP("lindenhof::TMeinePartien", "Alle Ergebnisse"), ""},
    {QT_TRANSLATE_NOOP("lindenhof::TMeinePartien", "Gewonnen (Spieler 1)"), "1-0"},
    {QT_TRANSLATE_NOOP("lindenhof::TMeinePartien", "Verloren (Spieler 1)"), "0-1"},
    {QT_TRANSLATE_NOOP("lindenhof::TMeinePartien", "Unentschieden"), "½-½"},
    {QT_TRANSLATE_NOOP("lindenhof::TMeinePartien", "Nicht beendet"), "*"},
};

// Looked up when used: the translation is installed after the program's statics are made.
QString AlleGegner() {
    return TMeinePartien::tr("Alle Gegner");
}
QString ZweiPersonen() {
    return TMeinePartien::tr("Zwei Personen");
}
// The role under which column 0 of a line holds the game's number.
constexpr int NummerRolle = Qt::UserRole;

// A player's name in the list: the computer's kept German name in the language shown.
QString NameGezeigt(const QString& name) {
    return GezeigterName(name.toStdString());
}

// The width follows the minimum length of 8 characters and not the longest entry, so a long
// opponent's name does not force the panel wider.
QComboBox* Filter(QWidget* parent, const char* name, const QString& text) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setAccessibleName(text);
    c->setFocusPolicy(Qt::ClickFocus);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(8);
    return c;
}

// Starts disabled, as a button that needs a chosen line should; the constructor enables the two
// that do not.
QPushButton* Knopf(QWidget* parent, const char* name, const QString& text) {
    auto* k = new QPushButton(text, parent);
    k->setObjectName(QString::fromLatin1(name));
    k->setFocusPolicy(Qt::NoFocus);
    k->setEnabled(false);
    return k;
}

}  // namespace

// Gives both the filter's entries and the text Passt compares with them, so the two agree in every
// language. Anything but "Computer" counts as two people, an empty Gegner too. "Meister Stufe 3"
// is looked up as "Computer Meister Stufe 3".
QString GegnerText(const TMeinePartie& p) {
    if (p.Gegner != QStringLiteral("Computer")) return ZweiPersonen();
    // The computer's name as the game keeps it, in the language shown.
    const std::string name = "Computer " + p.Staerke.toStdString();
    return GezeigterName(name);
}

TMeinePartien::TMeinePartien(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MeinePartien"));
    setFocusPolicy(Qt::NoFocus);
    GegnerFilter = Filter(this, "Gegner", tr("Gegner"));
    ErgebnisFilter = Filter(this, "Ergebnis", tr("Ergebnis"));
    for (const TErgebnisWahl& w : ErgebnisWahl) ErgebnisFilter->addItem(tr(w.text));
    Liste = new QTreeWidget(this);
    Liste->setObjectName(QStringLiteral("Partienliste"));
    Liste->setAccessibleName(tr("Meine Partien"));
    Liste->setFocusPolicy(Qt::ClickFocus);
    Liste->setRootIsDecorated(false);
    Liste->setUniformRowHeights(true);
    Liste->setHeaderLabels({tr("Datum"), tr("Spieler"), tr("Ergebnis"), tr("Züge")});
    Liste->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // After the call for all columns, which would otherwise undo it: the players' column takes the
    // width the others leave.
    Liste->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    Liste->header()->setStretchLastSection(false);
    Oeffnen = Knopf(this, "Oeffnen", tr("Öffnen"));
    Loeschen = Knopf(this, "Loeschen", tr("Löschen"));
    Kopieren = Knopf(this, "AlsTextKopieren", tr("Kopieren"));
    Kopieren->setToolTip(tr("Die gezeigte Partie als Text in die Zwischenablage"));
    Kopieren->setEnabled(true);
    Einfuegen = Knopf(this, "Einfuegen", tr("Einfügen"));
    Einfuegen->setToolTip(tr("Partien als Text aus der Zwischenablage aufnehmen"));
    Einfuegen->setEnabled(true);

    auto* filter = new QHBoxLayout;
    filter->addWidget(GegnerFilter, 3);
    filter->addWidget(ErgebnisFilter, 2);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Kopieren);
    knoepfe->addWidget(Einfuegen);
    knoepfe->addStretch(1);
    knoepfe->addWidget(Loeschen);
    knoepfe->addWidget(Oeffnen);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 6, 0, 0);
    spalte->addLayout(filter);
    spalte->addWidget(Liste, 1);
    spalte->addLayout(knoepfe);

    FuelleGegner();
    // Connected only now: adding the first result above moved that filter's index from -1 to 0,
    // and Zeige would have run before Liste was made.
    connect(GegnerFilter, &QComboBox::currentIndexChanged, this, &TMeinePartien::Zeige);
    connect(ErgebnisFilter, &QComboBox::currentIndexChanged, this, &TMeinePartien::Zeige);
    connect(Liste, &QTreeWidget::currentItemChanged, this, [this] {
        const std::uint32_t n = Gewaehlt();
        const auto p = std::find_if(partien.begin(), partien.end(),
                                    [n](const TMeinePartie& e) { return e.Nummer == n; });
        // A damaged game can be deleted but not opened, so the two buttons are decided apart.
        Oeffnen->setEnabled(p != partien.end() && !p->Beschaedigt);
        Loeschen->setEnabled(n != 0);
    });
    connect(Liste, &QTreeWidget::itemActivated, this, [this] {
        // Activating a line goes round the button, so the button's state is asked to keep damaged
        // games from being opened this way.
        if (Oeffnen->isEnabled()) emit OeffnenGewuenscht(Gewaehlt());
    });
    connect(Oeffnen, &QPushButton::clicked, this, [this] {
        if (const std::uint32_t n = Gewaehlt()) emit OeffnenGewuenscht(n);
    });
    connect(Loeschen, &QPushButton::clicked, this, &TMeinePartien::FrageLoeschen);
}

// The opponents to choose from: all, two people, and each computer strength that was
// played, in the order first met.
void TMeinePartien::FuelleGegner() {
    QStringList wahl{AlleGegner(), ZweiPersonen()};
    for (const TMeinePartie& p : partien)
        if (!wahl.contains(GegnerText(p))) wahl << GegnerText(p);
    const QString bisher = GegnerFilter->currentText();
    QStringList jetzt;
    for (int i = 0; i < GegnerFilter->count(); ++i) jetzt << GegnerFilter->itemText(i);
    // With the same opponents the filter is left alone, and with it the player's choice.
    if (jetzt == wahl) return;
    // Clearing and refilling move the index, and each move would rebuild the list through Zeige;
    // SetzePartien calls Zeige once afterwards.
    const QSignalBlocker still(GegnerFilter);
    GegnerFilter->clear();
    GegnerFilter->addItems(wahl);
    // The choice is found again by its text. If that opponent is gone, indexOf gives -1 and max
    // turns it into 0, all opponents.
    GegnerFilter->setCurrentIndex(std::max(0, static_cast<int>(wahl.indexOf(bisher))));
}

void TMeinePartien::SetzePartien(std::vector<TMeinePartie> neu) {
    partien = std::move(neu);
    FuelleGegner();
    Zeige();
}

void TMeinePartien::MarkiereBeschaedigt(std::uint32_t nummer) {
    for (TMeinePartie& p : partien)
        if (p.Nummer == nummer) p.Beschaedigt = true;
    // Choosing the line again in Zeige also runs the handler that disables Oeffnen for the damaged
    // game.
    Zeige();
}

bool TMeinePartien::Passt(const TMeinePartie& p) const {
    // Index 0 lets every opponent through, and so does -1, an empty filter.
    if (GegnerFilter->currentIndex() > 0 && GegnerText(p) != GegnerFilter->currentText())
        return false;
    const int e = ErgebnisFilter->currentIndex();
    return e <= 0 || p.Ergebnis == QString::fromUtf8(ErgebnisWahl[e].ergebnis);
}

void TMeinePartien::Zeige() {
    // Read before clear(), which takes the current line away.
    const std::uint32_t gewaehlt = Gewaehlt();
    Liste->clear();
    for (const TMeinePartie& p : partien) {
        if (!Passt(p)) continue;
        const QString spieler =
            NameGezeigt(p.Spieler1) + QStringLiteral(" – ") + NameGezeigt(p.Spieler2);
        const QString ergebnis = p.Beschaedigt ? tr("beschädigt") : p.Ergebnis;
        auto* zeile =
            new QTreeWidgetItem(Liste, {p.Datum, spieler, ergebnis, QString::number(p.Zuege)});
        zeile->setData(0, NummerRolle, p.Nummer);
        zeile->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    }
    // If the filters now hide the chosen game, Waehle finds no line, Gewaehlt gives 0 and Loeschen
    // goes off.
    if (gewaehlt) Waehle(gewaehlt);
    Loeschen->setEnabled(Gewaehlt() != 0);
}

std::vector<std::uint32_t> TMeinePartien::Gezeigte() const {
    std::vector<std::uint32_t> nummern;
    for (int i = 0; i < Liste->topLevelItemCount(); ++i)
        nummern.push_back(Liste->topLevelItem(i)->data(0, NummerRolle).toUInt());
    return nummern;
}

// 0 means that no line is chosen, so a game's number must not be 0.
std::uint32_t TMeinePartien::Gewaehlt() const {
    const QTreeWidgetItem* z = Liste->currentItem();
    return z ? z->data(0, NummerRolle).toUInt() : 0;
}

// A number that is not among the lines shown leaves the choice as it was.
void TMeinePartien::Waehle(std::uint32_t nummer) {
    for (int i = 0; i < Liste->topLevelItemCount(); ++i)
        if (Liste->topLevelItem(i)->data(0, NummerRolle).toUInt() == nummer)
            Liste->setCurrentItem(Liste->topLevelItem(i));
}

// Only "Ja" deletes: "Nein", Escape and closing the question keep the game.
void TMeinePartien::FrageLoeschen() {
    // Kept from before the question: exec() handles events while it waits, and the choice may
    // change meanwhile, but the game asked about is the one reported.
    const std::uint32_t n = Gewaehlt();
    if (n == 0) return;
    QMessageBox frage(QMessageBox::Question, tr("Bestätigung"),
                      tr("Soll die Partie aus „Meine Partien“ gelöscht werden?"),
                      QMessageBox::NoButton, this);
    QPushButton* ja = frage.addButton(tr("&Ja"), QMessageBox::YesRole);
    QPushButton* nein = frage.addButton(tr("&Nein"), QMessageBox::NoRole);
    // Enter right after the question opens also answers no.
    frage.setDefaultButton(nein);
    frage.setEscapeButton(nein);
    frage.exec();
    if (frage.clickedButton() == ja) emit LoeschenGewuenscht(n);
}

}  // namespace lindenhof
