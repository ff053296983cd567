/*
 * Finds a sound file, decodes it into samples in the output's format and hands them over for
 * playing, keeping them by path for the next time.
 */
#include "shell/klang.h"

#include <QFile>

#include "shell/klang_puls.h"
#include "shell/klang_welle.h"
#include "shell/pfade.h"

namespace lindenhof {

TKlang::TKlang(QObject* parent) : QObject(parent), ausgabe_(std::make_unique<TKlangPuls>()) {}

TKlang::~TKlang() = default;

bool TKlang::Verbinde() {
    return ausgabe_->Bereit();
}

bool TKlang::StromOffen() const {
    return ausgabe_->Offen();
}

void TKlang::Spiele(const QString& datei) {
    const QString pfad = FindeDatei(datei);
    if (pfad.isEmpty() || !ausgabe_->Bereit()) return;
    // Bereit may have reconnected at another rate; samples kept for 44100 Hz would play too fast
    // at 48000 Hz, so they go before Lade looks them up.
    if (ausgabe_->Format() != format_) {
        geladen_.clear();
        format_ = ausgabe_->Format();
    }
    ausgabe_->Spiele(Lade(pfad));
}

TKlang::Werte TKlang::Lade(const QString& pfad) {
    const auto gefunden = geladen_.constFind(pfad);
    if (gefunden != geladen_.cend()) return *gefunden;
    Werte werte;
    QFile datei(pfad);
    if (datei.open(QIODevice::ReadOnly)) {
        if (const auto klang = LiesWelle(datei.readAll()))
            werte = std::make_shared<const std::vector<float>>(
                Wandle(*klang, format_.Rate, format_.Kanaele).Werte);
    }
    // A failed read is kept too, as a null pointer the output ignores, so the file is not tried
    // again until the format changes.
    geladen_.insert(pfad, werte);
    return werte;
}

}  // namespace lindenhof
