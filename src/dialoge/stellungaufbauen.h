// "Stellung aufbauen": a dialog where the player puts the stones of both players on a
// board of its own (a click or Space on a point turns it empty → Spieler 1 → Spieler 2
// → empty; the arrows move the white frame as on player 2's board), chooses who is to
// move, the stones still in hand and the removals owed, and reads at once whether the
// rules allow the position. It hands back the position and how to play it: against
// the Meister or by two people.
#pragma once

#include <QDialog>
#include <optional>

#include "rules/verlauf.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace lindenhof {

// The board of the dialog: the points and lines of the game's board, drawn plainly,
// with the stones as dark (Spieler 1) and white (Spieler 2) discs.
class TAufbauBrett : public QWidget {
    Q_OBJECT
public:
    explicit TAufbauBrett(QWidget* parent = nullptr);
    const TBrett& Feld() const { return feld; }
    void SetzeFeld(const TBrett& f);
    int Cursor() const { return cursor; }
    // The point turns to its next owner: empty, Spieler 1, Spieler 2, empty.
    void Weiter(int punkt);
    QSize sizeHint() const override { return {300, 300}; }

signals:
    void Geaendert();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    qreal Massstab() const;
    QPointF Mitte(int punkt) const;
    TBrett feld{};
    int cursor = 1;
};

class TStellungAufbauen : public QDialog {
    Q_OBJECT
public:
    enum class TGegner { Meister, ZweiPersonen };

    // The dialog begins with the given position (the board shown), or empty.
    explicit TStellungAufbauen(QWidget* parent, const TStellung* anfang = nullptr);

    // The position as the rules hold it, or nothing while they do not allow it.
    std::optional<TStellung> Stellung() const;
    QString Pruefung() const;  // what the dialog says of the position now
    TGegner Gegner() const { return gegner; }

    TAufbauBrett* Brett = nullptr;
    QComboBox* AmZug = nullptr;
    QSpinBox* Hand1 = nullptr;
    QSpinBox* Hand2 = nullptr;
    QSpinBox* Entfernen = nullptr;
    QLabel* Urteil = nullptr;
    QPushButton* GegenMeister = nullptr;
    QPushButton* ZuZweit = nullptr;
    QPushButton* Leeren = nullptr;

private:
    void Pruefe();
    std::string Text() const;
    TGegner gegner = TGegner::Meister;
};

}  // namespace lindenhof
