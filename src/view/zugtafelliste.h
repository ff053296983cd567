// The turns of a solved ending as a list: each turn with its outcome for the player to
// move, best first. The outcome shows as a shape, a word and a colour, so that it reads
// without telling green from red; Enter or a double click follows a turn.
#pragma once

#include <QTreeWidget>
#include <string>
#include <vector>

namespace lindenhof {

// One row as the caller hands it over: plain data, whatever worked it out.
struct TZugtafelZeile {
    enum class Art { Gewinn, Remis, Verlust };
    std::string zug;  // "9-12", "3:17 x4"
    Art art = Art::Remis;
    int zuege = 0;        // turns to the end, none for a draw
    std::string ausgang;  // "Gewinn in 5 Zügen", "Remis", "Verlust in 9 Zügen"
};

class TZugtafelListe : public QTreeWidget {
    Q_OBJECT
public:
    explicit TZugtafelListe(QWidget* parent = nullptr);

    // Shows these rows in their order and selects the first; none empties the list.
    void Setze(const std::vector<TZugtafelZeile>& zeilen);
    const std::vector<TZugtafelZeile>& Zeilen() const { return zeilen; }

signals:
    // The row the player chose to follow, counted from 0 in the order given to Setze.
    void ZugGewaehlt(int index);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::vector<TZugtafelZeile> zeilen;
};

}  // namespace lindenhof
