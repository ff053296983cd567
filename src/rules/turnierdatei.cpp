// The tournament file: the record written and read field by field at fixed offsets,
// so the format never depends on how the compiler lays out TTurnier.
#include "turnierdatei.h"

#include <algorithm>

#include "tabellen.h"
#include "texte.h"

namespace lindenhof {
namespace {

// Where each field starts in the file.
namespace Offset {
constexpr std::size_t Feld = 0;
constexpr std::size_t Muehle = 132;
constexpr std::size_t AnzahlEntfernen = 156;
constexpr std::size_t Entfernbar = 157;
constexpr std::size_t Vorrat = 190;
constexpr std::size_t Steine = 192;
constexpr std::size_t Spieler = 194;
constexpr std::size_t Phase = 195;
constexpr std::size_t Gegner = 196;
constexpr std::size_t Name1 = 197;
constexpr std::size_t Name2 = 208;
constexpr std::size_t Staerke = 219;
constexpr std::size_t MitZughilfe = 220;
constexpr std::size_t MitFehlermeldung = 221;
constexpr std::size_t MitTon = 222;
constexpr std::size_t SpielNr = 223;
constexpr std::size_t Punkte = 224;
constexpr std::size_t ZeitModus = 228;
constexpr std::size_t Fuellbytes = 229;
constexpr std::size_t Sekunden = 232;
constexpr std::size_t Restzeit = 236;
}  // namespace Offset

// The allowed values of the one-byte fields; a file with anything else is refused.
struct ByteRange {
    std::size_t offset;
    std::size_t count;
    std::uint8_t min;
    std::uint8_t max;
};

constexpr std::array<ByteRange, 12> ByteRanges{{
    {Offset::Muehle, 24, 0, 1},
    {Offset::AnzahlEntfernen, 1, 0, 3},
    {Offset::Vorrat, 2, 0, 12},
    {Offset::Steine, 2, 0, 12},
    {Offset::Spieler, 1, 1, 2},
    {Offset::Phase, 1, 1, 4},
    {Offset::Gegner, 1, 0, 1},
    {Offset::Name1, 1, 0, 10},  // the length byte
    {Offset::Name2, 1, 0, 10},
    {Offset::Staerke, 1, 0, MaxStaerke},  // 3 the searching "Meister", 4.. its levels
    {Offset::MitZughilfe, 3, 0, 1},       // the three switches
    {Offset::ZeitModus, 1, 0, 2},
}};

// Calls v(offset, field) for every field of the record, in file order. The same walk
// serves encoding (const record) and decoding, so the two cannot drift apart.
template <typename Record, typename Visitor>
void ForEachField(Record& t, Visitor&& v) {
    for (std::size_t i = 0; i < t.Feld.size(); ++i) v(Offset::Feld + 4 * i, t.Feld[i]);
    for (int m = 1; m <= 24; ++m) v(Offset::Muehle + static_cast<std::size_t>(m - 1), t.Muehle[m]);
    v(Offset::AnzahlEntfernen, t.AnzahlEntfernen);
    for (std::size_t i = 0; i < t.Entfernbar.size(); ++i)
        v(Offset::Entfernbar + i, t.Entfernbar[i]);
    for (int k = 1; k <= 2; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        v(Offset::Vorrat + i, t.Vorrat[k]);
        v(Offset::Steine + i, t.Steine[k]);
        v(Offset::Punkte + 2 * i, t.Punkte[k]);
        v(Offset::Restzeit + 4 * i, t.Restzeit[k]);
    }
    v(Offset::Spieler, t.Spieler);
    v(Offset::Phase, t.Phase);
    v(Offset::Gegner, t.Gegner);
    v(Offset::Name1, t.Name1);
    v(Offset::Name2, t.Name2);
    v(Offset::Staerke, t.Staerke);
    v(Offset::MitZughilfe, t.MitZughilfe);
    v(Offset::MitFehlermeldung, t.MitFehlermeldung);
    v(Offset::MitTon, t.MitTon);
    v(Offset::SpielNr, t.SpielNr);
    v(Offset::ZeitModus, t.ZeitModus);
    for (std::size_t i = 0; i < t.Fuellbytes.size(); ++i)
        v(Offset::Fuellbytes + i, t.Fuellbytes[i]);
    v(Offset::Sekunden, t.Sekunden);
}

// Little-endian writer over the record's bytes.
struct Encoder {
    TTurnierBytes& b;

