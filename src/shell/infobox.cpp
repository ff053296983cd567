// The About box and the component that shows it.
#include "shell/infobox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QUrl>
#include <algorithm>

#include "shell/dialogparts.h"
#include "shell/optionenform.h"

namespace lindenhof {
namespace {

// The maker's data come from the build settings.
const QString Hersteller = QStringLiteral(LINDENHOF_HERSTELLER);
const QString Strasse = QStringLiteral(LINDENHOF_STRASSE);
const QString Ort = QStringLiteral(LINDENHOF_ORT);
const QString Telefon = QStringLiteral(LINDENHOF_TELEFON);
const QString EMailAdresse = QStringLiteral(LINDENHOF_EMAIL);
const QString Homepageadresse = QStringLiteral(LINDENHOF_HOMEPAGE);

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
QPoint AufDemBildschirm(std::uint16_t left, std::uint16_t top, QSize groesse) {
    QPoint lage(static_cast<std::int16_t>(left), static_cast<std::int16_t>(top));
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {std::max(lage.x(), 0), std::max(lage.y(), 0)};
    const QRect flaeche = screen->availableVirtualGeometry();
    const int rechts = std::max(flaeche.left(), flaeche.right() + 1 - groesse.width());
    const int unten = std::max(flaeche.top(), flaeche.bottom() + 1 - groesse.height());
    return {std::clamp(lage.x(), std::max(flaeche.left(), 0), std::max(rechts, 0)),
            std::clamp(lage.y(), std::max(flaeche.top(), 0), std::max(unten, 0))};
}

}  // namespace

TInfoBox::TInfoBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("InfoBox"));
    setWindowTitle(QStringLiteral("Info"));
    SetDialogLook(this, 277, 263);
    ErzeugeKopf();
    ErzeugeHersteller();
    auto* ok =
        MakePictureButton(this, QStringLiteral("OK"), QStyle::SP_DialogOkButton, {94, 230, 80, 25});
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TInfoBox::OKButtonClick);
}

void TInfoBox::ErzeugeKopf() {
    QFrame* mainPanel = MakeSunkenPanel(this, {9, 5, 260, 215});
    mainPanel->setObjectName(QStringLiteral("MainPanel"));
    ProgramIcon = new QLabel(mainPanel);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(20, 10, 32, 32);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(QApplication::windowIcon().pixmap(32, 32));

    ProgramName = new QLabel(QStringLiteral("Programmname"), mainPanel);
    ProgramName->setObjectName(QStringLiteral("ProgramName"));
    ProgramName->setGeometry(70, 8, 170, 16);
    ProgramName->setFont(SansFont(13, true));
    QPalette navy = ProgramName->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    ProgramName->setPalette(navy);

    Version = new QLabel(QStringLiteral("Version :"), mainPanel);
    Version->setObjectName(QStringLiteral("Version"));
    Version->setGeometry(70, 30, 170, 13);
    (new BevelLine(mainPanel))->setGeometry(13, 70, 234, 5);
    (new BevelLine(mainPanel))->setGeometry(13, 182, 234, 5);
}

void TInfoBox::ErzeugeHersteller() {
    QWidget* panel = findChild<QFrame*>(QStringLiteral("MainPanel"));
    Zeile("Hersteller", Hersteller, panel, {15, 77, 200, 13});
    Zeile("Strasse", Strasse, panel, {70, 92, 170, 13});
    Zeile("Ort", Ort, panel, {70, 107, 170, 13});
    Zeile("Telefon", Telefon.isEmpty() ? QString() : QStringLiteral("Tel. : ") + Telefon, panel,
          {70, 122, 170, 13});

    QLabel* email = Zeile("EMail", EMailAdresse.isEmpty() ? QString() : QStringLiteral("EMail :"),
                          panel, {70, 145, 32, 13});
    auto* mail = Zeile<LinkLabel>("EMailAdresse", EMailAdresse, panel,
                                  {NachBeschriftung(email, 107), 145, 139, 13});
    connect(mail, &LinkLabel::Clicked, this, &TInfoBox::EMailAdresseClick);

    QLabel* hompage =
        Zeile("Hompage", Homepageadresse.isEmpty() ? QString() : QStringLiteral("Homepage :"),
              panel, {70, 160, 58, 13});
    auto* homepage = Zeile<LinkLabel>("Homepageadresse", OhneSchema(Homepageadresse), panel,
                                      {NachBeschriftung(hompage, 130), 160, 116, 13});
    connect(homepage, &LinkLabel::Clicked, this, &TInfoBox::HomepageadresseClick);
}

void TInfoBox::SetzeProgramm(const QString& programName, const QString& version) {
    ProgramName->setText(programName);
    Version->setText(QStringLiteral("Version : ") + version);
    setWindowTitle(programName + QStringLiteral(" - Info über ..."));
}

void TInfoBox::OKButtonClick() {
    done(mrOk);
}

// A link that no program can open leaves the box as it is, without a message.
void TInfoBox::HomepageadresseClick() {
    QDesktopServices::openUrl(QUrl::fromUserInput(Homepageadresse));
}

void TInfoBox::EMailAdresseClick() {
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + EMailAdresse));
}

void TInfoBoxDlg::Execute(QWidget* parent) {
    // The parent may go while the box is shown and take the box with it.
    QPointer<TInfoBox> box = new TInfoBox(parent);
    const auto freigeben = qScopeGuard([&box] { delete box; });
    box->SetzeProgramm(ProgramName, Version);
    box->move(AufDemBildschirm(Left, Top, box->size()));
    box->exec();
}

}  // namespace lindenhof
