// The winner dialog "Siegerehrung": names the winner of the last game, plays the
// winner's sound and asks whether another game is wanted.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "dialoge/optionenform.h"
#include "rules/daten.h"

class QLabel;
class QPushButton;

namespace lindenhof {

// Created once at program start and shown after every decided game. exec() returns
// mrYes ("&Ja", Enter) for another game or mrNo ("&Nein", Esc, closing the window).
class TSiegForm : public QDialog {
    Q_OBJECT

public:
    // abspielen plays a sound file given by its bare name.
    TSiegForm(const TDaten& daten, std::function<void(const QString&)> abspielen,
              QWidget* parent = nullptr);

    // The winner's name, or "der Computer" when the computer has won.
    void SetzeSiegerName(const QString& name);

    void reject() override;

signals:
    // "&Nein": the program is to end.
    void BeendenAngefordert();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void SpielEndeButtonClick();

    const TDaten& d;
    std::function<void(const QString&)> spiele;

    QLabel* SiegerName = nullptr;
    QPushButton* NaechstesSpielButton = nullptr;
    QPushButton* SpielEndeButton = nullptr;
};

}  // namespace lindenhof
