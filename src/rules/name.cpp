// Player names between UTF-8 (what the window shows) and Windows-1252 (what the
// tournament file holds).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "daten.h"

namespace lindenhof {
namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252; 0 where the code page has none.
constexpr std::array<char32_t, 32> Cp1252Oben{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Bytes outside 0x80..0x9F equal their code points, so only that block needs the table: 0x80 gives
// U+20AC, while 0x81 has no entry and gives '?'.
char32_t ZeichenAusCp1252(std::uint8_t b) {
    if (b >= 0x80 && b <= 0x9F) {
        char32_t c = Cp1252Oben[b - 0x80];
        return c != 0 ? c : U'?';
    }
    return b;
}

// The table is searched by value and the index gives the byte: U+0152 sits at index 12 and becomes
// 0x8C. What the code page lacks becomes '?', U+FFFD from a broken sequence included.
std::uint8_t ZeichenNachCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<std::uint8_t>(c);
    for (std::size_t i = 0; i < Cp1252Oben.size(); ++i)
        if (Cp1252Oben[i] == c && c != 0) return static_cast<std::uint8_t>(0x80 + i);
    return '?';
}

// Reads one code point; a broken sequence yields U+FFFD and skips one byte.
char32_t LiesUtf8(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    // Tested before the loop reads ahead, so a sequence cut off by the end of the text is not read
    // past it.
    if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < len; ++k) {
        const auto f = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        // Skipping only the lead byte lets the next one start afresh: C3 41 yields U+FFFD and then
        // 'A'.
        if ((f & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (f & 0x3F);
    }
    i += static_cast<std::size_t>(len);
    return c;
}

// Three bytes are enough, since ZeichenAusCp1252 yields nothing above U+2122; U+20AC is written as
// E2 82 AC.
void SchreibUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

// Each code point takes one byte of Zeichen, so a full array cuts the name between characters.
TName TName::AusUtf8(std::string_view utf8) {
    TName n;
    std::size_t i = 0;
    while (i < utf8.size() && n.Laenge < n.Zeichen.size())
        n.Zeichen[n.Laenge++] = ZeichenNachCp1252(LiesUtf8(utf8, i));
    return n;
}

std::string TName::Utf8() const {
    std::string out;
    // Keeps the loop inside Zeichen even if Laenge holds a larger number.
    const std::size_t len = Laenge <= Zeichen.size() ? Laenge : Zeichen.size();
    for (std::size_t i = 0; i < len; ++i) SchreibUtf8(out, ZeichenAusCp1252(Zeichen[i]));
    return out;
}

}  // namespace lindenhof
