// Reading games from text: line by line, tags and turns, every turn played through the
// rules as soon as it is complete; the first fault ends the reading.
#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <optional>
#include <string>

#include "nachspiel.h"
#include "partietext.h"
#include "spiel.h"
#include "tabellen.h"

namespace lindenhof {
namespace {

// Thrown by Leser::Fehler from any depth of the reading and caught only in LiesPartien, which
// copies line and text into its result.
struct Abbruch {
    std::size_t zeile;
    std::string text;
};

bool Leerzeichen(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Returns a part of the same text, not a copy. A line of blanks alone comes back empty, and the
// '\r' of a CRLF line end goes too.
std::string_view Getrimmt(std::string_view s) {
    while (!s.empty() && Leerzeichen(s.front())) s.remove_prefix(1);
    while (!s.empty() && Leerzeichen(s.back())) s.remove_suffix(1);
    return s;
}

// The line of the first byte that is not UTF-8, or 0.
std::size_t ErsteUngueltigeZeile(std::string_view t) {
    std::size_t zeile = 1;
    for (std::size_t i = 0; i < t.size();) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (c == '\n') ++zeile;
        const std::size_t n = c < 0x80         ? 1
                              : (c >> 5) == 6  ? 2
                              : (c >> 4) == 14 ? 3
                              : (c >> 3) == 30 ? 4
                                               : 0;
        // Length 0 means a byte that cannot begin a sequence; the second test stops a sequence
        // that the end of the text cuts off.
        if (n == 0 || i + n > t.size()) return zeile;
        std::uint32_t wert = n == 1 ? c : n == 2 ? c & 0x1Fu : n == 3 ? c & 0x0Fu : c & 0x07u;
        for (std::size_t k = 1; k < n; ++k) {
            const auto f = static_cast<unsigned char>(t[i + k]);
            if ((f & 0xC0) != 0x80) return zeile;
            wert = wert << 6 | (f & 0x3Fu);
        }
        // The smallest value each length may carry, indexed by length, so that overlong forms are
        // refused: C0 80 decodes to 0, below the 0x80 that two bytes need. Surrogates and values
        // above 0x10FFFF are refused with them.
        constexpr std::array<std::uint32_t, 5> kleinster{0, 0, 0x80, 0x800, 0x10000};
        if (wert < kleinster[n] || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF))
            return zeile;
        i += n;
    }
    return 0;
}

bool IstErgebnis(std::string_view s) {
    return s == "1-0" || s == "0-1" || s == "½-½" || s == "*";
}

// A point 1..32 at the front of s, without a leading zero; 0 when there is none.
int LiesPunkt(std::string_view& s) {
    // The view s moves on only when a point was read. "33" gives 0 and leaves s as it was; "123"
    // gives 12 and leaves "3", which LiesZug then refuses.
    if (s.empty() || s[0] < '1' || s[0] > '9') return 0;
    int p = s[0] - '0';
    std::size_t n = 1;
    if (s.size() > 1 && s[1] >= '0' && s[1] <= '9') p = p * 10 + (s[n++] - '0');
    if (p > AnzahlFelder) return 0;
    s.remove_prefix(n);
    return p;
}

// "4", "9-12", "3:17", each followed by any "x5"; or removals alone ("x5x9").
std::optional<TZugInfo> LiesZug(std::string_view s) {
    TZugInfo zug;
    if (s.empty()) return std::nullopt;
    // A token starting with 'x' names no point of its own: it either continues the open turn or
    // pays removals owed by the position. Marke decides which.
    if (s[0] != 'x') {
        const int erster = LiesPunkt(s);
        if (erster == 0) return std::nullopt;
        if (!s.empty() && (s[0] == '-' || s[0] == ':')) {
            zug.Sprung = s[0] == ':';
            s.remove_prefix(1);
            zug.Von = static_cast<std::uint8_t>(erster);
            const int ziel = LiesPunkt(s);
            if (ziel == 0) return std::nullopt;
            zug.Nach = static_cast<std::uint8_t>(ziel);
        } else {
            zug.Nach = static_cast<std::uint8_t>(erster);
        }
    }
    while (!s.empty()) {
        // At most three removals fit a turn, the same limit Marke keeps when it joins tokens.
        // Anything but 'x' after the points, as in "9-12-3", makes the whole token unreadable.
        if (s[0] != 'x' || zug.Weg.size() >= 3) return std::nullopt;
        s.remove_prefix(1);
        const int p = LiesPunkt(s);
        if (p == 0) return std::nullopt;
        zug.Weg.push_back(static_cast<std::uint8_t>(p));
    }
    return zug;
}

// The game being read: its tags, its start, the rules playing it, the turn not yet played.
struct Laufend {
    TPartieKopf kopf;
    // Names of the tags seen so far, for refusing duplicates and for telling a given Ergebnis "*"
    // from the default one.
    std::vector<std::string> tags;
    std::optional<TStellung> start;
    // Stays empty until Bereit makes it, because a leading "..." may still decide that player 2
    // begins.
    std::unique_ptr<TNachspiel> spiel;
    bool zuegeBegonnen = false;
    int zeile = 0;                  // lines of the move list begun
    bool nachNummer = false;        // the last token was a move number
    std::optional<TZugInfo> offen;  // read, not yet played: removals may follow
    std::size_t offenZeile = 0;
    // The result token that ended the turns; empty when a blank line, a new tag or the end of the
    // text ended them.
    std::string ergebnisMarke;
    std::size_t ergebnisZeile = 0;
};

// Takes the text through Zeile, one call per line in order, and then one call of Ende. Tokens go
// through Marke, which keeps one turn open until the next token shows that it is complete; Spiele
// then plays it. Finished games collect in partien. A fault leaves by exception, after which the
// reader is not used again.
class Leser {
public:
    explicit Leser(const Uebersetzer& uebersetzer) : u(uebersetzer) {}
    void Zeile(std::string_view zeile, std::size_t nr);
    void Ende();
    std::vector<TPartie> partien;

private:
    // Being noreturn, it lets callers go straight on after a failed test, for example to use the
    // optional turn in Marke.
    [[noreturn]] void Fehler(std::size_t zeile, const std::string& text) const {
        throw Abbruch{zeile, text};
    }
    [[noreturn]] void Unverstaendlich(std::size_t zeile, std::string_view marke) const {
        Fehler(zeile, Einsetzen(u.Uebersetzt("Partietext", "Zeile %1: „%2“ unverständlich"),
                                {std::to_string(zeile), marke}));
    }
    // The first tag or token creates the game, so blank lines and comments before it create none.
    // The reference is valid only until Schliesse resets g.
    Laufend& Partie() {
        if (!g) g.emplace();
        return *g;
    }
    void Tag(std::string_view zeile, std::size_t nr);
    void Uebernimm(const std::string& name, const std::string& wert, std::size_t nr);
    void Marke(std::string_view marke, std::size_t nr);
    void Nummer(std::string_view marke, std::size_t nr);
    void Bereit(int ersterSpieler);
    void Spiele();
    void Schliesse();

