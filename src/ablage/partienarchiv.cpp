/*
 * Keeps finished games as numbered files in one folder, together with a checksummed index that is
 * held both on disk and in memory. The first call that needs the list loads the index and
 * reconciles it with the game files, which have the last word. Adding and deleting build the new
 * list aside, write it as the index, and only then remove old files and take the list over, so a
 * failed index write leaves the list in memory as it was. Reading one game goes straight to its
 * file and needs no list.
 */
#include "ablage/partienarchiv.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <charconv>

#include "ablage/lesen.h"
#include "ablage/schreiben.h"

namespace lindenhof {
namespace {

// Bounds the analysis file beside a game as well: 4 << 20 is 4,194,304 bytes.
constexpr qint64 HoechstensPartieBytes = 4 << 20;  // far above the longest game
constexpr qint64 HoechstensIndexBytes = 64 << 20;
constexpr std::string_view IndexKopf = "LHPI 1\n";
constexpr std::string_view SummenMarke = "summe ";

// FNV-1a in 32 bits; the unsigned product wraps by design. Bytes are taken as unsigned char, since
// a negative char would change the upper bits too.
std::uint32_t Fnv1a(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// A field of an index line: no tab and no line break in it.
std::string Feld(const std::string& wert) {
    std::string f = wert;
    // Without the cast, the bytes of a UTF-8 umlaut would be negative where char is signed and
    // would turn into spaces.
    for (char& c : f)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return f;
}

// The whole text must be a decimal number that fits: "12x", "+5" and an overflow fail, while the
// leading zeros of a file name pass ("00000012" is 12).
bool LiesZahl(std::string_view s, std::uint32_t& wert) {
    const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert);
    return fehler == std::errc{} && ende == s.data() + s.size() && !s.empty();
}

TPartieEintrag EintragVon(std::uint32_t nummer, const TPartie& p, bool mitAnalyse) {
    return {
        nummer,        p.Kopf.Datum,   p.Kopf.Spieler1, p.Kopf.Spieler2,
        p.Kopf.Gegner, p.Kopf.Staerke, p.Kopf.Ergebnis, static_cast<std::uint32_t>(p.Zuege.size()),
        mitAnalyse};
}

// The index as lines under its heading and above its sum, or nothing when it is damaged.
std::optional<std::vector<TPartieEintrag>> LiesIndex(std::string_view text) {
    // The last mark counts, because a player's name may contain the same word. Heading and mark
    // cannot overlap, and the final line break lies after the mark, so none of the subtractions
    // below can wrap.
    const std::size_t summe = text.rfind(SummenMarke);
    if (!text.starts_with(IndexKopf) || summe == std::string_view::npos || !text.ends_with('\n'))
        return std::nullopt;
    std::uint32_t erwartet = 0;
    const std::string_view hex =
        text.substr(summe + SummenMarke.size(), text.size() - summe - SummenMarke.size() - 1);
    const auto [ende, fehler] = std::from_chars(hex.data(), hex.data() + hex.size(), erwartet, 16);
    if (fehler != std::errc{} || ende != hex.data() + hex.size() ||
        Fnv1a(text.substr(0, summe)) != erwartet)
        return std::nullopt;
    std::vector<TPartieEintrag> eintraege;
    std::string_view rest = text.substr(IndexKopf.size(), summe - IndexKopf.size());
    while (!rest.empty()) {
        const std::size_t n = rest.find('\n');
        if (n == std::string_view::npos) return std::nullopt;
        auto e = LiesIndexZeile(rest.substr(0, n));
        // One bad line rejects the whole index; Lade then rebuilds the entries from the games.
        if (!e) return std::nullopt;
        eintraege.push_back(std::move(*e));
        rest.remove_prefix(n + 1);
    }
    return eintraege;
}

bool Neuer(const TPartieEintrag& a, const TPartieEintrag& b) {
    return a.Nummer > b.Nummer;
}

}  // namespace

// Nine fields with eight tabs between them; Feld keeps a tab in a name from shifting the fields
// after it.
std::string IndexZeile(const TPartieEintrag& e) {
    return std::to_string(e.Nummer) + '\t' + Feld(e.Datum) + '\t' + Feld(e.Spieler1) + '\t' +
           Feld(e.Spieler2) + '\t' + Feld(e.Gegner) + '\t' + Feld(e.Staerke) + '\t' +
           Feld(e.Ergebnis) + '\t' + std::to_string(e.Zuege) + '\t' + (e.MitAnalyse ? "1" : "0");
}

std::optional<TPartieEintrag> LiesIndexZeile(std::string_view zeile) {
    std::vector<std::string_view> f;
    for (std::size_t anfang = 0;;) {
        const std::size_t tab = zeile.find('\t', anfang);
        // Empty fields are kept, so an entry without a name still has nine; the last field runs to
        // the end of the line.
        f.push_back(zeile.substr(anfang, tab == std::string_view::npos ? tab : tab - anfang));
        if (tab == std::string_view::npos) break;
        anfang = tab + 1;
    }
    TPartieEintrag e;
    if (f.size() != 9 || !LiesZahl(f[0], e.Nummer) || e.Nummer == 0 || !LiesZahl(f[7], e.Zuege) ||
        (f[8] != "0" && f[8] != "1"))
        return std::nullopt;
    e.Datum = f[1];
    e.Spieler1 = f[2];
    e.Spieler2 = f[3];
    e.Gegner = f[4];
    e.Staerke = f[5];
    e.Ergebnis = f[6];
    e.MitAnalyse = f[8] == "1";
    return e;
}

// A bound of 0 becomes 1, so hoechstens - 1 in Fuege cannot wrap round to a huge number.
TPartienArchiv::TPartienArchiv(QString ordner, std::size_t hoechstens)
    : ordner(std::move(ordner)), hoechstens(std::max<std::size_t>(hoechstens, 1)) {}

QString TPartienArchiv::StandardOrdner() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/partien");
}

