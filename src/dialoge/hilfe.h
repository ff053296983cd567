// The help window: the program's own help text (lindenhof.html, or the one the
// translation names, such as lindenhof_en.html) in a browser window of its own, opened
// at its contents page, centred over the main window, with the text's headings as a
// list to jump by. A missing help file is reported in a message box. Its colours
// follow the desktop's palette, light or dark.
#pragma once

#include <QWidget>

class QPushButton;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace lindenhof {

// One window for the whole run: "Hilfe" while it is open only brings it to the front.
// Esc and "Schließen" close it.
//
// Screen readers read the text as one long field that names no headings, so the
// headings stand once more in a narrow list beside it ("Inhalt"): Return on one shows
// its section and puts the keyboard into the text at its heading. In the text, Tab
// moves from link to link and Return follows one; F6 goes between list and text.
class THilfe : public QWidget {
    Q_OBJECT
public:
    explicit THilfe(QWidget* parent = nullptr);

    // Finds the help file and shows its contents page; when the window is already open,
    // raises it as it stands. False (after telling the user) when the file is missing.
    bool ZeigeInhalt();

    QTextBrowser* Browser() const { return browser; }
    QTreeWidget* Inhalt() const { return inhalt; }
    QPushButton* SchliessenKnopf() const { return schliessen; }

    static constexpr const char* Dateiname = "lindenhof.html";
    static constexpr const char* FehlerText = QT_TR_NOOP(
        "Die Hilfedatei \"lindenhof.html\" wurde nicht gefunden.\r\r"
        "Sie gehört in das Verzeichnis des Programms oder in seinen Datenordner.");

protected:
    void changeEvent(QEvent* e) override;

private:
    // The text's colours for the palette; true when a loaded text was read again for them.
    bool Einfaerben();
    void Zentriere();
    void LeseUeberschriften();
    void ZeigeAbschnitt(QTreeWidgetItem* eintrag);
    void SpringeZuAnker(const QUrl& ziel);
    void ZeigeStelle(int position);
    void WechsleBereich();

    QTreeWidget* inhalt;
    QTextBrowser* browser;
    QPushButton* schliessen;
};

}  // namespace lindenhof
