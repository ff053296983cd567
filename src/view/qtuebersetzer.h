// The texts of the rooms without Qt in the language the program runs in: Qt's
// translators installed at start look them up; with none installed (German) the
// source comes back unchanged.
#pragma once

#include <QCoreApplication>
#include <string>

#include "rules/uebersetzer.h"

namespace lindenhof {

class TQtUebersetzer final : public Uebersetzer {
public:
    std::string Uebersetzt(const char* kontext, const char* quelle) const override {
        return QCoreApplication::translate(kontext, quelle).toStdString();
    }
};

}  // namespace lindenhof
