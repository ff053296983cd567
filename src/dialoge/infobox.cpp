// The About box and the component that shows it.
#include "dialoge/infobox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "dialoge/dialogparts.h"
#include "dialoge/optionenform.h"

namespace lindenhof {
namespace {

// The maker block between the two bevel lines: the first line 7 pixels under the upper
// line, one line every 15 pixels, 8 more before the e-mail and homepage lines, and the
// lower line 22 pixels under the top of the last line.
constexpr int ObereLinie = 70;
constexpr int ErsteZeile = 77;
constexpr int Zeilenabstand = 15;
constexpr int Absatz = 8;
constexpr int UntereLinieNachZeile = 22;
// Where the lower line stands with all six lines; everything below it moves with it.
constexpr int UntereLinieVoll = 182;

// A line of the box; a line without text is not shown.
template <class Label = QLabel>
Label* Zeile(const char* name, const QString& text, QWidget* parent, const QRect& geometry) {
    auto* label = new Label(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setVisible(!text.isEmpty());
    GrowToText(label);
    return label;
}

// A caption only when its value is there.
QString Beschriftung(const char* text, const QString& wert) {
    return wert.isEmpty() ? QString() : TInfoBox::tr(text);
}

// The left edge of a value that follows its caption on the same line.
int NachBeschriftung(const QLabel* beschriftung, int left) {
    return std::max(left, beschriftung->x() + beschriftung->width() + 4);
}

// The homepage as the box shows it: without "https://" and a closing slash.
QString OhneSchema(QString adresse) {
    const qsizetype trenner = adresse.indexOf(QStringLiteral("://"));
    if (trenner > 0) adresse.remove(0, trenner + 3);
    if (adresse.endsWith(QLatin1Char('/'))) adresse.chop(1);
    return adresse;
}

// Moves a position that lies left of or above the screen, or so far right or down that
// the box would leave it, back onto the screen.
QPoint AufDemBildschirm(QPoint lage, QSize groesse) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {std::max(lage.x(), 0), std::max(lage.y(), 0)};
    const QRect flaeche = screen->availableVirtualGeometry();
    const int rechts = std::max(flaeche.left(), flaeche.right() + 1 - groesse.width());
    const int unten = std::max(flaeche.top(), flaeche.bottom() + 1 - groesse.height());
    return {std::clamp(lage.x(), std::max(flaeche.left(), 0), std::max(rechts, 0)),
            std::clamp(lage.y(), std::max(flaeche.top(), 0), std::max(unten, 0))};
}

}  // namespace

THersteller THersteller::AusDemBau() {
    return {QStringLiteral(LINDENHOF_HERSTELLER), QStringLiteral(LINDENHOF_STRASSE),
            QStringLiteral(LINDENHOF_ORT),        QStringLiteral(LINDENHOF_TELEFON),
            QStringLiteral(LINDENHOF_EMAIL),      QStringLiteral(LINDENHOF_HOMEPAGE)};
}

TInfoBox::TInfoBox(QWidget* parent) : TInfoBox(THersteller::AusDemBau(), parent) {}

TInfoBox::TInfoBox(const THersteller& angaben, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      hersteller(angaben) {
    setObjectName(QStringLiteral("InfoBox"));
    setWindowTitle(tr("Info"));
    SetDialogLook(this, 277, VolleHoehe);
    ErzeugeKopf();
    auto* ok = MakePictureButton(this, tr("OK"), Knopfbild::Ok, {94, 230, 80, 25});
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TInfoBox::OKButtonClick);
    OKButton = ok;
    SchliesseAuf(ErzeugeHersteller());
}

void TInfoBox::ErzeugeKopf() {
    MainPanel = MakeSunkenPanel(this, {9, 5, 260, 215});
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    ProgramIcon = new QLabel(MainPanel);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(20, 10, 32, 32);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(QApplication::windowIcon().pixmap(32, 32));

    ProgramName = new QLabel(tr("Programmname"), MainPanel);
    ProgramName->setObjectName(QStringLiteral("ProgramName"));
    ProgramName->setGeometry(70, 8, 170, 16);
    ProgramName->setFont(SansFont(13, true));
    QPalette navy = ProgramName->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    ProgramName->setPalette(navy);

    Version = new QLabel(tr("Version :"), MainPanel);
    Version->setObjectName(QStringLiteral("Version"));
    Version->setGeometry(70, 30, 170, 13);
    auto* bevel2 = new BevelLine(MainPanel);
    bevel2->setObjectName(QStringLiteral("Bevel2"));
    bevel2->setGeometry(13, ObereLinie, 234, 5);
    Bevel1 = new BevelLine(MainPanel);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(13, UntereLinieVoll, 234, 5);
}

// Lays the maker's lines out from the top, each present line one step below the last,
// and returns where the lower bevel line goes.
int TInfoBox::ErzeugeHersteller() {
    const THersteller& h = hersteller;
    int y = ErsteZeile;
    bool belegt = false;
    // Places the line(s) of one row and steps on when the row has text.
    auto zeile = [&](bool da) {
        const int oben = y;
        if (da) {
            belegt = true;
            y += Zeilenabstand;
        }
        return oben;
    };
    Zeile("Hersteller", h.Name, MainPanel, {15, zeile(!h.Name.isEmpty()), 200, 13});
    Zeile("Strasse", h.Strasse, MainPanel, {70, zeile(!h.Strasse.isEmpty()), 170, 13});
    Zeile("Ort", h.Ort, MainPanel, {70, zeile(!h.Ort.isEmpty()), 170, 13});
    const QString telefon = h.Telefon.isEmpty() ? QString() : tr("Tel. : %1").arg(h.Telefon);
    Zeile("Telefon", telefon, MainPanel, {70, zeile(!telefon.isEmpty()), 170, 13});

    // The two links stand a little apart from the address above them.
    if (belegt && (!h.EMail.isEmpty() || !h.Homepage.isEmpty())) y += Absatz;
    const int mailZeile = zeile(!h.EMail.isEmpty());
    QLabel* email = Zeile("EMail", Beschriftung(QT_TR_NOOP("EMail :"), h.EMail), MainPanel,
                          {70, mailZeile, 32, 13});
    auto* mail = Zeile<LinkLabel>("EMailAdresse", h.EMail, MainPanel,
                                  {NachBeschriftung(email, 107), mailZeile, 139, 13});
    connect(mail, &LinkLabel::Clicked, this, &TInfoBox::EMailAdresseClick);

    const int homepageZeile = zeile(!h.Homepage.isEmpty());
    QLabel* hompage = Zeile("Hompage", Beschriftung(QT_TR_NOOP("Homepage :"), h.Homepage),
                            MainPanel, {70, homepageZeile, 58, 13});
    auto* homepage = Zeile<LinkLabel>("Homepageadresse", OhneSchema(h.Homepage), MainPanel,
                                      {NachBeschriftung(hompage, 130), homepageZeile, 116, 13});
    connect(homepage, &LinkLabel::Clicked, this, &TInfoBox::HomepageadresseClick);

    // Without any line the block is gone and one bevel line is enough.
    return belegt ? y - Zeilenabstand + UntereLinieNachZeile : ObereLinie;
}

// Moves the lower bevel line, the panel's bottom, the button and the box's bottom up
// by what the left-out lines saved.
void TInfoBox::SchliesseAuf(int untereLinie) {
    const int weniger = UntereLinieVoll - untereLinie;
    Bevel1->move(Bevel1->x(), untereLinie);
    Bevel1->setVisible(untereLinie != ObereLinie);
    MainPanel->resize(MainPanel->width(), MainPanel->height() - weniger);
    OKButton->move(OKButton->x(), OKButton->y() - weniger);
    setFixedSize(width(), VolleHoehe - weniger);
}

void TInfoBox::SetzeProgramm(const QString& programName, const QString& version) {
    ProgramName->setText(programName);
    Version->setText(tr("Version : %1").arg(version));
    //: The About box's title; %1 is the program's name.
    setWindowTitle(tr("%1 - Info über ...").arg(programName));
}

void TInfoBox::OKButtonClick() {
    done(mrOk);
}

// A link that no program can open leaves the box as it is, without a message.
void TInfoBox::HomepageadresseClick() {
    QDesktopServices::openUrl(QUrl::fromUserInput(hersteller.Homepage));
}

void TInfoBox::EMailAdresseClick() {
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + hersteller.EMail));
}

void TInfoBoxDlg::Execute(QWidget* parent) {
    // The parent may go while the box is shown and take the box with it.
    QPointer<TInfoBox> box = new TInfoBox(Hersteller, parent);
    const auto freigeben = qScopeGuard([&box] { delete box; });
    box->SetzeProgramm(ProgramName, Version);
    SkaliereDialog(box, Faktor);
    // The icon drawn anew at its size, not a small one blown up.
    if (auto* symbol = box->findChild<QLabel*>(QStringLiteral("ProgramIcon")))
        symbol->setPixmap(QApplication::windowIcon().pixmap(symbol->size()));
    const int tiefer =
        (static_cast<int>(std::lround(TInfoBox::VolleHoehe * Faktor)) - box->height()) / 2;
    const QPoint lage(static_cast<std::int16_t>(Left), static_cast<std::int16_t>(Top) + tiefer);
    box->move(AufDemBildschirm(lage, box->size()));
    box->exec();
}

}  // namespace lindenhof
