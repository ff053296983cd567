// A window that shows nothing, for games the rules play without one (a side line, a
// game read back from its text): it keeps what the rules would have shown for the
// caller to show its way, and counts the refusals.
#pragma once

#include <string>
#include <vector>

#include "fenster.h"

namespace lindenhof {

// Messages and questions (answered "&Nein") and the winner, in order.
class TStillesFenster : public Fenster {
public:
    std::vector<std::string> Meldungen;  // messages and questions, in order
    std::vector<std::string> Sieger;     // the winner dialog's names
    int Pieps = 0;                       // refused actions

    void SetzeText(Beschriftung, const std::string&) override {}
    void SetzeFarbe(Beschriftung, Farbe) override {}
    void SetzeSichtbar(Beschriftung, bool) override {}
    void SetzeAktiv(Menuepunkt, bool) override {}
    void SetzeHaken(Menuepunkt, bool) override {}
    bool HatHaken(Menuepunkt) const override { return false; }
    void SetzeUhrAktiv(bool) override {}
    bool IstUhrAktiv() const override { return false; }
    void SetzeUhrIntervall(int) override {}
    void SpielfeldPaint() override {}
    void ZeichneStein(int, int) override {}
    void LoescheFeld(int) override {}
    void RahmenWiederherstellen(int) override {}
    void ZeichneRahmen(int, Farbe) override {}
    void Meldung(const std::string& text, int, int) override { Meldungen.push_back(text); }
    bool Frage(const std::string& text, int, int) override {
        Meldungen.push_back(text);
        return false;
    }
    bool ZeigeSieger(const std::string& name) override {
        Sieger.push_back(name);
        return false;  // no next game: the final position stays
    }
    void Spiele(const std::string&) override {}
    void Piep() override { ++Pieps; }
    void Beenden() override {}  // a game without a window ends no program
};

}  // namespace lindenhof
