#include "shell/klang.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "shell/pfade.h"

namespace lindenhof {

TKlang::TKlang(QObject* parent) : QObject(parent) {}

bool TKlang::HatAudioAusgabe() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

void TKlang::Spiele(const QString& datei) {
    const QString pfad = FindeDatei(datei);
    if (pfad.isEmpty()) return;
    QSoundEffect* effekt = Effekt(pfad);
    // A file that failed to load stays silent; a loading one plays once it is ready.
    if (effekt->status() == QSoundEffect::Error) return;
    effekt->play();
}

// One effect per file, kept so that a sound repeated quickly needs no new loading.
QSoundEffect* TKlang::Effekt(const QString& pfad) {
    auto it = effekte.find(pfad);
    if (it != effekte.end()) return it->second;
    auto* effekt = new QSoundEffect(this);
    effekt->setSource(QUrl::fromLocalFile(pfad));
    effekte.emplace(pfad, effekt);
    return effekt;
}

}  // namespace lindenhof
