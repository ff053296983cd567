#include "shell/klang_puls.h"

#include <pulse/pulseaudio.h>

#include <QMetaObject>
#include <algorithm>
#include <cstdint>

namespace lindenhof {

namespace {

// What the stream holds ahead of the loudspeaker, the server's own buffer included: a
// new sound is heard about this long after its request. The server asks for more in
// steps of AnforderungMikrosekunden, each answered from its own thread at once. On a
// machine so busy that the thread once came too late (the server played silence in
// between), the buffer doubles, up to GroessterPuffer, and halves again with each
// new stream.
constexpr pa_usec_t PufferMikrosekunden = 20'000;
constexpr pa_usec_t GroessterPuffer = 160'000;
constexpr pa_usec_t AnforderungMikrosekunden = 5'000;
// Silence after the last sound before the stream is closed.
constexpr int SchlussMillisekunden = 1000;
// Silence a new stream begins with. The server mixes a stream that joins a running
// output into what it has already rendered; without this the first milliseconds of a
// new stream's first sound went unheard on a PulseAudio null sink.
constexpr pa_usec_t VorlaufMikrosekunden = 8'000;

pa_buffer_attr PufferFuer(pa_usec_t puffer, const pa_sample_spec& art) {
    pa_buffer_attr a;
    a.maxlength = static_cast<std::uint32_t>(-1);
    a.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(puffer, &art));
    a.prebuf = static_cast<std::uint32_t>(-1);
    a.minreq = static_cast<std::uint32_t>(pa_usec_to_bytes(AnforderungMikrosekunden, &art));
    a.fragsize = static_cast<std::uint32_t>(-1);
    return a;
}

void Wecke(pa_threaded_mainloop* schleife) {
    pa_threaded_mainloop_signal(schleife, 0);
}

// Holds the lock of the server connection's thread for as long as it lives.
class TSperre {
public:
    explicit TSperre(pa_threaded_mainloop* schleife) : schleife_(schleife) {
        pa_threaded_mainloop_lock(schleife_);
    }
    ~TSperre() { pa_threaded_mainloop_unlock(schleife_); }
    TSperre(const TSperre&) = delete;
    TSperre& operator=(const TSperre&) = delete;

private:
    pa_threaded_mainloop* schleife_;
};

}  // namespace

TKlangPuls::TKlangPuls(QObject* parent) : QObject(parent), puffer_(PufferMikrosekunden) {}

TKlangPuls::~TKlangPuls() {
    Trenne();
}

// The connection and the server's sample rate and channel count, which the stream
// takes over so that the server need not convert.
bool TKlangPuls::Verbinde() {
    schleife_ = pa_threaded_mainloop_new();
    if (!schleife_) return false;
    pa_proplist* eigenschaften = pa_proplist_new();
    pa_proplist_sets(eigenschaften, PA_PROP_APPLICATION_NAME, "Lindenhof");
    pa_proplist_sets(eigenschaften, PA_PROP_APPLICATION_ID, "de.lindenhof_spiel.Lindenhof");
    kontext_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(schleife_), "Lindenhof",
                                            eigenschaften);
    pa_proplist_free(eigenschaften);
    if (!kontext_ || pa_threaded_mainloop_start(schleife_) < 0) {
        Trenne();
        return false;
    }
    pa_sample_spec art{PA_SAMPLE_FLOAT32NE, 44100, 2};
    bool verbunden = false;
    {
        TSperre sperre(schleife_);
        pa_context_set_state_callback(
            kontext_, [](pa_context*, void* s) { Wecke(static_cast<pa_threaded_mainloop*>(s)); },
            schleife_);
        if (pa_context_connect(kontext_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
            pa_context_state_t zustand;
            while ((zustand = pa_context_get_state(kontext_)) != PA_CONTEXT_READY &&
                   PA_CONTEXT_IS_GOOD(zustand))
                pa_threaded_mainloop_wait(schleife_);
            verbunden = zustand == PA_CONTEXT_READY;
        }
        struct TAnfrage {
            pa_threaded_mainloop* schleife;
            pa_sample_spec* art;
            bool ausgabe = false;
        } anfrage{schleife_, &art};
        pa_operation* o = verbunden
                              ? pa_context_get_server_info(
                                    kontext_,
                                    [](pa_context*, const pa_server_info* info, void* a) {
                                        auto* anfrage = static_cast<TAnfrage*>(a);
                                        // A server without an output names no default sink.
                                        anfrage->ausgabe = info && info->default_sink_name &&
                                                           *info->default_sink_name;
                                        if (info && pa_sample_spec_valid(&info->sample_spec)) {
                                            anfrage->art->rate = info->sample_spec.rate;
                                            anfrage->art->channels = info->sample_spec.channels;
                                        }
                                        Wecke(anfrage->schleife);
                                    },
                                    &anfrage)
                              : nullptr;
        if (o) {
            while (pa_operation_get_state(o) == PA_OPERATION_RUNNING)
                pa_threaded_mainloop_wait(schleife_);
            pa_operation_unref(o);
        }
        verbunden = verbunden && anfrage.ausgabe;
    }
    if (!verbunden) {
        Trenne();
        return false;
    }
    format_ = {static_cast<int>(art.rate), art.channels, TKlangFormat::Float};
    return true;
}

