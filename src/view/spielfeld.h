// The board view: the paint box Spielfeld, 421 x 500 board pixels times its size
// factor. It composes the board from the game data onto the off-screen picture Kopie
// and shows it; the blinking of the computer's action and the keyboard frames draw
// straight onto the visible picture. On top it can show a hint for a few seconds.
// Mouse events are handed on in board pixels, whatever the size.
#pragma once

#include <QFont>
#include <QFrame>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/daten.h"
#include "rules/fenster.h"
#include "rules/spiel.h"
#include "view/brettbild.h"

class QPainter;

namespace lindenhof {

// A hint's turn: the stone to move (0 for a placement), its target, the stones to take.
struct TTipp {
    std::uint8_t von = 0;
    std::uint8_t nach = 0;
    std::vector<std::uint8_t> weg;
    // The exact outcome where a solved ending knows it ("Gewinn in 5 Zügen"), shown in
    // words beside the arrow; empty otherwise.
    std::string ausgang;
    // Whose turns the outcome counts: the name of the player to move, put in front of
    // the words ("Anna: Gewinn in 5 Zügen"); empty shows the words alone.
    std::string fuer;
};

// A turn of the line the Meister expects, with its mover (1 or 2).
struct TFolgeZug {
    TTipp zug;
    int spieler = 0;
};

// The words of the hint's label, and where on the board (in board pixels) it stands
// when drawn with the given font.
QString TippAusgangText(const TTipp& zug);
QRectF TippAusgangFeld(const TTipp& zug, const QFont& schrift);

class TSpielfeld : public QWidget {
    Q_OBJECT
public:
    TSpielfeld(const TDaten& daten, QWidget* parent = nullptr);

    void SpielfeldPaint();                      // recompose Kopie, show it, draw the frames
    void ZeichneStein(int feld, int spieler);   // Stein1/Stein2 on a point, visible only
    void LoescheFeld(int feld);                 // the point's square of Original, visible only
    void RahmenWiederherstellen(int feld);      // the frame's area from Kopie
    void ZeichneRahmen(int feld, Farbe farbe);  // white or red frame

    const QImage& Kopie() const;  // the last composed picture, without frames
    QImage Sichtbar() const;      // what the board shows now, frames included

    // The size: 1 shows the board at 421 x 500, 2 at twice that. The pictures are
    // painted afresh for the size, so they stay sharp; the board is recomposed.
    void SetzeGroesse(qreal faktor);
    qreal Groesse() const { return groesse; }
    // Image pixels per board pixel of Kopie and Sichtbar: the screen's ratio times the
    // size. A fresh TBrettBild of this ratio composes the same Kopie.
    qreal Verhaeltnis() const { return Bild().Verhaeltnis(); }

    // The points of the last turn, ringed on the board from the next SpielfeldPaint on;
    // empty for none.
    void SetzeMarkierung(std::vector<std::uint8_t> felder);
    const std::vector<std::uint8_t>& Markierung() const { return markierung; }