    const Uebersetzer& u;
    std::optional<Laufend> g;
    // Kept across lines: a comment may span several, and blank lines or '[' inside it have no
    // effect.
    bool imKommentar = false;
    std::size_t kommentarZeile = 0;
};

void Leser::Zeile(std::string_view zeile, std::size_t nr) {
    if (!imKommentar) {
        const std::string_view rein = Getrimmt(zeile);
        if (rein.empty()) {
            // Only a blank line after the turns began ends a game; the one between tags and turns
            // leaves it open.
            if (g && g->zuegeBegonnen) Schliesse();
            return;
        }
        if (rein[0] == '[') {
            // A tag after turns belongs to the next game, even without a blank line between them.
            if (g && g->zuegeBegonnen) Schliesse();
            Tag(rein, nr);
            return;
        }
    }
    std::size_t i = 0;
    while (i < zeile.size()) {
        if (imKommentar) {
            const std::size_t ende = zeile.find('}', i);
            if (ende == std::string_view::npos) return;
            imKommentar = false;
            i = ende + 1;
        } else if (Leerzeichen(zeile[i])) {
            ++i;
        } else if (zeile[i] == '{') {
            imKommentar = true;
            kommentarZeile = nr;
            ++i;
        } else {
            // A token also ends at '{', so "4{gut}" gives the turn "4" and then a comment.
            std::size_t j = i;
            while (j < zeile.size() && !Leerzeichen(zeile[j]) && zeile[j] != '{') ++j;
            Marke(zeile.substr(i, j - i), nr);
            i = j;
        }
    }
}

void Leser::Tag(std::string_view t, std::size_t nr) {
    std::size_t i = 1;
    std::string name;
    while (i < t.size() && (std::isalnum(static_cast<unsigned char>(t[i])) || t[i] == '_'))
        name += t[i++];
    const std::size_t anfang = i;
    while (i < t.size() && Leerzeichen(t[i])) ++i;
    // At least one blank must part the name from the quoted value. The range test stands before
    // t[i] is read.
    if (name.empty() || i == anfang || i >= t.size() || t[i] != '"') Unverstaendlich(nr, t);
    std::string wert;
    for (++i;; ++i) {
        if (i >= t.size()) Unverstaendlich(nr, t);
        if (t[i] == '"') break;
        // A backslash takes the next character as it is, so \" puts a quote into the value without
        // ending it.
        if (t[i] == '\\' && i + 1 < t.size()) ++i;
        wert += t[i];
    }
    // Nothing but the closing bracket may follow the value; a turn written on the same line is
    // refused.
    if (Getrimmt(t.substr(i + 1)) != "]") Unverstaendlich(nr, t);
    // A tag stays on its line; the writer turns such characters into blanks.
    for (char c : wert)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            Fehler(nr,
                   Einsetzen(u.Uebersetzt("Partietext", "Zeile %1: [%2] mit einem Steuerzeichen"),
                             {std::to_string(nr), name}));
    Uebernimm(name, wert, nr);
}

void Leser::Uebernimm(const std::string& name, const std::string& wert, std::size_t nr) {
    Laufend& p = Partie();
    for (const std::string& schon : p.tags)
        if (schon == name)
            Fehler(nr, Einsetzen(u.Uebersetzt("Partietext", "Zeile %1: [%2] doppelt"),
                                 {std::to_string(nr), name}));
    // Unknown names are noted as well, so they too may appear only once in a game.
    p.tags.push_back(name);
    const std::string zeile = std::to_string(nr);
    if (name == "Spieler1")
        p.kopf.Spieler1 = wert;
    else if (name == "Spieler2")
        p.kopf.Spieler2 = wert;
    else if (name == "Gegner")
        p.kopf.Gegner = wert;
    else if (name == "Staerke")
        p.kopf.Staerke = wert;
    else if (name == "Datum")
        p.kopf.Datum = wert;
    else if (name == "Ergebnis") {
        if (!IstErgebnis(wert))
            Fehler(nr,
                   Einsetzen(u.Uebersetzt("Partietext", "Zeile %1: Ergebnis „%2“ unverständlich"),
                             {zeile, wert}));
        p.kopf.Ergebnis = wert;
    } else if (name == "Stellung") {
        TStellung s;
        std::string warum;
        if (!LiesStellungsText(wert, s, warum, u))
            Fehler(nr, Einsetzen(u.Uebersetzt("Partietext", "Zeile %1: Stellung „%2“: %3"),
                                 {zeile, wert, warum}));
        // Only stored here; Bereit hands it to the rules when the first turn or the end of the
        // game needs it.
        p.start = s;
    } else {
        // Unknown tags are kept in their order, not refused.
        p.kopf.Weitere.emplace_back(name, wert);
    }
}

// Sorts a token by its form: result, "...", move number, or turn. The first three play the open
// turn before they act, because it can no longer grow.
void Leser::Marke(std::string_view marke, std::size_t nr) {
    Laufend& p = Partie();
    p.zuegeBegonnen = true;
    if (IstErgebnis(marke)) {
        Spiele();
        p.ergebnisMarke = std::string(marke);
        p.ergebnisZeile = nr;
        // Schliesse resets g and with it the game p refers to, so nothing may touch p afterwards.
        Schliesse();
        return;
    }
    if (marke == "...") {
        Spiele();
        // Has an effect only when no game is running yet: in "1. ... 5" on the empty board, player
        // 2 begins and places on 5.
        Bereit(2);
        // The dots are accepted only with player 2 to move, and once turns have been played only
        // straight after a move number.
        if (p.spiel->AmZug() != 2 || (!p.nachNummer && p.spiel->Verlauf().AnzahlZuege() > 0))
            Unverstaendlich(nr, marke);
        p.nachNummer = false;
        return;
    }
    // The dot tells "14." and "14.9-12" from a placement such as "14".
    if (marke[0] >= '0' && marke[0] <= '9' && marke.find('.') != std::string_view::npos) {
        Nummer(marke, nr);
        return;
    }
    std::optional<TZugInfo> zug = LiesZug(marke);
    if (!zug) Unverstaendlich(nr, marke);
    p.nachNummer = false;
    // Joins removals written apart, as in "9-12 x4", to the turn still open. With no open turn, or
    // with more than three in all, they form a turn of their own.
    if (marke[0] == 'x' && p.offen && p.offen->Weg.size() + zug->Weg.size() <= 3) {
        p.offen->Weg.insert(p.offen->Weg.end(), zug->Weg.begin(), zug->Weg.end());
        return;
    }
    // The new token proves the previous turn complete, so that one is played before its place is
    // taken.
    Spiele();
    p.offen = std::move(zug);
    p.offenZeile = nr;
}

// "14." before a line's first turn, "14..." before player 2's answer (or where player 2
// begins), or "14.9-12" with the turn written on.
void Leser::Nummer(std::string_view marke, std::size_t nr) {
    Laufend& p = Partie();
    // The open turn must be played first: the expected number depends on who is to move and on the
    // lines begun.
    Spiele();
    const std::size_t punkt = marke.find('.');
    const std::string_view ziffern = marke.substr(0, punkt);
    // Six digits at most keep std::stoi within int; zero and leading zeros are refused.
    if (ziffern.size() > 6 || ziffern[0] == '0') Unverstaendlich(nr, marke);
    for (char c : ziffern)
        if (c < '0' || c > '9') Unverstaendlich(nr, marke);
    const int n = std::stoi(std::string(ziffern));
    const bool amAnfang = !p.spiel || p.spiel->Verlauf().AnzahlZuege() == 0;
    // Before any turn the number is 1. After "1. 1 4" player 1 is to move and 2 is expected; after
    // "1. 1" alone player 2 is to move and the number stays 1, as in "1... 4".
    const int erwartet = amAnfang ? 1 : p.spiel->AmZug() == 1 ? p.zeile + 1 : p.zeile;
    if (n != erwartet)
        Fehler(nr, Einsetzen(u.Uebersetzt("Partietext",
                                          "Zeile %1: Zugnummer „%2.“ passt nicht, hier kommt %3."),
                             {std::to_string(nr), ziffern, std::to_string(erwartet)}));
    // Set before the dots are passed on, because Marke tests it for them.
    p.nachNummer = true;
    std::string_view rest = marke.substr(punkt + 1);
    // The first dot is already cut off, so "14...9-12" leaves "..9-12" here, and "9-12" once the
    // dots are handled.
    if (rest.substr(0, 2) == "..") {
        Marke("...", nr);
        p.nachNummer = false;
        rest.remove_prefix(2);
    }
    if (!rest.empty()) Marke(rest, nr);
}

// Only the first call for a game sets anything up. A Stellung tag outranks ersterSpieler, since
// the position names its own player to move.
void Leser::Bereit(int ersterSpieler) {
    Laufend& p = Partie();
    if (!p.spiel)
        p.spiel = std::make_unique<TNachspiel>(p.start ? *p.start : LeererStart(ersterSpieler));
}

// The turn read so far is complete: the rules play it.
void Leser::Spiele() {
    Laufend& p = Partie();
    // With no open turn this does nothing, so callers may call it at any point without asking
    // first.
    if (!p.offen) return;
    Bereit(1);
    const bool amAnfang = p.spiel->Verlauf().AnzahlZuege() == 0;
    const int nummer = amAnfang || p.spiel->AmZug() == 1 ? p.zeile + 1 : p.zeile;
    TZugInfo zug = std::move(*p.offen);
    p.offen.reset();
    // A turn with removals still owed is refused too, which is why it had to wait for tokens such
    // as "x4". After a refusal the TNachspiel is unusable, and the exception ends the reading.
    if (!p.spiel->Zug(zug)) {
        const std::string n = std::to_string(nummer);
        // From the second game on the fault names its game.
        if (partien.empty())
            Fehler(p.offenZeile,
                   Einsetzen(u.Uebersetzt("Partietext", "Zug %1: %2 ist hier nicht möglich"),
                             {n, zug.Text()}));
        // The vector partien holds the finished games, so the one being read is its size plus one.
        Fehler(p.offenZeile,
               Einsetzen(u.Uebersetzt("Partietext", "Partie %1, Zug %2: %3 ist hier nicht möglich"),
                         {std::to_string(partien.size() + 1), n, zug.Text()}));
    }
    p.zeile = nummer;
}

// Plays the open turn, settles the result and moves the game into partien. Only faults in that
// last turn or in the result can still stop it.
void Leser::Schliesse() {
    Laufend& p = Partie();
    Spiele();
    // A game of tags alone has no rules object yet; this gives it a course with its start and no
    // turns.
    Bereit(1);
    const TVerlauf& v = p.spiel->Verlauf();
    const std::size_t zeile = p.ergebnisZeile;
    const std::string nr = std::to_string(zeile);
    const bool tag = std::find(p.tags.begin(), p.tags.end(), "Ergebnis") != p.tags.end();
    if (!p.ergebnisMarke.empty()) {
        // Token and tag must agree if both are given; without the tag, the token simply replaces
        // the default "*".
        if (tag && p.ergebnisMarke != p.kopf.Ergebnis)
            Fehler(zeile, Einsetzen(u.Uebersetzt("Partietext",
                                                 "Zeile %1: Ergebnis „%2“, im Kopf aber „%3“"),
                                    {nr, p.ergebnisMarke, p.kopf.Ergebnis}));
        p.kopf.Ergebnis = p.ergebnisMarke;
    }
    // Whoever made the last turn of an ended game has won it: last turn by player 1, result "1-0".
    // The count is tested because back() needs at least one turn.
    if (v.Beendet() && v.AnzahlZuege() > 0) {
        const std::string richtig = v.Zuege().back().Spieler == 1 ? "1-0" : "0-1";
        // A stated result must match the course, so even "*" is refused for a game the rules
        // ended. With none stated, the right one is filled in.
        if ((tag || !p.ergebnisMarke.empty()) && p.kopf.Ergebnis != richtig)
            Fehler(zeile,
                   Einsetzen(u.Uebersetzt("Partietext",
                                          "Zeile %1: Ergebnis „%2“, die Partie endet aber %3"),
                             {nr, p.kopf.Ergebnis, richtig}));
        p.kopf.Ergebnis = richtig;
    }
    // The course is taken over before the reset, which destroys the TNachspiel that v refers to.
    partien.push_back(TPartie{std::move(p.kopf), v.Stellungen(), v.Zuege(), v.Beendet()});
    g.reset();
}

// Needed after the last line: it closes a game that neither a result nor a blank line ended. An
// open comment is reported at the line where it began.
void Leser::Ende() {
    if (imKommentar)
        Fehler(kommentarZeile,
               Einsetzen(u.Uebersetzt("Partietext", "Zeile %1: Kommentar ohne Ende"),
                         {std::to_string(kommentarZeile)}));
    if (g) Schliesse();
}

}  // namespace

