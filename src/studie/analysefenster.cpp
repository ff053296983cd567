/*
 * Builds the analysis page and keeps its list of turns, chart, progress bar and summary in step
 * with one vector of results. SetzeErgebnisse takes the whole vector so far on each call, keeps
 * the leading lines that have not changed and builds the rest anew. A choice in the list, in the
 * chart or by key marks the turn in both views and then goes out as ZugGewaehlt; waehltSelbst is
 * set while code moves the list's current line, so that such a move is not taken for the player's.
 * The page neither starts nor stops an analysis itself: its buttons only send signals, and the
 * owner answers through the setters.
 */
#include "studie/analysefenster.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "studie/kurve.h"
#include "studie/partien.h"
#include "view/qtuebersetzer.h"

namespace lindenhof {
namespace {

using analyse::Marke;

// The columns from left to right, in the order of the header labels set in the constructor; a new
// column needs its place in both. Spalten comes last and so equals their number, 7. The loops that
// fit widths run to Spalten - 1, because the last column stretches.
enum Spalte { SpNummer, SpSpieler, SpGespielt, SpVorher, SpNachher, SpMarke, SpBesser, Spalten };

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The mark in its colour and shape, for the list as in the chart.
QIcon Punkt(Marke m) {
    // The largest shape reaches 1.2 * 11 = 13.2 from the centre at (16, 16), so it fits the
    // picture with its two-pixel outline.
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 30, 30), 2));
    TKurve::ZeichneMarke(p, QPointF(16, 16), 11, m);
    return QIcon(bild);
}

}  // namespace

