// The program's modal message boxes: the rule messages and questions placed relative
// to the main window, the error box, and the beep. Every "\r" of a text starts a new
// line; texts are shown as plain text. Captions and buttons are German whatever the
// system's language.
#pragma once

#include <QPoint>
#include <QString>
#include <optional>

class QWidget;

namespace lindenhof {

// Information box "Information" with one "OK", its top-left corner at the main
// window's outer top-left corner plus (dx, dy). A negative coordinate is replaced by
// the one that centres the box on the screen. The boxes of the main window take the
// system font, larger by the window's size (groesse) when that is above 100 %.
void ZeigeRegelMeldung(QWidget* hauptfenster, const QString& text, int dx, int dy,
                       qreal groesse = 1);

// Question box "Bestätigung" with "&Ja" and "&Nein", placed like a rule message; true
// for "&Ja".
bool ZeigeFrage(QWidget* hauptfenster, const QString& text, int dx, int dy, qreal groesse = 1);
// The answers to the centred question: Escape or closing the box leaves it open.
enum class TAntwort { Ja, Nein, Offen };

// The same question centred over the main window and kept whole on the screen. Only the
// buttons answer it: Escape or closing the box means "not now", not "&Nein".
TAntwort ZeigeFrageMittig(QWidget* hauptfenster, const QString& text, qreal groesse = 1);

// Closes every rule message and question of ZeigeRegelMeldung and ZeigeFrage still
// open over the main window, a question as if answered "&Nein". The centred question
// and the error box stay.
void SchliesseRegelBoxen(QWidget* hauptfenster);

// Error box "Fehler" with one "OK": its top-left corner at obenLinks, else centred on
// the screen.
void ZeigeFehlerBox(QWidget* parent, const QString& text,
                    std::optional<QPoint> obenLinks = std::nullopt);

void Piep();

}  // namespace lindenhof
