// The texts of the rooms without Qt in the language the program runs in: Qt's
// translators installed at start look them up; with none installed (German) the
// source comes back unchanged.
#pragma once

#include <QCoreApplication>
#include <string>

#include "rules/texte.h"
#include "rules/uebersetzer.h"

namespace lindenhof {

class TQtUebersetzer final : public Uebersetzer {
public:
    std::string Uebersetzt(const char* kontext, const char* quelle) const override {
        return QCoreApplication::translate(kontext, quelle).toStdString();
    }
};

// A player's name as a window shows it. The computer's names ("Computer Leicht", "der
// Computer") stay German in the game data and its files and are shown in the player's
// language, through the context "Computer" (rules/texte.h); a person's own name has
// none and comes back as typed.
inline QString GezeigterName(const std::string& name) {
    return QString::fromStdString(AngezeigterName(TQtUebersetzer(), name));
}

}  // namespace lindenhof