TAnalysefenster::TAnalysefenster(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Analyse"));
    setAccessibleName(tr("Analyse"));

    Analysieren = new QPushButton(tr("&Analysieren"), this);
    Analysieren->setObjectName(QStringLiteral("Analysieren"));
    Fortschritt = new QProgressBar(this);
    Fortschritt->setObjectName(QStringLiteral("Fortschritt"));
    Fortschritt->setAccessibleName(tr("Fortschritt der Analyse"));
    Fortschritt->setFormat(tr("%v von %m Zügen"));
    Abbrechen = new QPushButton(tr("A&bbrechen"), this);
    Abbrechen->setObjectName(QStringLiteral("Abbrechen"));
    hinweis = new QLabel(this);
    hinweis->setObjectName(QStringLiteral("Hinweis"));
    hinweis->setWordWrap(true);
    auto* einheitText = new QLabel(tr("Kurve:"), this);
    Gewinnerwartung = new QRadioButton(tr("Gewinnerwartung"), this);
    Gewinnerwartung->setObjectName(QStringLiteral("Gewinnerwartung"));
    Steine = new QRadioButton(tr("Steine"), this);
    Steine->setObjectName(QStringLiteral("Steine"));
    Gewinnerwartung->setChecked(true);
    for (QRadioButton* wahl : {Gewinnerwartung, Steine}) {
        wahl->setAccessibleDescription(tr("Was die Kurve zeigt"));
        wahl->setFocusPolicy(Qt::TabFocus);
    }
    Kurve = new TKurve(this);
    Liste = new QTreeWidget(this);
    Liste->setObjectName(QStringLiteral("Zuege"));
    Liste->setAccessibleName(tr("Züge der Partie"));
    Liste->setRootIsDecorated(false);
    Liste->setUniformRowHeights(true);
    Liste->setAllColumnsShowFocus(true);
    Liste->setColumnCount(Spalten);
    Liste->setHeaderLabels({tr("Zug"), tr("Spieler"), tr("Gespielt"), tr("Vorher"), tr("Nachher"),
                            tr("Bewertung"), tr("Bester Zug")});
    Liste->header()->setStretchLastSection(true);
    Bilanz = new QLabel(this);
    Bilanz->setObjectName(QStringLiteral("Bilanz"));
    Bilanz->setWordWrap(true);
    Bilanz->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Has to follow the interaction flags, since QLabel picks a focus policy of its own when they
    // are set.
    Bilanz->setFocusPolicy(Qt::TabFocus);
    Kopieren = new QPushButton(tr("&Kopieren"), this);
    Kopieren->setObjectName(QStringLiteral("Kopieren"));
    Zurueck = new QPushButton(tr("&Zurück zum Spiel"), this);
    Zurueck->setObjectName(QStringLiteral("ZurueckZumSpiel"));
    // Stays off until SetzeAnsicht reports that the board shows a turn's position; Escape goes by
    // this state too.
    Zurueck->setEnabled(false);

    auto* lauf = new QHBoxLayout;
    lauf->addWidget(Fortschritt, 1);
    lauf->addWidget(Abbrechen);
    lauf->addWidget(Analysieren);
    auto* einheit = new QHBoxLayout;
    einheit->addWidget(einheitText);
    einheit->addWidget(Gewinnerwartung);
    einheit->addWidget(Steine);
    einheit->addStretch(1);
    auto* unten = new QHBoxLayout;
    unten->addWidget(Kopieren);
    unten->addStretch(1);
    unten->addWidget(Zurueck);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 6, 0, 0);
    spalte->addLayout(lauf);
    spalte->addWidget(hinweis);
    spalte->addLayout(einheit);
    // The chart with its foot and legend shares the height evenly with the list.
    spalte->addWidget(Kurve, 1);
    spalte->addWidget(Liste, 1);
    spalte->addWidget(Bilanz);
    spalte->addLayout(unten);
    // The chart keeps its place while the progress bar comes and goes.
    for (QWidget* lauf : {static_cast<QWidget*>(Fortschritt), static_cast<QWidget*>(Abbrechen)}) {
        QSizePolicy art = lauf->sizePolicy();
        art.setRetainSizeWhenHidden(true);
        lauf->setSizePolicy(art);
        lauf->hide();
    }
    // The key presses of the list pass through eventFilter before the tree sees them.
    Liste->installEventFilter(this);
    // A click on a button leaves the keyboard with the board.
    for (QPushButton* knopf : {Analysieren, Abbrechen, Kopieren, Zurueck})
        knopf->setFocusPolicy(Qt::TabFocus);

    // These three only pass the wish on; progress bar and buttons change when the owner calls
    // SetzeErgebnisse, OhneLauf or SetzeAnsicht.
    connect(Analysieren, &QPushButton::clicked, this, &TAnalysefenster::AnalyseGewuenscht);
    connect(Abbrechen, &QPushButton::clicked, this, &TAnalysefenster::AnalyseAbgebrochen);
    connect(Zurueck, &QPushButton::clicked, this, &TAnalysefenster::ZurueckZumSpiel);
    connect(Kopieren, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(Text()); });
    // The radio buttons of one parent take turns by themselves.
    connect(Steine, &QRadioButton::toggled, this, [this](bool steine) {
        // Changing between the two buttons toggles both, so listening to Steine alone gives one
        // signal for each change, whichever button was pressed.
        Kurve->SetzeEinheit(steine ? TKurvenEinheit::Steine : TKurvenEinheit::Gewinnerwartung);
        emit EinheitGewechselt();
    });
    connect(Kurve, &TKurve::ZugGewaehlt, this, [this](int zug) {
        // The chart has already marked the turn when it sends this, so WaehleZug in effect moves
        // only the list. It does so silently, which leaves the emit below as the single request
        // for the board.
        WaehleZug(zug);
        emit ZugGewaehlt(zug);
    });
    connect(Liste, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // Qt reports a new current line whether the player or the code set it, and reports null
        // when the choice is cleared. Only a line the player chose may go on to the chart and the
        // board.
        if (waehltSelbst || !item) return;
        const int zug = Liste->indexOfTopLevelItem(item);
        Kurve->Waehle(zug);
        emit ZugGewaehlt(zug);
    });
    // A click on the line already chosen shows its position again.
    connect(Liste, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { emit ZugGewaehlt(Liste->indexOfTopLevelItem(item)); });
}

// ←/→ in the list step through the game; the tree would scroll sideways instead.
bool TAnalysefenster::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Liste && event->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(event);
        // A key that Schritt has used is swallowed, otherwise the tree would move its current line
        // a second time on ↑ or ↓. Keys with a modifier, and those Schritt turns down, reach the
        // tree as usual.
        if (taste->modifiers() == Qt::NoModifier && Schritt(taste->key())) return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The panel's font grows and shrinks with the board: the columns follow their texts.
void TAnalysefenster::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        for (int s = 0; s < Spalten - 1; ++s) Liste->resizeColumnToContents(s);
}

