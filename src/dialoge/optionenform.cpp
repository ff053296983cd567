// The settings dialog "Einstellungen Lindenhof".
#include "dialoge/optionenform.h"

#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QShowEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

#include "ablage/einstellungen.h"
#include "ablage/einstellungen_lesen.h"
#include "dialoge/dialogparts.h"
#include "dialoge/einstellungsfehler.h"
#include "rules/texte.h"

namespace lindenhof {
namespace {

// The strengths the computer offers, "Leicht" to "Meister".
constexpr int Staerken = 4;

// The rating of each of the Meister's levels, weakest first, then the full Meister, as
// measured for the help's ladder ("Leicht" is 0, "Schwer" 66).
constexpr int StufenWertung[MeisterStufen + 1] = {197, 293, 382,  521,  638, 730,
                                                  867, 978, 1078, 1145, 1253};
constexpr int SchwerWertung = 66;

QString StufenTipp(int index) {
    const QString name = index < MeisterStufen ? TOptionenform::tr("Stufe %1").arg(index + 1)
                                               : TOptionenform::tr(VolleStaerkeText);
    //: A level's tooltip: the level, its rating, and the ratings of "Leicht" and "Schwer".
    return TOptionenform::tr("%1: Wertungszahl %2 („Leicht“ 0, „Schwer“ %3)")
        .arg(name)
        .arg(StufenWertung[index])
        .arg(SchwerWertung);
}

// The strength group holds four items; the controls below it and the dialog's bottom
// move down by one item's height.
constexpr int Mehrhoehe = 24;
constexpr int GruppenHoehe = 90 + Mehrhoehe;
// 200 + 24 = 224; with buttons 25 high the row ends at 249, inside the dialog's height of 233 + 24
// = 257.
constexpr int KnopfOben = 200 + Mehrhoehe;

// The seconds field leaves this much room on each side of three digits.
constexpr int ZifferRand = 6;

// The settings confirmed last, kept between runs of the program.
const QString& Gruppe = EinstellungsGruppe;

// The seconds arrows as screen readers meet them: a spin button named "Sekunden" with
// the number, its bounds and its step.
class TSekundenZugang : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    TSekundenZugang(QWidget* pfeile, TOptionenform* form)
        : QAccessibleWidget(pfeile, QAccessible::SpinBox, TOptionenform::tr("Sekunden")),
          form(form) {}

    // The value interface is a second base class with an address of its own, so the cast has to
    // happen before the pointer becomes void*. Other interfaces are left to the base class.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return QString::number(form->Sekunden().Wert);
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return form->Sekunden().Wert; }
    // Goes through SetzeSekunden, so a number from an assistive tool is held to the same bounds
    // and steps as the arrows. A value that is no number arrives as 0.
    void setCurrentValue(const QVariant& wert) override { form->SetzeSekunden(wert.toInt()); }
    QVariant maximumValue() const override { return form->Sekunden().Oben; }
    QVariant minimumValue() const override { return form->Sekunden().Unten; }
    QVariant minimumStepSize() const override { return form->Sekunden().Schritt; }

private:
    TOptionenform* form;
};

// Qt asks an installed factory about objects of many kinds, so this one must return null for all
// but the arrows of this dialog. They are known by their type, their object name "UpDown" and the
// window they stand in; renaming the object would lose the spin button for screen readers.
QAccessibleInterface* SekundenFabrik(const QString&, QObject* objekt) {
    auto* pfeile = qobject_cast<UpDownControl*>(objekt);
    if (pfeile == nullptr || pfeile->objectName() != QStringLiteral("UpDown")) return nullptr;
    auto* form = qobject_cast<TOptionenform*>(pfeile->window());
    return form ? new TSekundenZugang(pfeile, form) : nullptr;
}

QString Text(const TName& name) {
    return QString::fromStdString(name.Utf8());
}

void SetzeAktiv(std::initializer_list<QWidget*> controls, bool aktiv) {
    for (QWidget* w : controls) w->setEnabled(aktiv);
}

