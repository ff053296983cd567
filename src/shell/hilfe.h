// The help window: the program's own German help text (lindenhof.html) in a browser
// window of its own, opened at its contents page, centred over the main window. A
// missing help file is reported in a message box.
#pragma once

#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace lindenhof {

// One window for the whole run: "Hilfe" while it is open only brings it to the front.
// Esc and "Schließen" close it.
class THilfe : public QWidget {
    Q_OBJECT
public:
    explicit THilfe(QWidget* parent = nullptr);

    // Finds the help file and shows its contents page; when the window is already open,
    // raises it as it stands. False (after telling the user) when the file is missing.
    bool ZeigeInhalt();

    QTextBrowser* Browser() const { return browser; }
    QPushButton* SchliessenKnopf() const { return schliessen; }

    static constexpr const char* Dateiname = "lindenhof.html";
    static constexpr const char* FehlerText =
        "Die Hilfedatei \"lindenhof.html\" wurde nicht gefunden.\r\r"
        "Sie gehört in das Verzeichnis des Programms oder in seinen Datenordner.";

private:
    void Zentriere();

    QTextBrowser* browser;
    QPushButton* schliessen;
};

}  // namespace lindenhof
