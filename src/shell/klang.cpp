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

// Every sound gets an effect of its own that frees itself when it has finished: an
// effect played again while or soon after it sounded drops or delays the repetition.
void TKlang::Spiele(const QString& datei) {
    const QString pfad = FindeDatei(datei);
    if (pfad.isEmpty()) return;
    auto* effekt = new QSoundEffect(this);
    connect(effekt, &QSoundEffect::statusChanged, effekt, [effekt] {
        if (effekt->status() == QSoundEffect::Ready) effekt->play();
        if (effekt->status() == QSoundEffect::Error) effekt->deleteLater();
    });
    connect(effekt, &QSoundEffect::playingChanged, effekt, [effekt] {
        if (!effekt->isPlaying()) effekt->deleteLater();
    });
    effekt->setSource(QUrl::fromLocalFile(pfad));
}

}  // namespace lindenhof