    // A hint: its points pulse in green over the board for about three seconds, drawn
    // over the visible picture only. SpielfeldPaint, the next hint and BeendeTipp end it.
    // The target is ringed in green, a move or jump gets an arrow from its stone, and a
    // stone to take is crossed out in red. A bare list of points rings each of them.
    void ZeigeTippZug(const TTipp& zug);
    void ZeigeTipp(std::vector<std::uint8_t> felder);
    void BeendeTipp();
    bool TippLaeuft() const { return !tipp.empty(); }
    const std::vector<std::uint8_t>& Tipp() const { return tipp; }
    const std::string& TippAusgang() const { return tippZug.ausgang; }
    // The words on the outcome's label, the player's name in front; empty without one.
    QString TippBeschriftung() const {
        return tippZug.ausgang.empty() ? QString() : TippAusgangText(tippZug);
    }
    // The visible picture with the hint as the widget shows it at this moment.
    QImage Gezeigt() const;
    // An analysed position shown in place of the game: its stones with the played turn
    // (in amber) and the better one (in the hint's green) drawn as the hint draws them,
    // steadily, and a line of words at the foot of the board. The game's own picture goes
    // on underneath and comes back whole with BeendeAnsicht. Meanwhile the game gets no
    // mouse input: a left click goes to AnsichtGedrueckt (a side line shown as a view
    // takes its turns so). `folge` is the line expected after the better turn, numbered on
    // the board (view/folgelinie.h).
    void ZeigeAnsicht(const TDaten& stellung, const TTipp& gespielt, const TTipp& besser,
                      const std::string& unterschrift = {}, std::vector<TFolgeZug> folge = {});
    void BeendeAnsicht();
    bool AnsichtAktiv() const { return ansicht.has_value(); }
    // The line drawn with the analysed position; empty without one.
    std::vector<TFolgeZug> AnsichtFolge() const {
        return ansicht ? ansicht->folge : std::vector<TFolgeZug>{};
    }
    // What the board shows of the analysed position, its turns drawn on it.
    QImage AnsichtGezeigt() const;
    // The hint's beat: each timeout is one step of the pulse, so a watcher can wait
    // for the steps themselves instead of for a time.
    QTimer* TippUhr() { return &tippUhr; }

    // Whether the keyboard player is at the board: then the point under the keyboard
    // cursor (CursorFeld) is the focused point for assistive tools.
    void SetzeTastaturRahmen(bool an);
    bool TastaturRahmen() const { return tastaturRahmen; }

    const TDaten& Daten() const { return d; }
    // A point's square in the widget's own coordinates.
    QRect FeldFlaeche(int feld) const;

    QSize sizeHint() const override;

signals:
    void MausGedrueckt(lindenhof::Maustaste taste, int x, int y);
    void MausBewegt(int x, int y);
    void MausLosgelassen(int x, int y);
    void AnsichtGedrueckt(int x, int y);  // board pixels, the left button

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // The pictures at the screen's current pixel ratio and the size, composed afresh if
    // either changed.
    TBrettBild& Bild() const;
    QPoint Brettpixel(const QMouseEvent* e) const;
    void TippSchritt();
    void MaleTipps(QPainter& p) const;
    TBrettBild& AnsichtBild() const;
    void MaleAnsicht(QPainter& p) const;
    // Tells assistive tools which points changed and where the keyboard cursor is.
    void ZugangAuffrischen();

    const TDaten& d;
    qreal groesse = 1;
    mutable std::optional<TBrettBild> bild;
    std::vector<std::uint8_t> markierung;
    std::vector<std::uint8_t> tipp;  // every point of the hint
    TTipp tippZug;
    QTimer tippUhr;
    int tippSchritt = 0;
    bool tastaturRahmen = false;
    TBrett gemeldet{};
    std::array<bool, 33> gemeldeteWahl{};  // the selected stone, by point
    std::uint8_t gemeldeterFokus = 0;
    std::uint8_t vorleserFokus = 0;  // the point last given the focus; a reader keeps it
    struct Ansicht {
        TDaten daten;
        TTipp gespielt, besser;
        std::string unterschrift;
        std::vector<TFolgeZug> folge;
    };
    std::optional<Ansicht> ansicht;
    mutable std::optional<TBrettBild> ansichtBild;
};

// The panel PSpielfeld: lowered, silver, 431 x 510 times the size, with the board at
// (5, 5) times the size inside.
class TSpielfeldRahmen : public QFrame {
    Q_OBJECT
public:
    TSpielfeldRahmen(const TDaten& daten, QWidget* parent = nullptr);

    TSpielfeld& Spielfeld() { return *spielfeld; }
    void SetzeGroesse(qreal faktor);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TSpielfeld* spielfeld;
    qreal groesse = 1;
};

}  // namespace lindenhof