TPartienLesung LiesPartien(std::string_view text, const Uebersetzer& u) {
    TPartienLesung lesung;
    // Left in place, the byte order mark would hide a '[' at the start of the first line.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    if (const std::size_t zeile = ErsteUngueltigeZeile(text); zeile != 0) {
        lesung.Fehler = Einsetzen(u.Uebersetzt("Partietext", "Zeile %1: kein gültiges UTF-8"),
                                  {std::to_string(zeile)});
        lesung.Zeile = zeile;
        return lesung;
    }
    Leser leser(u);
    try {
        std::size_t nr = 1;
        // With <= even an empty text, or one ending in '\n', gives a last empty line, which Zeile
        // accepts.
        for (std::size_t anfang = 0; anfang <= text.size(); ++nr) {
            std::size_t ende = text.find('\n', anfang);
            if (ende == std::string_view::npos) ende = text.size();
            leser.Zeile(text.substr(anfang, ende - anfang), nr);
            anfang = ende + 1;
        }
        leser.Ende();
    } catch (const Abbruch& a) {
        // Games finished before the fault stay behind in the reader, so Partien remains empty: a
        // text is read whole or not at all.
        lesung.Fehler = a.text;
        lesung.Zeile = a.zeile;
        return lesung;
    }
    lesung.Partien = std::move(leser.partien);
    return lesung;
}

