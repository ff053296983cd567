// A recording stand-in for the main window: every call is logged as a line of text,
// questions and the winner dialog are answered from scripts, and the state the rules
// can read back (check marks, timer) behaves like the real window.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "rules/fenster.h"

namespace lindenhof::test {

// The Name overloads supply the words that Finde and Zaehle later match in the log, so changing a
// returned string changes which lines a test finds. The switch has no default, which lets a
// compiler warn when an enumerator is added without a case here.
inline const char* Name(Beschriftung b) {
    switch (b) {
        case Beschriftung::LSpieler1:
            return "LSpieler1";
        case Beschriftung::LSpieler2:
            return "LSpieler2";
        case Beschriftung::Sek1:
            return "Sek1";
        case Beschriftung::sek2:
            return "sek2";
        case Beschriftung::PSpielstand:
            return "PSpielstand";
    }
    // Reached only by a value that matches no case; without it the function would run off its end,
    // which is undefined.
    return "?";
}

inline const char* Name(Menuepunkt m) {
    switch (m) {
        case Menuepunkt::NewGame:
            return "NewGame";
        case Menuepunkt::Unendschieden:
            return "Unendschieden";
        case Menuepunkt::Aufgeben:
            return "Aufgeben";
        case Menuepunkt::LoadGame:
            return "LoadGame";
        case Menuepunkt::SaveGame:
            return "SaveGame";
        case Menuepunkt::Beenden:
            return "Beenden";
        case Menuepunkt::Zughilfe:
            return "Zughilfe";
        case Menuepunkt::Fehlermeldung:
            return "Fehlermeldung";
        case Menuepunkt::TonAn:
            return "TonAn";
    }
    return "?";
}

// Colours are logged in lower case, unlike their enumerators: ZeichneRahmen(5, Farbe::Rot) logs
// "rahmen 5 rot".
inline const char* Name(Farbe f) {
    switch (f) {
        case Farbe::Schwarz:
            return "schwarz";
        case Farbe::Rot:
            return "rot";
        case Farbe::Weiss:
            return "weiss";
    }
    return "?";
}

// The setters both overwrite the state and append to the log, so the maps hold the latest value
// while the log keeps the sequence that led to it.
class FakeFenster : public Fenster {
public:
    // The const queries HatHaken, IstUhrAktiv and Uebersetzt add no line.
    std::vector<std::string> log;  // every call, in order
    // This map and the next three start empty and gain an entry at the first setter call. Reading
    // with operator[] inserts a default, so use find or count to tell "never set" from false.
    std::map<Beschriftung, std::string> text;
    std::map<Beschriftung, Farbe> farbe;
    std::map<Beschriftung, bool> sichtbar;
    std::map<Menuepunkt, bool> aktiv;
    std::map<Menuepunkt, bool> haken{{Menuepunkt::Fehlermeldung, true}, {Menuepunkt::TonAn, true}};
    bool uhrAktiv = false;
    int uhrIntervall = 0;
    // With {true, false} the first question gets yes, the second no, and a third no again because
    // the queue is used up.
    std::deque<bool> antworten;        // answers for Frage, in order; empty: "&Nein"
    std::deque<bool> siegerAntworten;  // answers for ZeigeSieger; empty: "&Nein"
    std::vector<std::string> meldungen, fragen, sieger, toene;
    int paints = 0, pieps = 0;
    bool beendet = false;

