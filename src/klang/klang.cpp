#include "klang/klang.h"

#include <QFile>

#include "ablage/pfade.h"
#include "klang/klang_puls.h"
#include "klang/klang_welle.h"

namespace lindenhof {

TKlang::TKlang(QObject* parent) : QObject(parent), ausgabe(std::make_unique<TKlangPuls>()) {}

TKlang::~TKlang() = default;

bool TKlang::Verbinde() {
    return ausgabe->Bereit();
}

bool TKlang::StromOffen() const {
    return ausgabe->Offen();
}

void TKlang::Spiele(const QString& datei) {
    const QString pfad = FindeDatei(datei);
    if (pfad.isEmpty() || !ausgabe->Bereit()) return;
    if (ausgabe->Format() != format) {
        geladen.clear();
        format = ausgabe->Format();
    }
    ausgabe->Spiele(Lade(pfad));
}

TKlang::Werte TKlang::Lade(const QString& pfad) {
    const auto gefunden = geladen.constFind(pfad);
    if (gefunden != geladen.cend()) return *gefunden;
    Werte werte;
    // Only the start of a file far larger than any sound the game plays is read: the
    // reader keeps the frames there are, and memory stays bounded whatever lies in the
    // folder.
    constexpr qint64 HoechstensBytes = 64 << 20;
    QFile datei(pfad);
    if (datei.open(QIODevice::ReadOnly)) {
        if (const auto klang = LiesWelle(datei.read(HoechstensBytes)))
            werte = std::make_shared<const std::vector<float>>(
                Wandle(*klang, format.Rate, format.Kanaele).Werte);
    }
    geladen.insert(pfad, werte);
    return werte;
}

}  // namespace lindenhof
