#include "shell/klang.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>

#include "shell/klang_strom.h"
#include "shell/klang_welle.h"
#include "shell/pfade.h"

namespace lindenhof {

namespace {

// The output's own buffer: short, so that a sound starts soon after its event and the
// second of silence before closing is far longer than what the output still holds.
constexpr qint64 PufferMikrosekunden = 100'000;
// Silence after the last sound before the stream is closed.
constexpr int SchlussMillisekunden = 1000;
// Silence a new stream begins with. A stream that joins a running output is mixed into
// what the server has already rendered, and what is already on its way out misses the
// stream's first samples: without this lead the first 15 to 20 ms of a new stream went
// unheard on a PulseAudio null sink.
constexpr int VorlaufMillisekunden = 50;

// The device's preferred format, or signed 16-bit stereo at 44.1 kHz where it names
// none that the mixer can write.
QAudioFormat AusgabeFormat(const QAudioDevice& geraet) {
    QAudioFormat f = geraet.preferredFormat();
    const auto art = f.sampleFormat();
    const bool brauchbar = f.sampleRate() > 0 && f.channelCount() > 0 &&
                           (art == QAudioFormat::UInt8 || art == QAudioFormat::Int16 ||
                            art == QAudioFormat::Int32 || art == QAudioFormat::Float);
    if (brauchbar) return f;
    QAudioFormat ersatz;
    ersatz.setSampleRate(44100);
    ersatz.setChannelCount(2);
    ersatz.setSampleFormat(QAudioFormat::Int16);
    return ersatz;
}

}  // namespace

TKlang::TKlang(QObject* parent) : QObject(parent) {}

TKlang::~TKlang() {
    Schliesse();
}

bool TKlang::HatAudioAusgabe() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

void TKlang::Spiele(const QString& datei) {
    const QString pfad = FindeDatei(datei);
    if (pfad.isEmpty()) return;
    if (!ausgabe_ && !Oeffne()) return;
    strom_->Mische(Lade(pfad));
    // A file that turned out unreadable leaves a stream without sound: it closes on its own.
}

// A stream on the default output, running in silence until the first sound joins it.
bool TKlang::Oeffne() {
    const QAudioDevice geraet = QMediaDevices::defaultAudioOutput();
    if (geraet.isNull()) return false;
    const QAudioFormat format = AusgabeFormat(geraet);
    if (format != format_) {
        geladen_.clear();
        format_ = format;
    }
    ausgabe_ = new QAudioSink(geraet, format_, this);
    ausgabe_->setBufferSize(static_cast<qsizetype>(format_.bytesForDuration(PufferMikrosekunden)));
    strom_ = new TKlangStrom(format_, format_.framesForDuration(SchlussMillisekunden * 1000),
                             format_.framesForDuration(VorlaufMillisekunden * 1000), ausgabe_);
    connect(strom_, &TKlangStrom::Verklungen, this, &TKlang::Verklungen, Qt::QueuedConnection);
    connect(ausgabe_, &QAudioSink::stateChanged, this, [this](QAudio::State zustand) {
        if (zustand == QAudio::StoppedState && ausgabe_ && ausgabe_->error() != QAudio::NoError)
            QMetaObject::invokeMethod(this, &TKlang::Schliesse, Qt::QueuedConnection);
    });
    strom_->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    ausgabe_->start(strom_);
    if (ausgabe_->error() != QAudio::NoError) {
        Schliesse();
        return false;
    }
    return true;
}

void TKlang::Schliesse() {
    if (!ausgabe_) return;
    ausgabe_->disconnect(this);
    ausgabe_->stop();
    ausgabe_->deleteLater();  // the stream goes with it
    ausgabe_ = nullptr;
    strom_ = nullptr;
}

// Said by the stream from inside the output's read; acted on afterwards, unless a new
// sound has started in between.
void TKlang::Verklungen() {
    if (strom_ && !strom_->Klingt() &&
        strom_->StilleFrames() >= format_.framesForDuration(SchlussMillisekunden * 1000))
        Schliesse();
}

TKlang::Werte TKlang::Lade(const QString& pfad) {
    const auto gefunden = geladen_.constFind(pfad);
    if (gefunden != geladen_.cend()) return *gefunden;
    Werte werte;
    QFile datei(pfad);
    if (datei.open(QIODevice::ReadOnly)) {
        if (const auto klang = LiesWelle(datei.readAll()))
            werte = std::make_shared<const std::vector<float>>(
                Wandle(*klang, format_.sampleRate(), format_.channelCount()).Werte);
    }
    geladen_.insert(pfad, werte);
    return werte;
}

}  // namespace lindenhof
