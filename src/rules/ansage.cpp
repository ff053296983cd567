#include "ansage.h"

namespace lindenhof {
namespace {

bool Du(const TDaten& d, int spieler) {
    return d.Gegner == 0 && spieler == 1;
}

bool PersonAmZug(const TDaten& d) {
    // Player 2 is the computer when Gegner is 0; a Spieler other than 1 or 2 means nobody is to
    // move.
    return (d.Spieler == 1 || d.Spieler == 2) && !(d.Gegner == 0 && d.Spieler == 2);
}

// A whole sentence about the player: the template that speaks to "Du" or the one that
// names the player as %1. The person addressed is not named, so the Du template leaves
// %1 out and both number the further values alike.
std::string Satz(const TDaten& d, const Uebersetzer& u, int spieler, const char* du, const char* er,
                 std::initializer_list<std::string_view> weitere) {
    const std::string subjekt = Subjekt(d, spieler, u);
    std::vector<std::string_view> werte{subjekt};
    werte.insert(werte.end(), weitere.begin(), weitere.end());
    std::string vorlage = u.Uebersetzt("Ansage", Du(d, spieler) ? du : er);
    // Einsetzen takes its values as a list; %1 .. %6 are all the sentences need.
    werte.resize(6);
    return Einsetzen(vorlage, {werte[0], werte[1], werte[2], werte[3], werte[4], werte[5]});
}

std::string Aufzaehlung(const std::vector<std::uint8_t>& felder, std::size_t ab,
                        const Uebersetzer& u) {
    std::string text;
    for (std::size_t i = ab; i < felder.size(); ++i) {
        const std::string feld = std::to_string(felder[i]);
        if (i == ab)
            text = feld;
        else if (i + 1 == felder.size())
            //: The last two points of a spoken list of points: "4, 7 und 9".
            text = Einsetzen(u.Uebersetzt("Ansage", "%1 und %2"), {text, feld});
        else
            text += ", " + feld;
    }
    return text;
}

// The stones taken, as the sentences' object: "deinen Stein auf 4", "die Steine auf 4
// und 7".
std::string Steine(const TDaten& d, const TZugInfo& zug, std::size_t ab, const Uebersetzer& u) {
    const bool mehrere = zug.Weg.size() - ab > 1;
    const bool deine = Du(d, 3 - zug.Spieler);
    const char* vorlage = deine ? (mehrere ? LH_TEXT("Ansage", "deine Steine auf %1")
                                           : LH_TEXT("Ansage", "deinen Stein auf %1"))
                                : (mehrere ? LH_TEXT("Ansage", "die Steine auf %1")
                                           : LH_TEXT("Ansage", "den Stein auf %1"));
    return Einsetzen(u.Uebersetzt("Ansage", vorlage), {Aufzaehlung(zug.Weg, ab, u)});
}

std::string Muehlen(std::size_t anzahl, const Uebersetzer& u) {
    return anzahl > 1 ? u.Uebersetzt("Ansage", "zwei Mühlen")
                      : u.Uebersetzt("Ansage", "eine Mühle");
}

// "Anna nimmt den Stein auf 4."
std::string WegnahmeSatz(const TDaten& d, const TZugInfo& zug, std::size_t ab,
                         const Uebersetzer& u) {
    return Satz(d, u, zug.Spieler, LH_TEXT("Ansage", "Du nimmst %2."),
                LH_TEXT("Ansage", "%1 nimmt %2."), {Steine(d, zug, ab, u)});
}

// The templates of a placement, a move and a jump in one form of the sentence.
struct Vorlagen {
    const char* du[3];
    const char* er[3];
};

// Nothing taken: "Du setzt auf Punkt 12."
constexpr Vorlagen OhneWegnahme{
    {LH_TEXT("Ansage", "Du setzt auf Punkt %2."), LH_TEXT("Ansage", "Du ziehst von %2 nach %3."),
     LH_TEXT("Ansage", "Du springst von %2 nach %3.")},
    {LH_TEXT("Ansage", "%1 setzt auf Punkt %2."), LH_TEXT("Ansage", "%1 zieht von %2 nach %3."),
     LH_TEXT("Ansage", "%1 springt von %2 nach %3.")}};
// The whole turn with its removals: "Computer zieht von 9 nach 12, schließt eine Mühle
// und nimmt deinen Stein auf 4."
constexpr Vorlagen MitWegnahme{
    {LH_TEXT("Ansage", "Du setzt auf Punkt %2, schließt %3 und nimmst %4."),
     LH_TEXT("Ansage", "Du ziehst von %2 nach %3, schließt %4 und nimmst %5."),
     LH_TEXT("Ansage", "Du springst von %2 nach %3, schließt %4 und nimmst %5.")},
    {LH_TEXT("Ansage", "%1 setzt auf Punkt %2, schließt %3 und nimmt %4."),
     LH_TEXT("Ansage", "%1 zieht von %2 nach %3, schließt %4 und nimmt %5."),
     LH_TEXT("Ansage", "%1 springt von %2 nach %3, schließt %4 und nimmt %5.")}};
// A person's stone set or moved into a mill, the removal still to come.
constexpr Vorlagen MitMuehle{{LH_TEXT("Ansage", "Du setzt auf Punkt %2 und schließt %3."),
                              LH_TEXT("Ansage", "Du ziehst von %2 nach %3 und schließt %4."),
                              LH_TEXT("Ansage", "Du springst von %2 nach %3 und schließt %4.")},
                             {LH_TEXT("Ansage", "%1 setzt auf Punkt %2 und schließt %3."),
                              LH_TEXT("Ansage", "%1 zieht von %2 nach %3 und schließt %4."),
                              LH_TEXT("Ansage", "%1 springt von %2 nach %3 und schließt %4.")}};

// The sentence of a stone set, moved or jumped, with what follows the points: the mills
// and the stones taken, or the mills alone, or nothing.
std::string BewegungSatz(const TDaten& d, const TZugInfo& zug, const Vorlagen& v,
                         std::initializer_list<std::string_view> danach, const Uebersetzer& u) {
    const int art = zug.Von == 0 ? 0 : zug.Sprung ? 2 : 1;
    const auto i = static_cast<std::size_t>(art);
    std::vector<std::string> punkte;
    if (zug.Von != 0) punkte.push_back(std::to_string(zug.Von));
    punkte.push_back(std::to_string(zug.Nach));
    std::vector<std::string_view> werte(punkte.begin(), punkte.end());
    werte.insert(werte.end(), danach.begin(), danach.end());
    werte.resize(4);
    return Satz(d, u, zug.Spieler, v.du[i], v.er[i], {werte[0], werte[1], werte[2], werte[3]});
}

// The part of a turn after what was already said of it.
std::string RestSatz(const TDaten& d, const TZugInfo& zug, const TZugInfo& gesagt,
                     const Uebersetzer& u) {
    if (zug.Weg.size() <= gesagt.Weg.size()) return {};
    return WegnahmeSatz(d, zug, gesagt.Weg.size(), u);
}

}  // namespace

std::string Subjekt(const TDaten& d, int spieler, const Uebersetzer& u) {
    if (d.Gegner == 0 && spieler == 1) return u.Uebersetzt("Ansage", "Du");
    //: The computer opponent as the subject at the start of a spoken sentence.
    if (d.Gegner == 0) return u.Uebersetzt("Ansage", "Computer");
    const std::string name = (spieler == 1 ? d.Name1 : d.Name2).Utf8();
    return name.empty() ? Einsetzen(u.Uebersetzt("Ansage", "Spieler %1"), {std::to_string(spieler)})
                        : name;
}

std::string ZugSatz(const TDaten& d, const TZugInfo& zug, const Uebersetzer& u) {
    if (zug.Nach == 0) return WegnahmeSatz(d, zug, 0, u);
    if (zug.Weg.empty()) return BewegungSatz(d, zug, OhneWegnahme, {}, u);
    return BewegungSatz(d, zug, MitWegnahme, {Muehlen(zug.Weg.size(), u), Steine(d, zug, 0, u)}, u);
}

std::string AmZugSatz(const TDaten& d, const Uebersetzer& u) {
    if (d.Spieler != 1 && d.Spieler != 2) return {};
    return Satz(d, u, d.Spieler, LH_TEXT("Ansage", "Du bist am Zug."),
                LH_TEXT("Ansage", "%1 ist am Zug."), {});
}

std::string SiegerSatz(std::string_view name, const Uebersetzer& u) {
    return Einsetzen(u.Uebersetzt("Ansage", "Spielende. Sieger ist %1."), {name});
}

std::string LageSatz(const TDaten& d, const TVerlauf& verlauf, const Uebersetzer& u) {
    std::string satz = verlauf.AnzahlZuege() == 0
                           ? u.Uebersetzt("Ansage", "Noch kein Zug.")
                           : Einsetzen(u.Uebersetzt("Ansage", "Letzter Zug: %1"),
                                       {ZugSatz(d, verlauf.Zug(verlauf.AnzahlZuege() - 1), u)});
    if (verlauf.Beendet()) return satz + " " + u.Uebersetzt("Ansage", "Das Spiel ist aus.");
    if (d.Phase == 4 && PersonAmZug(d))
        satz += " " + u.Uebersetzt("Ansage", MuehleAufforderung) + ".";
    const std::string amZug = AmZugSatz(d, u);
    return amZug.empty() ? satz : satz + " " + amZug;
}

std::vector<std::string> TAnsager::Neu(const TDaten& d, const TVerlauf& verlauf,
                                       const Uebersetzer& u) {
    std::vector<std::string> saetze;
    // A course begun afresh (a new game, a load) is told from its start; after a
    // take-back or the end of a game only whose turn it is.
    bool amZug = false;
    const bool neuerBeginn =
        !verlauf.Stellungen().empty() && (!begonnen || verlauf.Stellungen().front() != anfang);
    if (neuerBeginn) {
        Beginne(d, verlauf);
        zuege = 0;
        amZug = true;
    } else if (verlauf.AnzahlZuege() < zuege) {
        Beginne(d, verlauf);
        amZug = true;
    }
    if (verlauf.AnzahlZuege() > zuege) amZug = true;
    for (std::size_t i = zuege; i < verlauf.AnzahlZuege(); ++i) {
        const TZugInfo& zug = verlauf.Zug(i);
        const bool fortsetzung = i == zuege && teil.Spieler == zug.Spieler &&
                                 teil.Nach == zug.Nach && (teil.Nach != 0 || !teil.Weg.empty());
        const std::string satz = fortsetzung ? RestSatz(d, zug, teil, u) : ZugSatz(d, zug, u);
        if (!satz.empty()) saetze.push_back(satz);
        teil = {};
        aufgefordert = false;
    }
    zuege = verlauf.AnzahlZuege();
    if (verlauf.Beendet()) return saetze;
    Teilzug(d, verlauf, u, saetze);
    Phase(d, verlauf, u, saetze);
    if (amZug && !AmZugSatz(d, u).empty()) saetze.push_back(AmZugSatz(d, u));
    return saetze;
}

void TAnsager::Beginne(const TDaten& d, const TVerlauf& verlauf) {
    begonnen = true;
    if (!verlauf.Stellungen().empty()) anfang = verlauf.Stellungen().front();
    zuege = verlauf.AnzahlZuege();
    teil = {};
    // After a take-back into phase 4 the request counts as said. Phases already reached are
    // likewise noted below, so that they are not announced as news.
    aufgefordert = d.Phase == 4;
    ziehen = d.Vorrat[1] == 0 && d.Vorrat[2] == 0;
    for (int k = 1; k <= 2; ++k)
        springen[static_cast<std::size_t>(k)] = d.Vorrat[k] == 0 && d.Steine[k] <= 3;
}

// A person's stone set or moved within a turn that goes on (a mill asks for a removal),
// and each removal before the last.
void TAnsager::Teilzug(const TDaten& d, const TVerlauf& verlauf, const Uebersetzer& u,
                       std::vector<std::string>& saetze) {
    if (!PersonAmZug(d) || verlauf.Stellungen().empty() ||
        verlauf.Stellungen().back().Spieler != d.Spieler)
        return;
    const TZugInfo jetzt = TZugInfo::Zwischen(verlauf.Stellungen().back(), TStellung::Aus(d));
    if (jetzt.Nach != 0 && jetzt.Nach != teil.Nach) {
        saetze.push_back(d.Phase == 4
                             ? BewegungSatz(d, jetzt, MitMuehle,
                                            {Muehlen(d.AnzahlEntfernen + jetzt.Weg.size(), u)}, u)
                             : BewegungSatz(d, jetzt, OhneWegnahme, {}, u));
        teil = jetzt;
        teil.Weg.clear();
    }
    if (jetzt.Weg.size() > teil.Weg.size()) {
        saetze.push_back(RestSatz(d, jetzt, teil, u));
        teil.Weg = jetzt.Weg;
    }
    if (d.Phase == 4 && d.AnzahlEntfernen > 0 && !aufgefordert) {
        saetze.push_back(u.Uebersetzt("Ansage", MuehleAufforderung) + ".");
        aufgefordert = true;
    }
}

// Told with the turn after which it holds: the start of the turn now to be played.
void TAnsager::Phase(const TDaten& d, const TVerlauf& verlauf, const Uebersetzer& u,
                     std::vector<std::string>& saetze) {
    if (verlauf.Stellungen().empty()) return;
    const TStellung& beginn = verlauf.Stellungen().back();
    const int k = beginn.Spieler;
    if (k != 1 && k != 2) return;
    if (!ziehen && beginn.Vorrat[1] == 0 && beginn.Vorrat[2] == 0) {
        saetze.push_back(u.Uebersetzt("Ansage", "Alle Steine sind gesetzt. Jetzt wird gezogen."));
        ziehen = true;
    }
    auto& gesagt = springen[static_cast<std::size_t>(k)];
    if (!gesagt && beginn.Phase == 3) {
        saetze.push_back(
            Satz(d, u, k, LH_TEXT("Ansage", "Du hast nur noch drei Steine und darfst springen."),
                 LH_TEXT("Ansage", "%1 hat nur noch drei Steine und darf springen."), {}));
        gesagt = true;
    }
}

}  // namespace lindenhof