    void SetzeText(Beschriftung b, const std::string& t) override {
        text[b] = t;
        log.push_back(std::string("text ") + Name(b) + " " + t);
    }
    void SetzeFarbe(Beschriftung b, Farbe f) override {
        farbe[b] = f;
        log.push_back(std::string("farbe ") + Name(b) + " " + Name(f));
    }
    void SetzeSichtbar(Beschriftung b, bool s) override {
        sichtbar[b] = s;
        log.push_back(std::string("sichtbar ") + Name(b) + " " + (s ? "1" : "0"));
    }
    void SetzeAktiv(Menuepunkt m, bool a) override {
        aktiv[m] = a;
        log.push_back(std::string("aktiv ") + Name(m) + " " + (a ? "1" : "0"));
    }
    void SetzeHaken(Menuepunkt m, bool h) override {
        haken[m] = h;
        log.push_back(std::string("haken ") + Name(m) + " " + (h ? "1" : "0"));
    }
    // An item without an entry counts as unchecked; find is needed because operator[] would insert
    // and cannot be used in a const method.
    bool HatHaken(Menuepunkt m) const override {
        auto it = haken.find(m);
        return it != haken.end() && it->second;
    }
    // Only the flag changes and nothing ticks by itself.
    void SetzeUhrAktiv(bool a) override {
        uhrAktiv = a;
        log.push_back(std::string("uhr ") + (a ? "an" : "aus"));
    }
    bool IstUhrAktiv() const override { return uhrAktiv; }
    void SetzeUhrIntervall(int ms) override {
        uhrIntervall = ms;
        log.push_back("intervall " + std::to_string(ms));
    }
    void SpielfeldPaint() override {
        ++paints;
        log.push_back("paint");
    }
    void ZeichneStein(int feld, int spieler) override {
        log.push_back("stein " + std::to_string(feld) + " " + std::to_string(spieler));
    }
    void LoescheFeld(int feld) override { log.push_back("loesche " + std::to_string(feld)); }
    void RahmenWiederherstellen(int feld) override {
        log.push_back("rahmen-weg " + std::to_string(feld));
    }
    void ZeichneRahmen(int feld, Farbe f) override {
        log.push_back("rahmen " + std::to_string(feld) + " " + Name(f));
    }
    // The text is recorded before the callback runs, so whatever the callback logs comes after
    // this line. An empty std::function would throw when called, hence the test.
    void Meldung(const std::string& t, int dx, int dy) override {
        meldungen.push_back(t);
        log.push_back("meldung " + std::to_string(dx) + "," + std::to_string(dy) + " " + t);
        if (beiMeldung) beiMeldung();
    }
    // The answer is taken after beiFrage returns, so the callback can still queue it. A question
    // nested in the callback takes the front answer first: with {true, false} the inner one gets
    // true and the outer one false.
    bool Frage(const std::string& t, int dx, int dy) override {
        fragen.push_back(t);
        log.push_back("frage " + std::to_string(dx) + "," + std::to_string(dy) + " " + t);
        if (beiFrage) beiFrage();
        return Nimm(antworten);
    }
    // Draws on its own queue, so scripted answers for Frage are not used up here.
    bool ZeigeSieger(const std::string& name) override {
        sieger.push_back(name);
        log.push_back("sieger " + name);
        return Nimm(siegerAntworten);
    }
    void Spiele(const std::string& datei) override {
        toene.push_back(datei);
        log.push_back("ton " + datei);
    }
    void Piep() override {
        ++pieps;
        log.push_back("piep");
    }
    // Only recorded: control returns to the caller, and later calls are still logged.
    void Beenden() override {
        beendet = true;
        log.push_back("beenden");
    }

    // Run while a box is open, as the timer would fire under a modal box.
    std::function<void()> beiMeldung, beiFrage;

    // The window's language: German (the source itself) unless a test sets one.
    std::function<std::string(const char* kontext, const char* quelle)> uebersetze;
    std::string Uebersetzt(const char* kontext, const char* quelle) const override {
        return uebersetze ? uebersetze(kontext, quelle) : std::string(quelle);
    }

    // Empties the log alone; the maps, message lists and counters stay. Indices taken from Finde
    // earlier no longer apply.
    void Leeren() { log.clear(); }

    // Index of the first log line from index ab on that begins with anfang, or -1.
    int Finde(const std::string& anfang, int ab = 0) const {
        // rfind with position 0 matches only at the start of a line, so "stein 1" also finds
        // "stein 12 2"; end the prefix with a space to fix the number. To search on, pass the last
        // hit plus 1. A negative ab would index outside the log.
        for (int i = ab; i < static_cast<int>(log.size()); ++i)
            if (log[static_cast<std::size_t>(i)].rfind(anfang, 0) == 0) return i;
        return -1;
    }
    // How many log lines from index ab on begin with anfang.
    int Zaehle(const std::string& anfang, int ab = 0) const {
        // Matches prefixes as Finde does: "uhr" counts both "uhr an" and "uhr aus".
        int n = 0;
        for (int i = ab; i < static_cast<int>(log.size()); ++i)
            n += log[static_cast<std::size_t>(i)].rfind(anfang, 0) == 0 ? 1 : 0;
        return n;
    }

private:
    static bool Nimm(std::deque<bool>& q) {
        // front and pop_front are undefined on an empty deque, so this check must come first.
        if (q.empty()) return false;
        // Copied before the pop, which destroys the element.
        bool a = q.front();
        q.pop_front();
        return a;
    }
};

}  // namespace lindenhof::test