// Works out the target line from the current one, clamps it to the list and then acts like a
// click: both views are marked and ZugGewaehlt is sent. With an empty list it returns false even
// for its own keys, so the caller may use them otherwise.
bool TAnalysefenster::Schritt(int taste) {
    const int anzahl = Liste->topLevelItemCount();
    if (anzahl == 0) return false;
    const int jetzt = GewaehlterZug();
    int ziel;
    switch (taste) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            // With nothing chosen jetzt is -1, and a step back begins at the first turn instead of
            // staying without a choice.
            ziel = jetzt < 0 ? 0 : std::max(0, jetzt - 1);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            // The same formula covers no choice: of 10 turns, -1 leads to 0, 3 to 4, and 9 stays
            // at min(9, 10) = 9.
            ziel = std::min(anzahl - 1, jetzt + 1);
            break;
        case Qt::Key_Home:
            ziel = 0;
            break;
        case Qt::Key_End:
            ziel = anzahl - 1;
            break;
        default:
            return false;
    }
    // A step that stays on its line (Pos1 on the first) reads the line out again.
    if (ziel == jetzt) {
        // Making the current line current again would be no change to Qt and so report nothing.
        // Clearing it first turns the call in WaehleZug into a real change; the flag keeps both
        // from counting as the player's choice.
        waehltSelbst = true;
        Liste->setCurrentItem(nullptr);
        waehltSelbst = false;
    }
    WaehleZug(ziel);
    // WaehleZug is silent, so the board has to be asked for here.
    emit ZugGewaehlt(ziel);
    return true;
}

void TAnalysefenster::Betrete() {
    Liste->setFocus(Qt::ShortcutFocusReason);
    // With nothing chosen the first turn becomes the current line; an empty list just takes the
    // focus.
    if (!Liste->currentItem() && Liste->topLevelItemCount() > 0) WaehleZug(0);
}

bool TAnalysefenster::Escape() {
    // The button's enabled state doubles as the record that a turn's position is on the board.
    // False tells the caller that Escape was not used here.
    if (!Zurueck->isEnabled()) return false;
    emit ZurueckZumSpiel();
    return true;
}

// Leaves the list, the chart and the stored results as they are, unlike Leere, which empties them.
void TAnalysefenster::OhneLauf() {
    Fortschritt->hide();
    Abbrechen->hide();
    Analysieren->setEnabled(true);
}

// The computer's German names, as the game keeps them, in the language shown.
void TAnalysefenster::SetzeNamen(const QString& n1, const QString& n2) {
    // The names are written into lines and summaries as these are built, so they have to be set
    // before SetzeErgebnisse is called.
    name1 = GezeigterName(n1.toStdString());
    name2 = GezeigterName(n2.toStdString());
    Kurve->SetzeNamen(name1, name2);
}

void TAnalysefenster::SetzeEinheit(TKurvenEinheit e) {
    // Either choice toggles Steine when the unit changes, so blocking this one button is enough to
    // keep EinheitGewechselt from being sent. The blocked handler would also have set the chart,
    // which is why that is done by hand below.
    const QSignalBlocker still(Steine);
    (e == TKurvenEinheit::Steine ? Steine : Gewinnerwartung)->setChecked(true);
    Kurve->SetzeEinheit(e);
}

TKurvenEinheit TAnalysefenster::Einheit() const {
    return Kurve->Einheit();
}

void TAnalysefenster::Leere(const QString& text) {
    // Has to come first, because SetzeErgebnisse hides the hint; the text set afterwards would
    // otherwise vanish again.
    SetzeErgebnisse({}, 0, false);
    hinweis->setText(text);
    hinweis->setVisible(!text.isEmpty());
}

