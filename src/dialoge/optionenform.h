// The settings dialog "Einstellungen Lindenhof": opponent, strength, names and the
// thinking-time limit of a new tournament, and the way back into a running one or
// into a saved one.
#pragma once

#include <QDialog>
#include <functional>

#include "dialoge/turnierdialoge.h"
#include "rules/daten.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lindenhof {

class RadioGroup;
class UpDownControl;
enum class Arrow;

// The last entry of the Meister's levels: the Meister at its full strength.
inline constexpr const char* VolleStaerkeText =
    QT_TRANSLATE_NOOP("lindenhof::TOptionenform", "Voll");

// The results with which the program's dialogs close; exec() returns one of them.
enum Modalergebnis : int { mrOk = 1, mrCancel = 2, mrAbort = 3, mrYes = 6, mrNo = 7 };

// Created once at program start and reused for every opening; the controls keep their
// state between openings, but every showing sets them from the game data again. The
// data change only by "Übernehmen" (mrOk) or a loaded tournament (mrYes). What
// "Übernehmen" stored is remembered in the user's settings (QSettings, group
// "Einstellungen") and is what the next program start begins with.
class TOptionenform : public QDialog {
    Q_OBJECT

public:
    // Loads a tournament file into the data: the file dialog, the reading and the
    // error box. Replaceable so that tests need no file dialog.
    using Lader = std::function<LadeErgebnis(QWidget* parent, TDaten& d, const QString& titel)>;

    explicit TOptionenform(TDaten& daten, QWidget* parent = nullptr);

    // The dialog at the program's dialog scale (DialogFaktor); it keeps its place
    // beside the main window at that scale too.
    void SetzeFaktor(qreal neuerFaktor);
    qreal Faktor() const { return faktor; }

    // After the first opening the right-hand button only returns to the game.
    void ErsteOeffnungVorbei();
    void SetzeLader(Lader neuerLader);

    // Esc and closing the window act as the right-hand button.
    void reject() override;

    // The seconds field for assistive tools: its number and the bounds of the chosen
    // kind of limit (0 to 0 without one); setting it keeps to the bounds and the grid.
    struct Sekundenwert {
        int Wert;
        int Unten;
        int Oben;
        int Schritt;
    };
    Sekundenwert Sekunden() const;
    void SetzeSekunden(int n);

signals:
    // "Spiel beenden" at the first opening: the program is to end.
    void BeendenAngefordert();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ErzeugeKnoepfe();
    void ErzeugeAuswahl();
    void ErzeugeNamen();
    void ErzeugeBedenkzeit();
    void ErzeugeSekunden();
    void SetzeTabFolge();

    void FormCreate();
    void FormShow();
    void RGegnerClick();
    void StufeImTabLauf();
    void ProZugClick();
    void ProSpielClick();
    void UpDownClick(Arrow button);
    void OKButtonClick();
    void AbbruchButtonClick();
    void LadenButtonClick();

    // Enables the controls that only a game of two people uses.
    void SetzeGegnerZustand(bool mensch, bool zeitGewaehlt);
    int Anzahl() const;
    void MeldeSekunden();

    TDaten& d;
    Lader laden;
    Modalergebnis abbruchErgebnis = mrAbort;
    qreal faktor = 1;

    QPushButton* OKButton = nullptr;
    QPushButton* AbbruchButton = nullptr;
    QPushButton* LadenButton = nullptr;
    RadioGroup* RSchwierigkeit = nullptr;
    QComboBox* CMeisterStufe = nullptr;  // the Meister's level, beside its item
    RadioGroup* RGegner = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* LSpieler1 = nullptr;
    QLabel* LSpieler2 = nullptr;
    QLineEdit* ESpieler1 = nullptr;
    QLineEdit* ESpieler2 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QCheckBox* ProZug = nullptr;
    QCheckBox* ProSpiel = nullptr;
    QLabel* LSekunden = nullptr;
    QLabel* SAnzahl = nullptr;
    UpDownControl* UpDown = nullptr;
};

}  // namespace lindenhof
