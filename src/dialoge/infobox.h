// The About box: the program's icon, name and version and the maker's contact lines,
// two of which open the homepage or a new mail.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QFrame;
class QLabel;

namespace lindenhof {

// The maker's data shown in the box; any of them may be empty.
struct THersteller {
    QString Name;
    QString Strasse;
    QString Ort;
    QString Telefon;
    QString EMail;
    QString Homepage;

    // The data the build was configured with.
    static THersteller AusDemBau();
};

// The box itself, made for one showing by TInfoBoxDlg and freed afterwards. Its height
// follows the maker's lines: empty lines are left out and the box closes up below them.
class TInfoBox : public QDialog {
    Q_OBJECT

public:
    explicit TInfoBox(QWidget* parent = nullptr);
    explicit TInfoBox(const THersteller& angaben, QWidget* parent = nullptr);

    void SetzeProgramm(const QString& programName, const QString& version);

    // The client height with all six maker lines shown.
    static constexpr int VolleHoehe = 263;

private:
    void ErzeugeKopf();
    int ErzeugeHersteller();
    void SchliesseAuf(int untereLinie);

    void OKButtonClick();
    void HomepageadresseClick();
    void EMailAdresseClick();

    THersteller hersteller;
    QFrame* MainPanel = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProgramName = nullptr;
    QLabel* Version = nullptr;
    QWidget* Bevel1 = nullptr;
    QWidget* OKButton = nullptr;
};

// What the main window holds to show the About box: the texts and the screen position
// (the box's top-left corner) are set before every Execute.
class TInfoBoxDlg {
public:
    QString ProgramName = QStringLiteral("Lindenhof");
    QString Version = QStringLiteral("1.0.0.0");
    THersteller Hersteller = THersteller::AusDemBau();
    // Values above 32767 are taken as positions left of or above the screen, which a
    // negative number gives when stored here; the box is then moved onto the screen.
    // They place a box of full height: a box with fewer maker lines stands lower by
    // half of what it is shorter, so its centre stays where the caller put it.
    std::uint16_t Left = 0;
    std::uint16_t Top = 0;
    // The program's dialog scale (DialogFaktor) the box is shown at.
    qreal Faktor = 1;

    // Builds the box, shows it modally at (Left, Top) and frees it.
    void Execute(QWidget* parent);
};

}  // namespace lindenhof
