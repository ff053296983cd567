// The study panel's page "Nebenlinie": playing on from the position shown without the
// game seeing it ("Von hier weiterspielen", who plays each side, the side line's turns
// with take-back, "Zurück zum Spiel"), and below it the solved ending's table of every
// turn of the position shown, where the tables cover it. The page only shows and asks;
// the main window keeps the side line and works out the table.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "view/zugtafelliste.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace lindenhof {

class TNebenlinienseite : public QWidget {
    Q_OBJECT
public:
    explicit TNebenlinienseite(QWidget* parent = nullptr);

    // Whether a side line is shown: the buttons that make sense then are enabled.
    void SetzeAktiv(bool aktiv);
    bool Aktiv() const { return aktiv; }
    // The side line's turns, one a line, and a line of where it stands.
    void SetzeZuege(const QStringList& zuege, const QString& stand);
    // The players' names on the choice of who plays each side.
    void SetzeNamen(const QString& name1, const QString& name2);
    // Who plays a side: false "von Hand", true the Meister (player 2 at first). The
    // choice holds for the next side line too.
    void SetzeMeister(int spieler, bool meister);
    bool Meister(int spieler) const;

    // The ending table for the position shown: its rows, or in their place one line
    // saying why there are none.
    void SetzeTafel(const std::vector<TZugtafelZeile>& zeilen);
    void SetzeTafelHinweis(const QString& text);
    QString TafelHinweis() const;

    QPushButton* Weiterspielen = nullptr;
    QPushButton* Zurueck = nullptr;
    QPushButton* Zuruecknehmen = nullptr;
    QPushButton* Analysieren = nullptr;
    TZugtafelListe* Tafel = nullptr;
    QListWidget* Zuege = nullptr;

signals:
    void WeiterspielenGewuenscht();
    void ZurueckGewuenscht();
    void ZuruecknehmenGewuenscht();
    void AnalyseGewuenscht();  // the side line's turns weighed as a game's
    void SpielerGewaehlt(int spieler, bool meister);
    void TafelZugGewaehlt(int index);

private:
    QComboBox* Wahl(int spieler) const { return spieler == 2 ? wahl2 : wahl1; }

    QComboBox* wahl1;
    QComboBox* wahl2;
    QLabel* name1;
    QLabel* name2;
    QLabel* stand;
    QLabel* hinweis;
    bool aktiv = false;
};

}  // namespace lindenhof
