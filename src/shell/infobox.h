// The About box: the program's icon, name and version and the maker's contact lines,
// two of which open the homepage or a new mail.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QLabel;

namespace lindenhof {

// The box itself, made for one showing by TInfoBoxDlg and freed afterwards.
class TInfoBox : public QDialog {
    Q_OBJECT

public:
    explicit TInfoBox(QWidget* parent = nullptr);

    void SetzeProgramm(const QString& programName, const QString& version);

private:
    void ErzeugeKopf();
    void ErzeugeHersteller();

    void OKButtonClick();
    void HomepageadresseClick();
    void EMailAdresseClick();

    QLabel* ProgramIcon = nullptr;
    QLabel* ProgramName = nullptr;
    QLabel* Version = nullptr;
};

// What the main window holds to show the About box: the texts and the screen position
// (the box's top-left corner) are set before every Execute.
class TInfoBoxDlg {
public:
    QString ProgramName = QStringLiteral("Lindenhof");
    QString Version = QStringLiteral("1.0.0.0");
    // Values above 32767 are taken as positions left of or above the screen, which a
    // negative number gives when stored here; the box is then moved onto the screen.
    std::uint16_t Left = 0;
    std::uint16_t Top = 0;

    // Builds the box, shows it modally at (Left, Top) and frees it.
    void Execute(QWidget* parent);
};

}  // namespace lindenhof
