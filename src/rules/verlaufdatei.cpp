// The course as bytes: "LHV1", the number of positions (16 bits), each position field
// by field, each turn (player, from, to, jump, removals), and an FNV-1a sum of all
// that comes before it. In the kept file the course is marked "LHV2" and its sum runs
// over the record before it as well; between two games it holds no position.
#include "verlaufdatei.h"

#include <algorithm>
#include <array>

#include "tabellen.h"
#include "turnierdatei.h"

namespace lindenhof {
namespace {

constexpr std::array<std::uint8_t, 4> Kennung{'L', 'H', 'V', '1'};
constexpr std::array<std::uint8_t, 4> KennungMitRekord{'L', 'H', 'V', '2'};
constexpr std::size_t HoechstensStellungen = 4096;
// The computer offers a draw when the run of moves without a mill passes ten, and the
// run starts afresh whatever the answer, or steps back when the computer does not offer:
// a turn never begins with more.
constexpr int HoechstensZuegeOhneMuehle = 10;

std::uint32_t Pruefsumme(std::span<const std::uint8_t> b, std::uint32_t h = 2166136261u) {
    for (std::uint8_t x : b) h = (h ^ x) * 16777619u;
    return h;
}

struct Schreiber {
    std::vector<std::uint8_t>& b;
    void Byte(int v) { b.push_back(static_cast<std::uint8_t>(v)); }
    void Wort(std::uint32_t v, int breite) {
        for (int i = 0; i < breite; ++i) Byte(static_cast<int>((v >> (8 * i)) & 0xff));
    }
};

struct Leser {
    std::span<const std::uint8_t> b;
    std::size_t pos = 0;
    bool ok = true;
    std::uint8_t Byte() {
        if (pos >= b.size()) {
            ok = false;
            return 0;
        }
        return b[pos++];
    }
    std::uint32_t Wort(int breite) {
        std::uint32_t v = 0;
        for (int i = 0; i < breite; ++i) v |= std::uint32_t{Byte()} << (8 * i);
        return v;
    }
};

void SchreibeStellung(Schreiber& s, const TStellung& st) {
    for (int p = 1; p <= AnzahlFelder; ++p) s.Byte(st.Feld[p]);
    for (int m = 1; m <= AnzahlMuehlen; ++m) s.Byte(st.Muehle[m]);
    s.Byte(st.AnzahlEntfernen);
    for (std::int8_t e : st.Entfernbar) s.Byte(static_cast<std::uint8_t>(e));
    for (int k = 1; k <= 2; ++k) {
        s.Byte(st.Vorrat[k]);
        s.Byte(st.Steine[k]);
    }
    s.Byte(st.Spieler);
    s.Byte(st.Phase);
    s.Byte(st.ZuegeOhneMuehle);
}

TStellung LiesStellung(Leser& l) {
    TStellung st;
    st.Feld[0] = -1;
    for (int p = 1; p <= AnzahlFelder; ++p) st.Feld[p] = l.Byte();
    for (int m = 1; m <= AnzahlMuehlen; ++m) st.Muehle[m] = l.Byte();
    st.AnzahlEntfernen = l.Byte();
    for (std::int8_t& e : st.Entfernbar) e = static_cast<std::int8_t>(l.Byte());
    for (int k = 1; k <= 2; ++k) {
        st.Vorrat[k] = l.Byte();
        st.Steine[k] = l.Byte();
    }
    st.Spieler = static_cast<std::int8_t>(l.Byte());
    st.Phase = l.Byte();
    st.ZuegeOhneMuehle = l.Byte();
    return st;
}

// A closed mill: three stones of one player on its points.
bool Geschlossen(const TStellung& st, int muehle) {
    const auto& p = MuehlenTabelle[muehle];
    const auto besitzer = st.Feld[p[0]];
    return (besitzer == 1 || besitzer == 2) && st.Feld[p[1]] == besitzer &&
           st.Feld[p[2]] == besitzer;
}

// A position the game could have kept: it goes through the same checks as a loaded
// file, and its mill flags match its board, as the game leaves them after every action.
// A take-back would otherwise bring back flags that contradict the stones.
bool Gueltig(const TStellung& st, const TTurnier& rahmen) {
    if (st.ZuegeOhneMuehle > HoechstensZuegeOhneMuehle) return false;
    for (int m = 1; m <= AnzahlMuehlen; ++m)
        if ((st.Muehle[m] == 1) != Geschlossen(st, m)) return false;
    TTurnier t = rahmen;
    st.SchreibeIn(t);
    return DekodiereTurnier(KodiereTurnier(t)).has_value();
}

bool GueltigerZug(const TZugInfo& z) {
    const auto punkt = [](int p) { return p >= 0 && p <= AnzahlFelder; };
    if ((z.Spieler != 1 && z.Spieler != 2) || !punkt(z.Von) || !punkt(z.Nach)) return false;
    for (std::uint8_t p : z.Weg)
        if (p < 1 || p > AnzahlFelder) return false;
    return true;
}

}  // namespace

namespace {

// The positions and turns, behind the mark and the count.
void SchreibeKurs(Schreiber& s, const TVerlauf& v) {
    for (const TStellung& st : v.Stellungen()) SchreibeStellung(s, st);
    for (std::size_t i = 0; i < v.AnzahlZuege(); ++i) {
        const TZugInfo& z = v.Zug(i);
        s.Byte(z.Spieler);
        s.Byte(z.Von);
        s.Byte(z.Nach);
        s.Byte(z.Sprung ? 1 : 0);
        s.Byte(static_cast<int>(z.Weg.size()));
        for (std::uint8_t p : z.Weg) s.Byte(p);
    }
}

// The count, the positions and the turns of inhalt (mark and sum already checked).
std::optional<TVerlaufDaten> LiesKurs(std::span<const std::uint8_t> inhalt,
                                      const TTurnier& rahmen) {
    Leser l{inhalt, Kennung.size()};
    const std::size_t anzahl = l.Wort(2);
    if (anzahl == 0 || anzahl > HoechstensStellungen) return std::nullopt;
    TVerlaufDaten v;
    for (std::size_t i = 0; i < anzahl && l.ok; ++i) {
        v.Stellungen.push_back(LiesStellung(l));
        if (!Gueltig(v.Stellungen.back(), rahmen)) return std::nullopt;
    }
    for (std::size_t i = 0; i + 1 < anzahl && l.ok; ++i) {
        TZugInfo z;
        z.Spieler = l.Byte();
        z.Von = l.Byte();
        z.Nach = l.Byte();
        z.Sprung = l.Byte() != 0;
        const int weg = l.Byte();
        if (weg > 3) return std::nullopt;
        for (int k = 0; k < weg; ++k) z.Weg.push_back(l.Byte());
        if (!GueltigerZug(z)) return std::nullopt;
        v.Zuege.push_back(std::move(z));
    }
    if (!l.ok || l.pos != inhalt.size()) return std::nullopt;
    return v;
}

template <std::size_t N>
bool BeginntMit(std::span<const std::uint8_t> b, const std::array<std::uint8_t, N>& kennung) {
    return b.size() >= N && std::equal(kennung.begin(), kennung.end(), b.begin());
}

// The sum in the last four bytes matches what comes before them, summed after start.
bool SummePasst(std::span<const std::uint8_t> b, std::uint32_t start) {
    Leser summe{b.last(4)};
    return summe.Wort(4) == Pruefsumme(b.first(b.size() - 4), start);
}

}  // namespace

std::vector<std::uint8_t> KodiereVerlauf(const TVerlauf& v) {
    std::vector<std::uint8_t> b(Kennung.begin(), Kennung.end());
    Schreiber s{b};
    s.Wort(static_cast<std::uint32_t>(v.Stellungen().size()), 2);
    SchreibeKurs(s, v);
    s.Wort(Pruefsumme(b), 4);
    return b;
}

std::optional<TVerlaufDaten> DekodiereVerlauf(std::span<const std::uint8_t> bytes,
                                              const TTurnier& rahmen) {
    if (bytes.size() < Kennung.size() + 6 || !BeginntMit(bytes, Kennung) ||
        !SummePasst(bytes, 2166136261u))
        return std::nullopt;
    return LiesKurs(bytes.first(bytes.size() - 4), rahmen);
}

std::vector<std::uint8_t> KodiereSicherung(const TTurnier& t, const TVerlauf* v) {
    const TTurnierBytes rekord = KodiereTurnier(t);
    std::vector<std::uint8_t> b(rekord.begin(), rekord.end());
    Schreiber s{b};
    for (std::uint8_t x : KennungMitRekord) s.Byte(x);
    s.Wort(v ? static_cast<std::uint32_t>(v->Stellungen().size()) : 0, 2);
    if (v) SchreibeKurs(s, *v);
    s.Wort(Pruefsumme(b), 4);
    return b;
}

std::optional<TSicherungDaten> DekodiereSicherung(std::span<const std::uint8_t> bytes) {
    const std::optional<TTurnier> rekord = DekodiereTurnier(bytes);
    if (!rekord || bytes.size() < TurnierGroesse) return std::nullopt;
    const auto kurs = bytes.subspan(TurnierGroesse);
    TSicherungDaten gesichert{*rekord, std::nullopt};
    // The earlier form, read as then: the record alone, or a course whose sum covers
    // only itself (the game then starts from the record where the course is damaged).
    // No single flipped bit turns a file of today's form into one of these.
    if (kurs.empty()) return gesichert;
    if (BeginntMit(kurs, Kennung)) {
        gesichert.Verlauf = DekodiereVerlauf(kurs, *rekord);
        return gesichert;
    }
    if (kurs.size() < KennungMitRekord.size() + 6 || !BeginntMit(kurs, KennungMitRekord) ||
        !SummePasst(bytes, 2166136261u))
        return std::nullopt;
    const auto inhalt = kurs.first(kurs.size() - 4);
    if (Leser{inhalt, KennungMitRekord.size()}.Wort(2) == 0) {
        if (inhalt.size() != KennungMitRekord.size() + 2) return std::nullopt;
        return gesichert;
    }
    gesichert.Verlauf = LiesKurs(inhalt, *rekord);
    return gesichert;
}

}  // namespace lindenhof
