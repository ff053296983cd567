// The analysis: the study panel's page that shows a game weighed turn by turn. At the
// top "Analysieren"; while the analysis runs a progress bar with "Abbrechen"; the chart
// of the worth over the game; the list of turns (worth before and after from the mover's
// side, mark, best turn); each player's summary; "Kopieren" and "Zurück zum Spiel".
// Choosing a turn in the chart or the list asks the main window to show its position on
// the board; in the list ←/→ step a turn, Pos1/Ende go to the first and the last.
// Above the chart the player chooses its unit, expected score or stones.
#pragma once

#include <QWidget>
#include <vector>

#include "analyse/analyse.h"
#include "studie/kurve.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QKeyEvent;

namespace lindenhof {

class TAnalysefenster : public QWidget {
    Q_OBJECT
public:
    explicit TAnalysefenster(QWidget* parent = nullptr);

    void SetzeNamen(const QString& name1, const QString& name2);
    // The turns weighed so far of a game of `gesamt` turns; laeuft: the analysis goes on.
    void SetzeErgebnisse(const std::vector<analyse::Zugwertung>& ergebnisse, std::size_t gesamt,
                         bool laeuft);
    // Nothing analysed of the game shown (yet).
    void Leere(const QString& hinweis);
    // No analysis runs: no progress, "Analysieren" can be used.
    void OhneLauf();
    // The board shows a turn's position: "Zurück zum Spiel" can be used.
    void SetzeAnsicht(bool an);
    // The chosen turn, -1 for none; choosing does not ask for the board.
    void WaehleZug(int zug);
    int GewaehlterZug() const;
    // A stepping key (←/→ or ↑/↓ a turn, Pos1/Ende the first and the last) chooses its turn and
    // asks for the board as a choice by the player does; false for any other key.
    bool Schritt(int taste);
    // The keyboard goes to the list of turns, where a reader hears each line.
    void Betrete();
    // Escape in the panel: the game comes back where a turn's position is shown (true).
    bool Escape();

    // The analysis as text for the clipboard.
    QString Text() const;

    // The chart's unit; setting it does not tell EinheitGewechselt.
    void SetzeEinheit(TKurvenEinheit einheit);
    TKurvenEinheit Einheit() const;

    // The parts, for the tests that click them.
    QPushButton* Analysieren = nullptr;
    QProgressBar* Fortschritt = nullptr;
    QPushButton* Abbrechen = nullptr;
    QRadioButton* Gewinnerwartung = nullptr;
    QRadioButton* Steine = nullptr;
    TKurve* Kurve = nullptr;
    QTreeWidget* Liste = nullptr;
    QLabel* Bilanz = nullptr;
    QPushButton* Kopieren = nullptr;
    QPushButton* Zurueck = nullptr;

signals:
    void AnalyseGewuenscht();
    void AnalyseAbgebrochen();
    void ZugGewaehlt(int zug);
    void ZurueckZumSpiel();
    void EinheitGewechselt();  // the player chose the chart's other unit

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QLabel* hinweis;
    QString name1, name2;
    std::vector<analyse::Zugwertung> ergebnisse;
    bool waehltSelbst = false;  // a choice made here, not by the player
};

}  // namespace lindenhof
