// The move list: a small window beside the main window that lists the turns of the
// game shown, a line per pair of turns, scrolled to the end, with "Kopieren" for the
// clipboard and "Analysieren". Once a game of the run has ended, a choice of game. It never takes the keyboard: player 2's keys stay with the main window.
#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace lindenhof {

// The games of this run in a choice box, the one shown chosen; the entries are set
// anew only when they changed, so an open box keeps its place.
void SetzePartieWahl(QComboBox* wahl, const QStringList& titel, int gewaehlt);

class TZugliste : public QWidget {
    Q_OBJECT
public:
    explicit TZugliste(QWidget* hauptfenster);

    void SetzeText(const QString& text);  // the lines, "\n" between them
    QString Text() const;

    // Beside the main window's right edge, or its left one where the screen ends.
    void StelleNebenHauptfenster();

    // The list takes the keyboard (F6 in the main window); F6 again or Escape give it
    // back.
    void Betrete();
    void Verlasse();

    // The games of this run to choose from, shown only once there is a choice.
    void SetzePartien(const QStringList& titel, int gewaehlt);

    QPushButton* Kopieren = nullptr;
    QPushButton* Analysieren = nullptr;
    QComboBox* Partie = nullptr;

signals:
    void PartieGewaehlt(int index);
    void Geschlossen();
    void Verlassen();  // the keyboard went back to the main window

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QPlainTextEdit* liste;
    QWidget* hauptfenster;
};

}  // namespace lindenhof
