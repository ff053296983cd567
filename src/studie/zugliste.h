// The move list: the study panel's page "Züge", the turns of the game shown, a line per
// pair of turns, scrolled to the end, with "Kopieren" for the clipboard and
// "Analysieren". It never takes the keyboard by itself: player 2's keys stay with the
// board until F6 goes into the list.
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace lindenhof {

class TZugliste : public QWidget {
    Q_OBJECT
public:
    explicit TZugliste(QWidget* parent = nullptr);

    void SetzeText(const QString& text);  // the lines, "\n" between them
    QString Text() const;
    // The list's monospaced font at the panel's size.
    void SetzeSchriftgroesse(int pixel);

    // The list takes the keyboard (F6 in the main window); F6 again or Escape give it
    // back.
    void Betrete();
    void Verlasse();
    bool Betreten() const;

    QPushButton* Kopieren = nullptr;
    QPushButton* Analysieren = nullptr;

signals:
    void AnalyseGewuenscht();
    void Verlassen();  // the keyboard went back to the board

private:
    QPlainTextEdit* liste;
};

}  // namespace lindenhof
