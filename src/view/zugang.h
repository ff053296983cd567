// The board for assistive tools (screen readers and the like): the board widget shows
// its 32 points as accessible children, each named after what stands on it, and the
// point under the keyboard cursor is the focused one while the keyboard player plays.
#pragma once

#include <QString>
#include <QWidget>
#include <array>

class QAccessibleEvent;

#include "rules/daten.h"

namespace lindenhof {

// "Punkt 12: weiß" (a stone of player 2), "Punkt 4: schwarz" (player 1), "Punkt 7: leer";
// the stone under the red frame adds ", ausgewählt".
QString PunktName(const TDaten& d, int feld);
// Where the point lies and where its lines lead: "Reihe 1, Spalte 2. Nachbarn: 2 und 4".
QString PunktBeschreibung(int feld);
// Whether the point holds the stone the keyboard player has selected to move.
bool PunktAusgewaehlt(const TDaten& d, int feld);

// One line of announcements: an object of the notification role that a screen reader
// reads out whenever it is shown with a new sentence. It takes no room, paints nothing.
class TAnsageZeile : public QWidget {
public:
    explicit TAnsageZeile(QWidget* parent);
    void Sage(const QString& satz);
    QString Text() const { return text; }

private:
    QString text;
};

// The spoken line of the game. Screen readers read a notification's name when they get
// to its event and drop an event whose object sends a newer one, so two lines take the
// sentences in turn: a sentence that follows closely on another does not hide it.
class TAnsage : public QWidget {
    Q_OBJECT
public:
    explicit TAnsage(QWidget* parent);
    void Sage(const QString& satz);
    QString Text() const { return text; }  // the last sentence

private:
    std::array<TAnsageZeile*, 2> zeilen;
    std::size_t naechste = 0;
    QString text;
};

// A window of its own (help, move list) that assistive tools announce as a window with
// its title rather than as a nameless filler.
void ZeigeAlsFenster(QWidget* fenster);

// Gives the point a new accessible object in place of the old one, which is gone: a
// screen reader that gets the focus on the new one reads it out as a new object.
void ErneuerePunkt(QWidget* brett, int feld);

// Makes Qt ask us for the board widget's accessible interface; the board widget calls
// it when it is made. Installing twice does nothing more.
void InstalliereSpielfeldZugang();

// Where the board's accessibility events go: to Qt, which passes them on only while an
// assistive tool listens, or to a function of one's own (a test's recorder; nullptr
// goes back to Qt). Returns the function set before.
using TZugangsMelder = void (*)(QAccessibleEvent*);
TZugangsMelder SetzeZugangsMelder(TZugangsMelder melder);
bool ZugangGefragt();  // whether anyone would hear an event
void MeldeZugang(QAccessibleEvent* e);

}  // namespace lindenhof