// Writes the confirmed choices under the settings group, one key per value. The window position in
// the same data is not among them.
void SchreibeEinstellungen(const TDaten& d) {
    const auto key = [](const char* name) {
        return Gruppe + QLatin1Char('/') + QLatin1String(name);
    };
    // The namespace must be written out: inside this function the plain name finds the function
    // itself and hides the one that stores the list.
    const bool ok = lindenhof::SchreibeEinstellungen({
        {key("Gegner"), int{d.Gegner}},
        {key("Name1"), Text(d.Name1)},
        {key("Name2"), Text(d.Name2)},
        {key("Staerke"), int{d.Staerke}},
        {key("ZeitModus"), int{d.ZeitModus}},
        {key("Sekunden"), d.Sekunden},
    });
    // A failed write is only reported. OKButtonClick still closes the dialog with mrOk, and the
    // choices hold for the running program.
    if (!ok) MeldeEinstellungsFehler(nullptr);
}

}  // namespace

TOptionenform::TOptionenform(TDaten& daten, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      d(daten),
      laden(TurnierLadenDialog) {
    setObjectName(QStringLiteral("Optionenform"));
    setWindowTitle(tr("Einstellungen Lindenhof"));
    SetDialogLook(this, 407, 233 + Mehrhoehe);
    ErzeugeKnoepfe();
    ErzeugeAuswahl();
    ErzeugeNamen();
    ErzeugeBedenkzeit();
    LadenButton =
        MakePictureButton(this, tr("Tunier laden"), Knopfbild::Oeffnen, {144, KnopfOben, 120, 25});
    LadenButton->setObjectName(QStringLiteral("LadenButton"));
    connect(LadenButton, &QPushButton::clicked, this, &TOptionenform::LadenButtonClick);
    SetzeTabFolge();
    FormCreate();
}

void TOptionenform::ErzeugeKnoepfe() {
    OKButton = MakePictureButton(this, tr("Übernehmen"), Knopfbild::Ok, {6, KnopfOben, 120, 25});
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TOptionenform::OKButtonClick);

    AbbruchButton = MakePictureButton(this, tr("Spiel beenden"), Knopfbild::Schliessen,
                                      {280, KnopfOben, 120, 25});
    AbbruchButton->setObjectName(QStringLiteral("AbbruchButton"));
    connect(AbbruchButton, &QPushButton::clicked, this, &TOptionenform::AbbruchButtonClick);
}

void TOptionenform::ErzeugeAuswahl() {
    RSchwierigkeit = new RadioGroup(
        tr("Auswahl Schwierigkeit"),
        {QStringLiteral(QT_TR_NOOP("Leicht")), QStringLiteral(QT_TR_NOOP("Mittel")),
         QStringLiteral(QT_TR_NOOP("Schwer")), QStringLiteral(QT_TR_NOOP("Meister"))},
        this, staticMetaObject.className());
    RSchwierigkeit->setObjectName(QStringLiteral("RSchwierigkeit"));
    RSchwierigkeit->setGeometry(5, 96, 170, GruppenHoehe);
    RSchwierigkeit->SetItemIndex(1);

    // The Meister's levels, weakest first, then the full Meister; picking one picks
    // the Meister.
    CMeisterStufe = new QComboBox(RSchwierigkeit->Item(Staerken - 1));
    CMeisterStufe->setObjectName(QStringLiteral("CMeisterStufe"));
    for (int i = 1; i <= MeisterStufen; ++i) CMeisterStufe->addItem(tr("Stufe %1").arg(i));
    CMeisterStufe->addItem(tr(VolleStaerkeText));
    // Each level says how strong it plays, on the scale of the help's ladder.
    for (int i = 0; i <= MeisterStufen; ++i)
        CMeisterStufe->setItemData(i, StufenTipp(i), Qt::ToolTipRole);
    CMeisterStufe->setCurrentIndex(MeisterStufen);
    CMeisterStufe->setGeometry(76, 1, 80, 21);
    CMeisterStufe->setAccessibleName(tr("Stufe des Meisters"));
    //: The last quotation is the title of a section of the help.
    CMeisterStufe->setToolTip(
        tr("Wie stark der Meister spielt: „Stufe 1“ ist die schwächste Stufe, „Voll“ der "
           "ganze Meister. Die Wertungszahlen stehen in der Hilfe unter „Wie stark ist der "
           "Computer?“."));
    connect(CMeisterStufe, &QComboBox::activated, this, [this] {
        RSchwierigkeit->SetItemIndex(Staerken - 1);
        StufeImTabLauf();
    });
    // Tab reaches the level while the Meister is chosen, right after it. Qt's combo box
    // gives a screen reader no value it can read, so it is kept out of the walks of
    // those who do not play the Meister.
    connect(RSchwierigkeit, &RadioGroup::ItemClicked, this, &TOptionenform::StufeImTabLauf);

    RGegner = new RadioGroup(
        tr("Auswahl Gegner"),
        {QStringLiteral(QT_TR_NOOP("Computer")), QStringLiteral(QT_TR_NOOP("Mensch"))}, this,
        staticMetaObject.className());
    RGegner->setObjectName(QStringLiteral("RGegner"));
    RGegner->setGeometry(5, 8, 170, 75);
    RGegner->SetItemIndex(0);
    connect(RGegner, &RadioGroup::ItemClicked, this, &TOptionenform::RGegnerClick);
}

