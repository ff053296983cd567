// The texts a player reads are written in German in the code, as the source of every
// translation. The rooms without Qt mark them for Qt's translation tools with
// LH_TEXT (where a text is only stored, as in a table) or name them in a call of
// Uebersetzt (where a text is shown); the window side gives an Uebersetzer that looks
// them up in the chosen language. German needs no lookup: the source is the text.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a stored text for the translation tools and leaves it as it is; the text is
// looked up later, with the same context, by Uebersetzt.
#define LH_TEXT(kontext, text) text

namespace lindenhof {

class Uebersetzer {
public:
    virtual ~Uebersetzer() = default;

    // The text in the chosen language; the German source itself when there is none.
    // The context groups the texts for the translators (a room or a class).
    virtual std::string Uebersetzt(const char* kontext, const char* quelle) const {
        (void)kontext;
        return quelle;
    }
};

// The German texts as they are: for tests, tools and the rules' silent windows.
inline const Uebersetzer& Deutsch() {
    static const Uebersetzer deutsch;
    return deutsch;
}

// The text with %1, %2, … %9 replaced by the values in their order, so a translation
// may put them where its language wants them. A % before anything else stays.
inline std::string Einsetzen(std::string_view vorlage,
                             std::initializer_list<std::string_view> werte) {
    std::string text;
    for (std::size_t i = 0; i < vorlage.size(); ++i) {
        const char c = vorlage[i];
        if (c == '%' && i + 1 < vorlage.size() && vorlage[i + 1] >= '1' && vorlage[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(vorlage[i + 1] - '1');
            if (n < werte.size()) {
                text += *(werte.begin() + n);
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

// The decimal separator of the chosen language, as its translators set it.
inline std::string Dezimalzeichen(const Uebersetzer& u) {
    //: The decimal separator of this language: "," in German, "." in English.
    return u.Uebersetzt("Zahlen", ",");
}

}  // namespace lindenhof