bool LiesStellungsText(std::string_view text, TStellung& s, std::string& fehler,
                       const Uebersetzer& u) {
    // Set in advance for every plain return false below. It still stands after a success, so
    // callers must go by the return value, not by this text.
    fehler = u.Uebersetzt("Partietext", "unverständlich");
    // The length is tested first, so that index 32 and the substr from 33 on are within the text.
    if (text.size() < 36 || text[32] != ' ') return false;
    TBrett feld{};
    // Points count from 1; the entry at index 0 is neither free nor a stone of either player.
    feld[0] = -1;
    for (int p = 1; p <= AnzahlFelder; ++p) {
        const char c = text[static_cast<std::size_t>(p - 1)];
        if (c != '1' && c != '2' && c != '.') return false;
        feld[static_cast<std::size_t>(p)] = c == '.' ? 0 : c - '0';
    }
    std::string_view rest = text.substr(33);
    if (rest.size() < 4 || (rest[0] != '1' && rest[0] != '2') || rest[1] != ' ') return false;
    const int spieler = rest[0] - '0';
    rest.remove_prefix(2);
    // Reads at most two digits from the front of rest and fails when there is none. A third digit
    // stays in rest, where the next test refuses it.
    auto zahl = [&rest](int& wert) {
        std::size_t n = 0;
        wert = 0;
        while (n < rest.size() && n < 2 && rest[n] >= '0' && rest[n] <= '9')
            wert = wert * 10 + (rest[n++] - '0');
        rest.remove_prefix(n);
        return n > 0;
    };
    int vorrat1 = 0, vorrat2 = 0, entfernen = 0;
    if (!zahl(vorrat1) || rest.empty() || rest[0] != '/') return false;
    rest.remove_prefix(1);
    if (!zahl(vorrat2)) return false;
    if (rest.substr(0, 2) == " x") {
        rest.remove_prefix(2);
        if (!zahl(entfernen) || entfernen < 1 || entfernen > 3) return false;
    }
    if (!rest.empty()) return false;
    // The counts and marks tested below come from RegelStart, so s is written before they are
    // checked. When they fail, s holds a refused position.
    s = RegelStart(feld, spieler, std::min(vorrat1, 99), std::min(vorrat2, 99), entfernen);
    for (int k = 1; k <= 2; ++k) {
        const std::string wer = std::to_string(k);
        if ((k == 1 ? vorrat1 : vorrat2) > 12 || s.Steine[k] > 12)
            return fehler = Einsetzen(
                       u.Uebersetzt("Partietext", "Spieler %1 hat mehr als zwölf Steine"), {wer}),
                   false;
        if (s.Steine[k] < 3)
            return fehler = Einsetzen(
                       u.Uebersetzt("Partietext", "Spieler %1 hat weniger als drei Steine"), {wer}),
                   false;
    }
    if (entfernen > 0) {
        int entfernbar = 0;
        for (int p = 1; p <= AnzahlFelder; ++p)
            entfernbar += s.Entfernbar[static_cast<std::size_t>(p)] > 0;
        // Owing two removals with only one stone marked removable could never be paid by a legal
        // turn.
        if (entfernbar < entfernen)
            return fehler = u.Uebersetzt("Partietext", "so viele Steine sind nicht zu entfernen"),
                   false;
    } else if (s.Phase == 2 && !KannZiehen(s.Feld, spieler)) {
        // In phase 2 a player to move who cannot move has already lost, so no turn could follow
        // from such a start.
        return fehler = Einsetzen(u.Uebersetzt("Partietext", "Spieler %1 kann nicht ziehen"),
                                  {std::to_string(spieler)}),
               false;
    }
    return true;
}

}  // namespace lindenhof