    void Put(std::size_t at, std::uint32_t v, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    void operator()(std::size_t at, std::uint8_t v) { b[at] = v; }
    void operator()(std::size_t at, std::int8_t v) { b[at] = static_cast<std::uint8_t>(v); }
    void operator()(std::size_t at, std::uint16_t v) { Put(at, v, 2); }
    void operator()(std::size_t at, std::int32_t v) { Put(at, static_cast<std::uint32_t>(v), 4); }
    // The characters after the name are written as zeros.
    void operator()(std::size_t at, const TName& n) {
        const std::size_t len = std::min<std::size_t>(n.Laenge, n.Zeichen.size());
        b[at] = static_cast<std::uint8_t>(len);
        for (std::size_t i = 0; i < n.Zeichen.size(); ++i)
            b[at + 1 + i] = i < len ? n.Zeichen[i] : 0;
    }
};

// Little-endian reader; the ranges have been checked before it runs.
struct Decoder {
    std::span<const std::uint8_t> b;

    std::uint32_t Get(std::size_t at, std::size_t width) const {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < width; ++i) v |= std::uint32_t{b[at + i]} << (8 * i);
        return v;
    }
    void operator()(std::size_t at, std::uint8_t& v) const { v = b[at]; }
    void operator()(std::size_t at, std::int8_t& v) const { v = static_cast<std::int8_t>(b[at]); }
    void operator()(std::size_t at, std::uint16_t& v) const {
        v = static_cast<std::uint16_t>(Get(at, 2));
    }
    void operator()(std::size_t at, std::int32_t& v) const {
        v = static_cast<std::int32_t>(Get(at, 4));
    }
    // Characters beyond the length are not part of the name and are dropped.
    void operator()(std::size_t at, TName& n) const {
        n.Laenge = b[at];
        for (std::size_t i = 0; i < n.Zeichen.size(); ++i)
            n.Zeichen[i] = i < n.Laenge ? b[at + 1 + i] : 0;
    }
};

bool ImBereich(std::span<const std::uint8_t> b) {
    for (const ByteRange& r : ByteRanges)
        for (std::size_t i = r.offset; i < r.offset + r.count; ++i)
            if (b[i] < r.min || b[i] > r.max) return false;
    const Decoder lies{b};
    for (std::size_t p = 1; p <= 32; ++p) {
        const std::uint32_t wert = lies.Get(Offset::Feld + 4 * p, 4);
        if (wert > 2) return false;  // negative values read as large unsigned ones
    }
    return true;
}

// What every record the game itself saves fulfils across its fields. A record that
// breaks it could only make the game stall or count wrongly, so it is refused.
bool Stimmig(const TTurnier& t) {
    // Only a game of two people has a time limit; against the computer the one timer
    // shows the computer's actions and cannot also be a clock.
    if (t.Gegner == 0 && t.ZeitModus != 0) return false;
    // Every stone of a running game is on the board or still to place, and each player
    // has at least three: else the player to move could have nothing to place on,
    // nothing to jump with or nobody to play against, and the game would wait for ever.
    for (int s = 1; s <= 2; ++s) {
        const auto aufDemBrett = std::count(t.Feld.begin() + 1, t.Feld.end(), s);
        if (t.Steine[s] < 3 || t.Vorrat[s] > t.Steine[s] ||
            aufDemBrett != t.Steine[s] - t.Vorrat[s])
            return false;
    }
    // Placing, moving or jumping follows from the stones of the player to move: a
    // player with an empty stock must not be asked to place.
    const int k = t.Spieler;
    if (t.Phase != 4) return t.Phase == (t.Vorrat[k] > 0 ? 1 : t.Steine[k] < 4 ? 3 : 2);
    // While removing, the removal map names opponent stones outside every closed mill,
    // at least as many as are still to be removed.
    const int gegner = 3 - t.Spieler;
    int entfernbar = 0;
    for (int p = 1; p <= AnzahlFelder; ++p) {
        if (t.Entfernbar[p] <= 0) continue;
        if (t.Entfernbar[p] != gegner || t.Feld[p] != gegner) return false;
        for (int m = 1; m <= AnzahlMuehlen; ++m)
            if (t.Muehle[m] == 1 &&
                std::ranges::find(MuehlenTabelle[m], p) != MuehlenTabelle[m].end())
                return false;
        ++entfernbar;
    }
    return t.AnzahlEntfernen >= 1 && entfernbar >= t.AnzahlEntfernen;
}

}  // namespace

TTurnierBytes KodiereTurnier(const TTurnier& t) {
    TTurnierBytes b{};
    ForEachField(t, Encoder{b});
    return b;
}

std::optional<TTurnier> DekodiereTurnier(std::span<const std::uint8_t> daten) {
    if (daten.size() < TurnierGroesse) return std::nullopt;
    const auto record = daten.first(TurnierGroesse);
    if (!ImBereich(record)) return std::nullopt;
    TTurnier t;
    ForEachField(t, Decoder{record});
    if (!Stimmig(t)) return std::nullopt;
    // The sentinel that makes an empty neighbour slot read as occupied, whatever the
    // file says.
    t.Feld[0] = -1;
    return t;
}

}  // namespace lindenhof
