// The help window: the program's own German help text (lindenhof.html) in a browser
// window of its own, opened at its contents page. A missing help file is reported
// in a message box.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace lindenhof {

class THilfe : public QWidget {
    Q_OBJECT
public:
    explicit THilfe(QWidget* parent = nullptr);

    // Finds the help file and shows its contents page; false (after telling the user)
    // when the file is missing.
    bool ZeigeInhalt();

    QTextBrowser* Browser() const { return browser; }

    static constexpr const char* Dateiname = "lindenhof.html";
    static constexpr const char* FehlerText =
        "Die Hilfedatei \"lindenhof.html\" wurde nicht gefunden.\r\r"
        "Sie gehört in das Verzeichnis des Programms oder in seinen Datenordner.";

private:
    QTextBrowser* browser;
};

}  // namespace lindenhof