void TOptionenform::ErzeugeNamen() {
    GroupBox1 = new QGroupBox(tr("Spielernamen"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(185, 8, 215, 75);
    LSpieler1 = new QLabel(tr("Spieler Nr.1 :"), GroupBox1);
    LSpieler1->setObjectName(QStringLiteral("LSpieler1"));
    LSpieler1->setGeometry(8, 20, 61, 13);
    LSpieler2 = new QLabel(tr("Spieler Nr.2 :"), GroupBox1);
    LSpieler2->setObjectName(QStringLiteral("LSpieler2"));
    LSpieler2->setGeometry(8, 48, 61, 13);
    GrowToText(LSpieler1);
    GrowToText(LSpieler2);
    ESpieler1 = new QLineEdit(GroupBox1);
    ESpieler1->setObjectName(QStringLiteral("ESpieler1"));
    ESpieler1->setGeometry(80, 16, 121, 21);
    ESpieler2 = new QLineEdit(GroupBox1);
    ESpieler2->setObjectName(QStringLiteral("ESpieler2"));
    ESpieler2->setGeometry(80, 44, 121, 21);
    for (auto* feld : {ESpieler1, ESpieler2}) feld->setMaxLength(10);
    // Assistive tools name each field as its label does.
    LSpieler1->setBuddy(ESpieler1);
    LSpieler2->setBuddy(ESpieler2);
    ESpieler1->setAccessibleName(tr("Spieler Nr.1"));
    ESpieler2->setAccessibleName(tr("Spieler Nr.2"));
}

void TOptionenform::ErzeugeBedenkzeit() {
    GroupBox2 = new QGroupBox(tr("Bedenkzeit"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(185, 96, 215, GruppenHoehe);
    ProZug = new QCheckBox(tr("pro Zug"), GroupBox2);
    ProZug->setObjectName(QStringLiteral("ProZug"));
    ProZug->setGeometry(10, 17, 97, 17);
    ProSpiel = new QCheckBox(tr("pro Spiel"), GroupBox2);
    ProSpiel->setObjectName(QStringLiteral("ProSpiel"));
    ProSpiel->setGeometry(10, 40, 97, 17);
    ErzeugeSekunden();
    SetzeAktiv({ProZug, ProSpiel, LSekunden, SAnzahl, UpDown}, false);
    // A toggle (as assistive tools do it) counts as a click; the program's own setting of
    // the boxes blocks their signals.
    connect(ProZug, &QCheckBox::toggled, this, &TOptionenform::ProZugClick);
    connect(ProSpiel, &QCheckBox::toggled, this, &TOptionenform::ProSpielClick);
    connect(UpDown, &UpDownControl::Clicked, this, &TOptionenform::UpDownClick);
}

// "auf [number][arrows] Sekunden begrenzen": the number and its arrows stand on the
// label, in a gap of blanks.
void TOptionenform::ErzeugeSekunden() {
    LSekunden = new QLabel(GroupBox2);
    LSekunden->setObjectName(QStringLiteral("LSekunden"));
    LSekunden->setGeometry(10, 64, 168, 13);

    // Three digits fit the number with room on both sides, in whatever font the system
    // gives; it starts a little after "auf".
    //: Before the number of seconds: "auf [30] Sekunden begrenzen".
    const QString vorher = tr("auf");
    SAnzahl = new QLabel(QStringLiteral("0"), GroupBox2);
    SAnzahl->setObjectName(QStringLiteral("SAnzahl"));
    SAnzahl->setFont(SansFont(13));
    const int ziffern = SAnzahl->fontMetrics().horizontalAdvance(QStringLiteral("900"));
    const int links =
        std::max(32, LSekunden->x() + LSekunden->fontMetrics().horizontalAdvance(vorher) + 4);
    SAnzahl->setGeometry(links, 61, std::max(25, ziffern + 2 * ZifferRand), 20);
    SAnzahl->setAlignment(Qt::AlignCenter);
    QPalette weiss = SAnzahl->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    SAnzahl->setPalette(weiss);
    SAnzahl->setAutoFillBackground(true);

    SAnzahl->setAccessibleName(tr("Sekunden"));
    static const bool fabrik = [] {
        QAccessible::installFactory(SekundenFabrik);
        return true;
    }();
    (void)fabrik;
    UpDown = new UpDownControl(GroupBox2);
    UpDown->setObjectName(QStringLiteral("UpDown"));
    UpDown->setGeometry(SAnzahl->geometry().right(), 61, 16, 20);

    QString text = vorher + QLatin1Char(' ');
    const int sekunden = UpDown->geometry().right() + 5 - LSekunden->x();
    while (LSekunden->fontMetrics().horizontalAdvance(text) < sekunden) text += QLatin1Char(' ');
    //: After the number of seconds: "auf [30] Sekunden begrenzen".
    LSekunden->setText(text + tr("Sekunden begrenzen"));
    GrowToText(LSekunden);
}

// Tab reads the dialog as it is read: the opponent and the names on top, the strength
// with the Meister's level and the time limit below, then the buttons from left to
// right. A radio group is one stop, at its chosen item.
void TOptionenform::SetzeTabFolge() {
    QList<QWidget*> folge;
    const auto gruppe = [&folge](const RadioGroup* g) {
        for (int i = 0; i < g->Count(); ++i) folge.append(g->Item(i));
    };
    gruppe(RGegner);
    folge.append({ESpieler1, ESpieler2});
    gruppe(RSchwierigkeit);
    folge.append({CMeisterStufe, ProZug, ProSpiel, UpDown, OKButton, LadenButton, AbbruchButton});
    for (qsizetype i = 1; i < folge.size(); ++i) setTabOrder(folge.at(i - 1), folge.at(i));
}

void TOptionenform::SetzeFaktor(qreal neuerFaktor) {
    faktor = neuerFaktor;
    SkaliereDialog(this, faktor);
}

void TOptionenform::SetzeLader(Lader neuerLader) {
    laden = std::move(neuerLader);
}

void TOptionenform::ErsteOeffnungVorbei() {
    AbbruchButton->setText(tr("Zum Spiel zurück"));
    AbbruchButton->setIcon(KnopfSymbol(Knopfbild::Zurueck));
    abbruchErgebnis = mrCancel;
}

// QDialog calls this on Esc. Passing it on gives Esc the same result as the button, including the
// request to end the program at the first opening.
void TOptionenform::reject() {
    AbbruchButtonClick();
}

void TOptionenform::showEvent(QShowEvent* event) {
    // A spontaneous event comes from the window system, for instance when a minimised window
    // returns. Filling the controls then would throw away what the user has entered so far.
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

// The defaults at the very first start; afterwards the settings confirmed last.
void TOptionenform::FormCreate() {
    d.Gegner = 0;
    //: The name player 1 is given at the very first start.
    d.Name1 = TName::AusUtf8(tr("Spieler").toStdString());
    d.Name2 = TName::AusUtf8("Computer");
    d.Staerke = 1;
    d.ZeitModus = 0;
    d.Sekunden = 0;
    LiesTurnierEinstellungen(QSettings(), d);
}

// Sets every control from the game data, so that changes of an opening that was not
// confirmed are gone.
void TOptionenform::FormShow() {
    move(d.FensterLinks + static_cast<int>(std::lround(18 * faktor)),
         d.FensterOben + static_cast<int>(std::lround(160 * faktor)));
    const bool mensch = d.Gegner != 0;
    RGegner->SetItemIndex(mensch ? 1 : 0);
    ESpieler1->setText(Text(d.Name1));
    ESpieler2->setText(mensch ? Text(d.Name2) : tr("Computer"));
    // Staerke 3 is the full Meister, 4 and up its levels from the weakest.
    RSchwierigkeit->SetItemIndex(std::min<int>(d.Staerke, Staerken - 1));
    CMeisterStufe->setCurrentIndex(d.Staerke > MeisterStaerke && d.Staerke <= MaxStaerke
                                       ? d.Staerke - MeisterStaerke - 1
                                       : MeisterStufen);
    const QSignalBlocker zug(ProZug), spiel(ProSpiel);
    ProZug->setChecked(d.ZeitModus == 1);
    ProSpiel->setChecked(d.ZeitModus == 2);
    SAnzahl->setText(d.ZeitModus == 0 ? QStringLiteral("0") : QString::number(d.Sekunden));
    SetzeGegnerZustand(mensch, d.ZeitModus != 0);
    StufeImTabLauf();
    OKButton->setFocus();
}

void TOptionenform::StufeImTabLauf() {
    const bool meister = RSchwierigkeit->ItemIndex() == Staerken - 1;
    CMeisterStufe->setFocusPolicy(meister ? Qt::StrongFocus : Qt::ClickFocus);
}

// The second name and the time limit belong to a game of two people, the strength to one against
// the computer. The arrows need a ticked time box as well.
void TOptionenform::SetzeGegnerZustand(bool mensch, bool zeitGewaehlt) {
    ESpieler2->setEnabled(mensch);
    LSpieler2->setEnabled(mensch);
    RSchwierigkeit->setEnabled(!mensch);
    SetzeAktiv({ProZug, ProSpiel, LSekunden, SAnzahl}, mensch);
    UpDown->setEnabled(mensch && zeitGewaehlt);
}

// Picking an opponent replaces the names with that opponent's defaults; the computer
// also drops any time limit.
void TOptionenform::RGegnerClick() {
    const bool mensch = RGegner->ItemIndex() == 1;
    ESpieler1->setText(mensch ? tr("Spieler 1") : tr("Spieler"));
    ESpieler2->setText(mensch ? tr("Spieler 2") : tr("Computer"));
    ESpieler1->setEnabled(true);
    if (!mensch) {
        const QSignalBlocker zug(ProZug), spiel(ProSpiel);
        ProZug->setChecked(false);
        ProSpiel->setChecked(false);
        SAnzahl->setText(QStringLiteral("0"));
    }
    SetzeGegnerZustand(mensch, ProZug->isChecked() || ProSpiel->isChecked());
}

// Runs on ticking and unticking. Ticking clears the other box, so at most one limit is chosen;
// unticking leaves none, with the number at 0 and the arrows disabled.
void TOptionenform::ProZugClick() {
    const bool an = ProZug->isChecked();
    if (an) {
        // Unblocked, clearing the other box would run ProSpielClick, which would report 0 seconds
        // to screen readers just before the real start value.
        const QSignalBlocker spiel(ProSpiel);
        ProSpiel->setChecked(false);
    }
    UpDown->setEnabled(an);
    SAnzahl->setText(QString::number(an ? ZeitProZug.Start : 0));
    MeldeSekunden();
}

// The mirror of ProZugClick, with the start value of a limit for the whole game.
void TOptionenform::ProSpielClick() {
    const bool an = ProSpiel->isChecked();
    if (an) {
        const QSignalBlocker zug(ProZug);
        ProZug->setChecked(false);
    }
    UpDown->setEnabled(an);
    SAnzahl->setText(QString::number(an ? ZeitProSpiel.Start : 0));
    MeldeSekunden();
}

void TOptionenform::UpDownClick(Arrow button) {
    if (!ProZug->isChecked() && !ProSpiel->isChecked()) return;
    const Zeitgrenzen& g = ProZug->isChecked() ? ZeitProZug : ZeitProSpiel;
    int n = Anzahl();
    // The bound is tested before the step. If the bounds were 10 and 60 with a step of 10, Up at
    // 60 would leave 60; the number stays in range as long as both bounds lie on the same grid of
    // steps.
    if (button == Arrow::Up && n < g.Oben) n += g.Schritt;
    if (button == Arrow::Down && n > g.Unten) n -= g.Schritt;
    SAnzahl->setText(QString::number(n));
    MeldeSekunden();
}

TOptionenform::Sekundenwert TOptionenform::Sekunden() const {
    // Without a ticked box there is no range, and an upper bound of 0 tells SetzeSekunden so.
    if (!ProZug->isChecked() && !ProSpiel->isChecked()) return {Anzahl(), 0, 0, 1};
    const Zeitgrenzen& g = ProZug->isChecked() ? ZeitProZug : ZeitProSpiel;
    return {Anzahl(), g.Unten, g.Oben, g.Schritt};
}

// Sets the number as the arrows could have reached it, and does nothing while no limit is chosen.
void TOptionenform::SetzeSekunden(int n) {
    const Sekundenwert w = Sekunden();
    if (w.Oben == 0) return;
    n = std::clamp(n, w.Unten, w.Oben);
    // Integer division rounds down to a step counted from the lower bound. If that were 10 and the
    // step 5, 23 would become 10 + 13 / 5 * 5 = 20.
    n = w.Unten + (n - w.Unten) / w.Schritt * w.Schritt;
    SAnzahl->setText(QString::number(n));
    MeldeSekunden();
}

// Call this after the label has its new text, because the number is read back from there. The
// event names the arrows, not the label, since the spin button that screen readers know belongs to
// them.
void TOptionenform::MeldeSekunden() {
    QAccessibleValueChangeEvent e(UpDown, Anzahl());
    QAccessible::updateAccessibility(&e);
}

// The label's text is the only place where the dialog keeps the unconfirmed seconds. Text that is
// no number counts as 0.
int TOptionenform::Anzahl() const {
    return SAnzahl->text().toInt();
}

void TOptionenform::OKButtonClick() {
    d.Gegner = RGegner->ItemIndex() == 1 ? 1 : 0;
    d.Name1 = TName::AusUtf8(ESpieler1->text().toStdString());
    // The computer's name is stored as it always was, in whatever language it is shown.
    d.Name2 = TName::AusUtf8(RGegner->ItemIndex() == 1 ? ESpieler2->text().toStdString()
                                                       : std::string("Computer"));
    d.Staerke = static_cast<std::uint8_t>(std::max(RSchwierigkeit->ItemIndex(), 0));
    if (d.Staerke == MeisterStaerke && CMeisterStufe->currentIndex() < MeisterStufen)
        d.Staerke = static_cast<std::uint8_t>(MeisterStaerke + 1 + CMeisterStufe->currentIndex());
    d.Sekunden = Anzahl();
    // Only a game of two people has a time limit.
    d.ZeitModus = d.Gegner == 0 ? 0 : ProZug->isChecked() ? 1 : ProSpiel->isChecked() ? 2 : 0;
    SchreibeEinstellungen(d);
    done(mrOk);
}

// At the first opening the button ends the program; later it only closes the dialog.
void TOptionenform::AbbruchButtonClick() {
    if (abbruchErgebnis == mrAbort) emit BeendenAngefordert();
    done(abbruchErgebnis);
}

// On a failed reading the loader has shown the error box; the dialog stays open.
void TOptionenform::LadenButtonClick() {
    if (laden(this, d, QStringLiteral("Tunier laden")) == LadeErgebnis::Geladen) done(mrYes);
}

}  // namespace lindenhof
