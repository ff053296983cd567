// The study panel beside the board, inside the main window: a head with the choice of
// game and a close button, and the pages "Züge" (the move list), "Analyse" (the
// chart, the list of turns, the summary), "Partien" (the player's kept games) and
// "Nebenlinie" (playing on from a position, the ending table). It never covers the
// board, since the window grows by its width. Its widgets take the keyboard only when
// the player goes into it (F6, "Partie analysieren", a click); until then every key
// stays with the board.
#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QTabWidget;
class QToolButton;

namespace lindenhof {

class TAnalysefenster;
class TMeinePartien;
class TNebenlinienseite;
class TZugliste;

class TStudie : public QWidget {
    Q_OBJECT
public:
    // The panel's width at 100 %, and the least it needs to be usable.
    static constexpr int Breite = 420;
    static constexpr int KleinsteBreite = 300;

    explicit TStudie(QWidget* parent = nullptr);

    TZugliste* Zugliste() const { return zugliste; }
    TAnalysefenster* Analyse() const { return analyse; }
    TMeinePartien* MeinePartien() const { return meinePartien; }
    TNebenlinienseite* Nebenlinie() const { return nebenlinie; }

    // The panel's size beside a board of the given size: its width and height in pixels,
    // its fonts grown by the factor, but no more than the width holds.
    void SetzeGroesse(qreal faktor, int breite, int hoehe);

    // The games of this run to choose from, the one shown among them; the entries are set
    // anew only when they changed, so an open popup keeps its place.
    void SetzePartien(const QStringList& titel, int gewaehlt);
    QComboBox* Partie() const { return partie; }

    // The pages.
    void ZeigeZuege();
    void ZeigeAnalyse();
    bool ZeigtAnalyse() const;
    void ZeigeMeinePartien();
    bool ZeigtMeinePartien() const;
    void ZeigeNebenlinie();

    // Whether a widget of the panel has the keyboard.
    bool HatFokus() const;
    // The keyboard goes back to the board: whatever of the panel held it lets go.
    void GibFokusAb();
    // Escape while the keyboard is in the panel: a side line or a turn's position shown
    // on the board gives way to the game, else the keyboard goes back to the board.
    void Escape();

signals:
    void PartieGewaehlt(int index);
    void Schliessen();  // the close button
    void Verlassen();   // the keyboard went back to the board (Escape, F6)

private:
    QComboBox* partie;
    QToolButton* schliessen;
    QTabWidget* seiten;
    TZugliste* zugliste;
    TAnalysefenster* analyse;
    TMeinePartien* meinePartien;
    TNebenlinienseite* nebenlinie;
};

}  // namespace lindenhof