// Pads to eight digits: 12 with "partie" gives "00000012.partie". A longer number is not cut.
QString TPartienArchiv::Pfad(std::uint32_t nummer, const char* endung) const {
    return ordner +
           QStringLiteral("/%1.%2").arg(nummer, 8, 10, QLatin1Char('0')).arg(QLatin1String(endung));
}

// Reads the game and its analysis in full, so Lade uses it only for games without an entry.
std::optional<TPartieEintrag> TPartienArchiv::EintragAusDatei(std::uint32_t nummer) const {
    const auto gelesen = Lies(nummer);
    if (!gelesen) return std::nullopt;
    return EintragVon(nummer, gelesen->Partie, !gelesen->Analyse.isEmpty());
}

// The index, checked against the games that lie in the folder: an entry without its
// game goes, a game without an entry is read and gets one. A damaged index is read as
// none. When anything had to change, the index is written anew.
void TPartienArchiv::Lade() {
    geladen = true;
    eintraege.clear();
    std::vector<std::uint32_t> dateien;
    const QStringList namen =
        QDir(ordner).entryList({QStringLiteral("*.partie")}, QDir::Files, QDir::NoSort);
    for (const QString& name : namen) {
        std::uint32_t n = 0;
        // The ending ".partie" has 7 characters; names whose stem is not a number above 0 are
        // ignored.
        const QByteArray stamm = name.left(name.size() - 7).toLatin1();
        if (LiesZahl(std::string_view(stamm.constData(), static_cast<std::size_t>(stamm.size())),
                     n) &&
            n > 0)
            dateien.push_back(n);
    }
    std::sort(dateien.begin(), dateien.end(), std::greater<>());
    const auto text = LiesRegulaereDatei(ordner + QStringLiteral("/index"), HoechstensIndexBytes);
    std::vector<TPartieEintrag> index;
    if (text)
        if (auto gelesen = LiesIndex(
                std::string_view(text->constData(), static_cast<std::size_t>(text->size()))))
            index = std::move(*gelesen);
    std::sort(index.begin(), index.end(), Neuer);
    // An empty folder without an index is left without one.
    bool geaendert = !text.has_value() ? !dateien.empty() : false;
    std::size_t i = 0;
    // Both lists run from the highest number down and are merged in one pass. With games 9, 7, 5
    // and entries 9, 8, 5, entry 9 is kept, 8 is dropped, 7 is read from its file and 5 is kept. A
    // game that cannot be read gets no entry, but its file stays.
    for (std::uint32_t n : dateien) {
        while (i < index.size() && index[i].Nummer > n) {
            ++i;  // an entry whose game is gone
            geaendert = true;
        }
        if (i < index.size() && index[i].Nummer == n) {
            eintraege.push_back(std::move(index[i++]));
        } else if (auto e = EintragAusDatei(n)) {
            eintraege.push_back(std::move(*e));
            geaendert = true;
        }
    }
    // Entries left over are numbered below the last game found, so their games are gone too.
    geaendert = geaendert || i < index.size();
    if (geaendert) SchreibeIndex(eintraege);
}