void TAnalysefenster::SetzeErgebnisse(const std::vector<analyse::Zugwertung>& e, std::size_t gesamt,
                                      bool laeuft) {
    // Taken as an index before any line is deleted, since the chosen line itself may be among
    // those replaced.
    const int gewaehlt = GewaehlterZug();
    // Counts the leading turns whose move, values and mark equal those already shown. With 12
    // lines shown and a 13th result arriving, gleich is 12 and one line is added; if the fifth
    // turn differs, it is 4 and the lines from the fifth on are rebuilt.
    const std::size_t gleich = [&] {
        std::size_t n = 0;
        while (n < e.size() && n < ergebnisse.size() &&
               e[n].gespielt.Text() == ergebnisse[n].gespielt.Text() &&
               e[n].vorher.wert == ergebnisse[n].vorher.wert &&
               e[n].nachher.wert == ergebnisse[n].nachher.wert && e[n].marke == ergebnisse[n].marke)
            ++n;
        return n;
    }();
    // Only now may the old results go, as the count above compares against them.
    ergebnisse = e;
    const TQtUebersetzer u;
    // Covers the whole rebuild: deleting the current line makes the tree choose another, and
    // restoring the choice below changes it again.
    waehltSelbst = true;
    // Lines already shown stay, so that a reader's place in the list is kept.
    while (static_cast<std::size_t>(Liste->topLevelItemCount()) > gleich)
        delete Liste->takeTopLevelItem(Liste->topLevelItemCount() - 1);
    for (std::size_t i = gleich; i < e.size(); ++i) {
        const analyse::Zugwertung& z = e[i];
        auto* zeile = new QTreeWidgetItem;
        // Shown from 1, while ZugGewaehlt and WaehleZug count from 0.
        zeile->setText(SpNummer, QString::number(i + 1));
        zeile->setText(SpSpieler, z.spieler == 1 ? name1 : name2);
        zeile->setText(SpGespielt, Q(z.gespielt.Text()));
        zeile->setText(SpVorher, Q(z.vorher.Text(u)));
        zeile->setText(SpNachher, Q(z.nachher.Text(u)));
        zeile->setText(SpMarke, Q(analyse::MarkeText(z.marke, u)));
        zeile->setText(SpBesser, Q(z.besser.Text()));
        // What the Meister expects to follow, where its search left a line.
        if (!z.folgeGespielt.empty())
            zeile->setToolTip(
                SpGespielt, tr("Erwartet danach: %1").arg(Q(analyse::FolgeText(z.folgeGespielt))));
        if (!z.folgeBesser.empty())
            zeile->setToolTip(SpBesser,
                              tr("Erwartet danach: %1").arg(Q(analyse::FolgeText(z.folgeBesser))));
        if (z.marke != Marke::Keine) {
            zeile->setIcon(SpMarke, Punkt(z.marke));
            QFont fett = zeile->font(SpMarke);
            fett.setBold(z.marke == Marke::GroberFehler);
            zeile->setFont(SpMarke, fett);
        }
        // The tree owns the line from here on; it is deleted by hand only after takeTopLevelItem
        // has given it back.
        Liste->addTopLevelItem(zeile);
    }
    for (int s = 0; s < Spalten - 1; ++s) Liste->resizeColumnToContents(s);
    if (gewaehlt >= 0 && gewaehlt < Liste->topLevelItemCount())
        Liste->setCurrentItem(Liste->topLevelItem(gewaehlt));
    waehltSelbst = false;
    Kurve->SetzeErgebnisse(e, gesamt);
    // A range from 0 to 0 would turn QProgressBar into a busy indicator, so the end is at least 1
    // even for a game without turns.
    Fortschritt->setRange(0, static_cast<int>(std::max<std::size_t>(gesamt, 1)));
    Fortschritt->setValue(static_cast<int>(e.size()));
    Fortschritt->setVisible(laeuft);
    Abbrechen->setVisible(laeuft);
    hinweis->setVisible(false);
    Analysieren->setEnabled(!laeuft);
    Kopieren->setEnabled(!e.empty());
    QStringList zeilen;
    if (!e.empty())
        for (int k = 1; k <= 2; ++k) {
            const analyse::Bilanz b = analyse::BilanzAus(e, k);
            zeilen << Q(analyse::BilanzText(b, (k == 1 ? name1 : name2).toStdString(), u));
        }
    Bilanz->setText(zeilen.join(QLatin1Char('\n')));
    // Joined with full stops in place of the line break, so that a screen reader separates the two
    // players' sentences.
    Bilanz->setAccessibleName(zeilen.join(QStringLiteral(". ")));
}

void TAnalysefenster::SetzeAnsicht(bool an) {
    Zurueck->setEnabled(an);
}

void TAnalysefenster::WaehleZug(int zug) {
    // A number outside the list, such as -1, clears the choice. The chart applies the same limits
    // to the same results, so both views agree.
    waehltSelbst = true;
    Liste->setCurrentItem(zug >= 0 && zug < Liste->topLevelItemCount() ? Liste->topLevelItem(zug)
                                                                       : nullptr);
    if (zug >= 0 && zug < Liste->topLevelItemCount()) Liste->scrollToItem(Liste->topLevelItem(zug));
    waehltSelbst = false;
    Kurve->Waehle(zug);
}

int TAnalysefenster::GewaehlterZug() const {
    return Liste->currentItem() ? Liste->indexOfTopLevelItem(Liste->currentItem()) : -1;
}

QString TAnalysefenster::Text() const {
    // Written from the stored results rather than the list's lines, so it covers just the turns
    // weighed so far.
    return Q(
        analyse::AlsText(ergebnisse, name1.toStdString(), name2.toStdString(), TQtUebersetzer()));
}

}  // namespace lindenhof
