// A silent main window for programs that play without a screen (self-play, fuzzing):
// it keeps the state the rules read back (check marks, timer), answers every question
// through a callback, counts beeps and remembers the winner of the game.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "rules/fenster.h"

namespace lindenhof::werkzeug {

class StillesFenster : public Fenster {
public:
    std::map<Menuepunkt, bool> haken{{Menuepunkt::Fehlermeldung, true}, {Menuepunkt::TonAn, true}};
    bool uhrAktiv = false;
    int uhrIntervall = 0;
    int pieps = 0;
    int meldungen = 0;
    int fragen = 0;
    std::string sieger;  // the name the winner dialog showed, empty while the game runs
    bool beendet = false;
    std::function<bool(const std::string&)> antwort;  // answers questions; none: "&Nein"
    std::function<bool()> weiterSpielen;              // answers the winner dialog; none: "&Nein"

    void SetzeText(Beschriftung, const std::string&) override {}
    void SetzeFarbe(Beschriftung, Farbe) override {}
    void SetzeSichtbar(Beschriftung, bool) override {}
    void SetzeAktiv(Menuepunkt, bool) override {}
    void SetzeHaken(Menuepunkt m, bool h) override { haken[m] = h; }
    bool HatHaken(Menuepunkt m) const override {
        auto it = haken.find(m);
        return it != haken.end() && it->second;
    }
    void SetzeUhrAktiv(bool a) override { uhrAktiv = a; }
    bool IstUhrAktiv() const override { return uhrAktiv; }
    void SetzeUhrIntervall(int ms) override { uhrIntervall = ms; }
    void SpielfeldPaint() override {}
    void ZeichneStein(int, int) override {}
    void LoescheFeld(int) override {}
    void RahmenWiederherstellen(int) override {}
    void ZeichneRahmen(int, Farbe) override {}
    void Meldung(const std::string&, int, int) override { ++meldungen; }
    bool Frage(const std::string& text, int, int) override {
        ++fragen;
        return antwort ? antwort(text) : false;
    }
    bool ZeigeSieger(const std::string& name) override {
        sieger = name;
        return weiterSpielen ? weiterSpielen() : false;
    }
    void Spiele(const std::string&) override {}
    void Piep() override { ++pieps; }
    void Beenden() override { beendet = true; }
};

}  // namespace lindenhof::werkzeug