// Takes the list as a parameter so that Fuege and Loesche can write a new one before eintraege
// changes.
bool TPartienArchiv::SchreibeIndex(const std::vector<TPartieEintrag>& liste) const {
    std::string text(IndexKopf);
    text.reserve(liste.size() * 64 + 32);
    for (const TPartieEintrag& e : liste) text += IndexZeile(e) + '\n';
    char summe[16];
    // The sum covers the heading and all entry lines, but not its own line; 32 bits need at most 8
    // hex digits.
    const auto [ende, fehler] = std::to_chars(summe, summe + sizeof summe, Fnv1a(text), 16);
    text += std::string(SummenMarke) + std::string(summe, ende) + '\n';
    return SchreibeDateiSicher(ordner + QStringLiteral("/index"),
                               QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

const std::vector<TPartieEintrag>& TPartienArchiv::Liste() {
    if (!geladen) Lade();
    return eintraege;
}

void TPartienArchiv::Entferne(std::uint32_t nummer) const {
    QFile::remove(Pfad(nummer, "partie"));
    QFile::remove(Pfad(nummer, "analyse"));
}

std::optional<std::uint32_t> TPartienArchiv::Fuege(const TPartie& partie,
                                                   const QByteArray& analyse) {
    if (!geladen) Lade();
    if (!QDir().mkpath(ordner)) return std::nullopt;
    // The newest entry comes first and has the highest number. After the newest game is deleted,
    // its number is given out again.
    std::uint32_t nummer = eintraege.empty() ? 1 : eintraege.front().Nummer + 1;
    while (QFile::exists(Pfad(nummer, "partie"))) ++nummer;  // a game the index could not take
    const std::string text = SchreibePartie(partie);
    if (!SchreibeDateiSicher(Pfad(nummer, "partie"),
                             QByteArray(text.data(), static_cast<qsizetype>(text.size()))))
        return std::nullopt;
    if (!analyse.isEmpty() && !SchreibeDateiSicher(Pfad(nummer, "analyse"), analyse)) {
        Entferne(nummer);
        return std::nullopt;
    }
    std::vector<TPartieEintrag> neu;
    neu.reserve(eintraege.size() + 1);
    neu.push_back(EintragVon(nummer, partie, !analyse.isEmpty()));
    // The game as the text keeps it: a finished game's result from its course.
    neu.front().Ergebnis = partie.Beendet && !partie.Zuege.empty()
                               ? (partie.Zuege.back().Spieler == 1 ? "1-0" : "0-1")
                               : partie.Kopf.Ergebnis;
    // Leaves one place for the new game: with a bound of 3 and 9, 8, 7 kept, game 10 gives 10, 9,
    // 8.
    neu.insert(neu.end(), eintraege.begin(),
               eintraege.begin() +
                   static_cast<std::ptrdiff_t>(std::min(eintraege.size(), hoechstens - 1)));
    if (!SchreibeIndex(neu)) {
        Entferne(nummer);
        return std::nullopt;
    }
    // Old games go only once the index no longer names them. In the example neu has 3 entries, so
    // the loop starts at index 2 of the old list and removes game 7; eintraege must therefore
    // still be the old list here.
    for (std::size_t i = neu.size() - 1; i < eintraege.size(); ++i) Entferne(eintraege[i].Nummer);
    eintraege = std::move(neu);
    return nummer;
}

std::optional<TGespeichertePartie> TPartienArchiv::Lies(std::uint32_t nummer) const {
    const auto text = LiesRegulaereDatei(Pfad(nummer, "partie"), HoechstensPartieBytes);
    if (!text) return std::nullopt;
    TPartienLesung l = LiesPartien(
        std::string_view(text->constData(), static_cast<std::size_t>(text->size())), Deutsch());
    // A game file must hold exactly one game.
    if (!l.Gelesen() || l.Partien.size() != 1) return std::nullopt;
    TGespeichertePartie g{std::move(l.Partien.front()), {}};
    // A missing or unreadable analysis leaves the field empty and does not cost the game.
    if (auto analyse = LiesRegulaereDatei(Pfad(nummer, "analyse"), HoechstensPartieBytes))
        g.Analyse = std::move(*analyse);
    return g;
}

bool TPartienArchiv::Loesche(std::uint32_t nummer) {
    if (!geladen) Lade();
    std::vector<TPartieEintrag> neu = eintraege;
    std::erase_if(neu, [nummer](const TPartieEintrag& e) { return e.Nummer == nummer; });
    // An unknown number counts as already forgotten, and nothing is written.
    if (neu.size() == eintraege.size()) return true;
    // The index goes first, so that a failure here leaves the game's files in place.
    if (!SchreibeIndex(neu)) return false;
    Entferne(nummer);
    eintraege = std::move(neu);
    return true;
}

}  // namespace lindenhof