void TKlangPuls::Trenne() {
    Schliesse();
    if (!schleife_) return;
    if (kontext_) {
        {
            TSperre sperre(schleife_);
            pa_context_set_state_callback(kontext_, nullptr, nullptr);
            pa_context_disconnect(kontext_);
        }
    }
    pa_threaded_mainloop_stop(schleife_);
    if (kontext_) pa_context_unref(kontext_);
    kontext_ = nullptr;
    pa_threaded_mainloop_free(schleife_);
    schleife_ = nullptr;
}

bool TKlangPuls::Bereit() {
    if (kontext_) {
        bool verbunden;
        {
            TSperre sperre(schleife_);
            verbunden = pa_context_get_state(kontext_) == PA_CONTEXT_READY;
        }
        if (verbunden) return true;
        Trenne();  // the server went away: try a new connection
    }
    return Verbinde();
}

// A sound that finds the stream closed is mixed before the stream opens, so that it
// begins with the stream's first frame.
void TKlangPuls::Spiele(TKlangStrom::Werte werte) {
    if (!kontext_ || !werte || werte->empty()) return;
    if (strom_) {
        TSperre sperre(schleife_);
        strom_->Mische(std::move(werte));
        return;
    }
    // A buffer that grew on a busy machine shrinks again with each new stream.
    puffer_ = std::max<std::uint64_t>(PufferMikrosekunden, puffer_ / 2);
    strom_ = new TKlangStrom(format_, format_.FramesFuer(SchlussMillisekunden * 1000),
                             format_.FramesFuer(qint64(VorlaufMikrosekunden)), this);
    strom_->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    connect(strom_, &TKlangStrom::Verklungen, this, &TKlangPuls::Verklungen, Qt::QueuedConnection);
    strom_->Mische(std::move(werte));
    const pa_sample_spec art{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(format_.Rate),
                             static_cast<std::uint8_t>(format_.Kanaele)};
    if (!OeffneStream(art)) Schliesse();
}

// The stream on the default output, on its way to being connected.
bool TKlangPuls::OeffneStream(const pa_sample_spec& art) {
    TSperre sperre(schleife_);
    pa_proplist* eigenschaften = pa_proplist_new();
    pa_proplist_sets(eigenschaften, PA_PROP_MEDIA_ROLE, "game");
    stream_ = pa_stream_new_with_proplist(kontext_, "Klänge", &art, nullptr, eigenschaften);
    pa_proplist_free(eigenschaften);
    if (!stream_) return false;
    pa_stream_set_state_callback(
        stream_,
        [](pa_stream* s, void* selbst) {
            auto* k = static_cast<TKlangPuls*>(selbst);
            // A stream the server ends or loses is closed; the next sound opens a new one.
            if (!PA_STREAM_IS_GOOD(pa_stream_get_state(s)))
                QMetaObject::invokeMethod(
                    k,
                    [k, s] {
                        if (k->stream_ == s) k->Schliesse();
                    },
                    Qt::QueuedConnection);
        },
        this);
    pa_stream_set_write_callback(stream_, &TKlangPuls::Fuelle, this);
    pa_stream_set_underflow_callback(
        stream_,
        [](pa_stream* s, void* selbst) {
            auto* k = static_cast<TKlangPuls*>(selbst);
            if (k->puffer_ >= GroessterPuffer) return;
            k->puffer_ = std::min(2 * k->puffer_, GroessterPuffer);
            const pa_buffer_attr groesser = PufferFuer(k->puffer_, *pa_stream_get_sample_spec(s));
            if (pa_operation* o = pa_stream_set_buffer_attr(s, &groesser, nullptr, nullptr))
                pa_operation_unref(o);
        },
        this);
    const pa_buffer_attr puffer = PufferFuer(puffer_, art);
    // Not waited for: the server's thread fills the stream as soon as it is ready,
    // and a stream that fails is closed by the state callback.
    return pa_stream_connect_playback(stream_, nullptr, &puffer, PA_STREAM_ADJUST_LATENCY, nullptr,
                                      nullptr) >= 0;
}

void TKlangPuls::Schliesse() {
    if (stream_) {
        TSperre sperre(schleife_);
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_set_underflow_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }
    delete strom_;  // no callback reaches it any more
    strom_ = nullptr;
}

// Said by the stream from the server's thread; acted on here, unless a new sound has
// started in between.
void TKlangPuls::Verklungen() {
    if (!strom_) return;
    bool still;
    {
        TSperre sperre(schleife_);
        still = !strom_->Klingt() &&
                strom_->StilleFrames() >= format_.FramesFuer(SchlussMillisekunden * 1000);
    }
    if (still) Schliesse();
}

// The server asks for data: the mix, from the server connection's thread with its lock held.
void TKlangPuls::Fuelle(pa_stream* s, std::size_t bytes, void* selbst) {
    auto* k = static_cast<TKlangPuls*>(selbst);
    const auto frame = static_cast<std::size_t>(k->format_.BytesJeFrame());
    while (bytes >= frame && k->strom_) {
        void* ziel = nullptr;
        std::size_t n = bytes;
        if (pa_stream_begin_write(s, &ziel, &n) < 0 || !ziel) return;
        n -= n % frame;
        const qint64 gelesen = n ? k->strom_->read(static_cast<char*>(ziel), qint64(n)) : 0;
        if (gelesen <= 0) {
            pa_stream_cancel_write(s);
            return;
        }
        pa_stream_write(s, ziel, std::size_t(gelesen), nullptr, 0, PA_SEEK_RELATIVE);
        bytes -= std::min(bytes, std::size_t(gelesen));
    }
}

}  // namespace lindenhof
