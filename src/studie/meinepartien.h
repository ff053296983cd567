// The study panel's page "Partien": the player's kept games, newest first, a line each
// (date, players, result, turns), narrowed by opponent and by result, with "Öffnen"
// (the game is then shown in "Züge" and "Analyse") and "Löschen" (only after a
// question the player answers "Ja"). A game whose file is damaged stays in the list,
// marked, so that it can be deleted; it never hides the others. The page knows no
// store: the main window hands it the lines and acts on its signals.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

class QComboBox;
class QPushButton;
class QTreeWidget;

namespace lindenhof {

// A line of the page, as the store lists a game.
struct TMeinePartie {
    std::uint32_t Nummer = 0;
    QString Datum, Spieler1, Spieler2;
    QString Gegner;    // "Mensch", "Computer" or empty
    QString Staerke;   // the computer's strength, e.g. "Meister Stufe 3"
    QString Ergebnis;  // "1-0", "0-1", "½-½", "*"
    std::uint32_t Zuege = 0;
    bool Beschaedigt = false;
};

class TMeinePartien : public QWidget {
    Q_OBJECT
public:
    explicit TMeinePartien(QWidget* parent = nullptr);

    // The kept games, newest first; the choice of the filters stays where it can.
    void SetzePartien(std::vector<TMeinePartie> partien);
    // A game that could not be read is marked as damaged.
    void MarkiereBeschaedigt(std::uint32_t nummer);
    // The numbers of the lines the filters let through, in the order shown.
    std::vector<std::uint32_t> Gezeigte() const;
    // The number of the chosen line, or 0.
    std::uint32_t Gewaehlt() const;
    void Waehle(std::uint32_t nummer);

    QComboBox* GegnerFilter = nullptr;
    QComboBox* ErgebnisFilter = nullptr;
    QTreeWidget* Liste = nullptr;
    QPushButton* Oeffnen = nullptr;
    QPushButton* Loeschen = nullptr;
    // The game shown as text to the clipboard, and games as text from it.
    QPushButton* Kopieren = nullptr;
    QPushButton* Einfuegen = nullptr;

signals:
    void OeffnenGewuenscht(std::uint32_t nummer);
    // Asked for and confirmed by the player.
    void LoeschenGewuenscht(std::uint32_t nummer);

private:
    void FuelleGegner();
    void Zeige();
    bool Passt(const TMeinePartie& p) const;
    void FrageLoeschen();

    std::vector<TMeinePartie> partien;
};

// The opponent a line is filtered by: "Zwei Personen" or the computer's strength.
QString GegnerText(const TMeinePartie& p);

}  // namespace lindenhof
