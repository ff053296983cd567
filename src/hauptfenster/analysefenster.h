// The analysis window: beside the main window like the move list, it shows a game
// weighed turn by turn. At the top the choice of game and "Analysieren"; while the
// analysis runs a progress bar with "Abbrechen"; the chart of the worth over the game;
// the list of turns (worth before and after from the mover's side, mark, best turn);
// each player's summary; "Kopieren" and "Zurück zum Spiel". Choosing a turn in the
// chart or the list asks the main window to show its position on the board.
#pragma once

#include <QWidget>
#include <vector>

#include "analyse/analyse.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace lindenhof {

class TKurve;

class TAnalysefenster : public QWidget {
    Q_OBJECT
public:
    explicit TAnalysefenster(QWidget* hauptfenster);

    // The games to choose from, the one shown among them.
    void SetzePartien(const QStringList& titel, int gewaehlt);
    void SetzeNamen(const QString& name1, const QString& name2);
    // The turns weighed so far of a game of `gesamt` turns; laeuft: the analysis goes on.
    void SetzeErgebnisse(const std::vector<analyse::Zugwertung>& ergebnisse, std::size_t gesamt,
                         bool laeuft);
    // Nothing analysed of the game shown (yet).
    void Leere(const QString& hinweis);
    // The board shows a turn's position: "Zurück zum Spiel" can be used.
    void SetzeAnsicht(bool an);
    // The chosen turn, -1 for none; choosing does not ask for the board.
    void WaehleZug(int zug);
    int GewaehlterZug() const;

    // The analysis as text for the clipboard.
    QString Text() const;

    // Beside the main window, on the side where the move list is not.
    void StelleNebenHauptfenster(const QWidget* zugliste);

    QComboBox* Partie = nullptr;
    QPushButton* Analysieren = nullptr;
    QProgressBar* Fortschritt = nullptr;
    QPushButton* Abbrechen = nullptr;
    TKurve* Kurve = nullptr;
    QTreeWidget* Liste = nullptr;
    QLabel* Bilanz = nullptr;
    QPushButton* Kopieren = nullptr;
    QPushButton* Zurueck = nullptr;

signals:
    void PartieGewaehlt(int index);
    void AnalyseGewuenscht();
    void AnalyseAbgebrochen();
    void ZugGewaehlt(int zug);
    void ZurueckZumSpiel();
    void Geschlossen();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* hauptfenster;
    QLabel* hinweis;
    QString name1, name2;
    std::vector<analyse::Zugwertung> ergebnisse;
    bool waehltSelbst = false;  // a choice made here, not by the player
};

}  // namespace lindenhof
