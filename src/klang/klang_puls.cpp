#include "klang/klang_puls.h"

#include <QMetaObject>
#include <algorithm>
#include <cstdint>

#include "klang/klang_bibliothek.h"

namespace lindenhof {

namespace {

// The library's functions; only called once Verbinde has found the library.
const TPulsBibliothek& Pa() {
    return *PulsBibliothek();
}

// Silence each stream begins with. A stream that joins a running output is mixed into
// what the server has already rendered, and the first milliseconds can fall into that
// seam (up to 11 ms of a sound went missing on a PulseAudio null sink at 20 ms); with
// this lead it is silence that does.
constexpr qint64 VorlaufMikrosekunden = 30'000;

// Sounds started this soon after one another start together on one stream. Streams
// that join an output at the same moment can lose the start of all but one (the first
// 360 ms of the winner's sound, started with the last removal's, on a null sink that
// renders two seconds ahead; paplay loses it too).
constexpr pa_usec_t SammelMikrosekunden = 25'000;

void Wecke(pa_threaded_mainloop* schleife) {
    Pa().threaded_mainloop_signal(schleife, 0);
}

// Holds the lock of the server connection's thread for as long as it lives.
class TSperre {
public:
    explicit TSperre(pa_threaded_mainloop* zuSperren) : schleife(zuSperren) {
        Pa().threaded_mainloop_lock(schleife);
    }
    ~TSperre() { Pa().threaded_mainloop_unlock(schleife); }
    TSperre(const TSperre&) = delete;
    TSperre& operator=(const TSperre&) = delete;

private:
    pa_threaded_mainloop* schleife;
};

}  // namespace

TKlangPuls::TKlangPuls(QObject* parent) : QObject(parent) {}

TKlangPuls::~TKlangPuls() {
    Trenne();
}

// The connection and the server's sample rate and channel count, which the stream
// takes over so that the server need not convert.
bool TKlangPuls::Verbinde() {
    if (!PulsBibliothek()) return false;
    schleife = Pa().threaded_mainloop_new();
    if (!schleife) return false;
    pa_proplist* eigenschaften = Pa().proplist_new();
    Pa().proplist_sets(eigenschaften, PA_PROP_APPLICATION_NAME, "Lindenhof");
    Pa().proplist_sets(eigenschaften, PA_PROP_APPLICATION_ID, "de.lindenhof_spiel.Lindenhof");
    kontext = Pa().context_new_with_proplist(Pa().threaded_mainloop_get_api(schleife), "Lindenhof",
                                             eigenschaften);
    Pa().proplist_free(eigenschaften);
    if (!kontext || Pa().threaded_mainloop_start(schleife) < 0) {
        Trenne();
        return false;
    }
    pa_sample_spec art{PA_SAMPLE_FLOAT32NE, 44100, 2};
    bool verbunden = false;
    {
        TSperre sperre(schleife);
        Pa().context_set_state_callback(
            kontext, [](pa_context*, void* s) { Wecke(static_cast<pa_threaded_mainloop*>(s)); },
            schleife);
        if (Pa().context_connect(kontext, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
            pa_context_state_t zustand;
            while ((zustand = Pa().context_get_state(kontext)) != PA_CONTEXT_READY &&
                   PA_CONTEXT_IS_GOOD(zustand))
                Pa().threaded_mainloop_wait(schleife);
            verbunden = zustand == PA_CONTEXT_READY;
        }
        struct TAnfrage {
            pa_threaded_mainloop* schleife;
            pa_sample_spec* art;
            bool ausgabe = false;
        } anfrage{schleife, &art};
        pa_operation* o = verbunden
                              ? Pa().context_get_server_info(
                                    kontext,
                                    [](pa_context*, const pa_server_info* info, void* a) {
                                        auto* anfrage = static_cast<TAnfrage*>(a);
                                        // A server without an output names no default sink.
                                        anfrage->ausgabe = info && info->default_sink_name &&
                                                           *info->default_sink_name;
                                        if (info && Pa().sample_spec_valid(&info->sample_spec)) {
                                            anfrage->art->rate = info->sample_spec.rate;
                                            anfrage->art->channels = info->sample_spec.channels;
                                        }
                                        Wecke(anfrage->schleife);
                                    },
                                    &anfrage)
                              : nullptr;
        if (o) {
            while (Pa().operation_get_state(o) == PA_OPERATION_RUNNING)
                Pa().threaded_mainloop_wait(schleife);
            Pa().operation_unref(o);
        }
        verbunden = verbunden && anfrage.ausgabe;
    }
    if (!verbunden) {
        Trenne();
        return false;
    }
    format = {static_cast<int>(art.rate), art.channels, TKlangFormat::Float};
    return true;
}

void TKlangPuls::Trenne() {
    Schliesse();
    if (!schleife) return;
    if (kontext) {
        {
            TSperre sperre(schleife);
            Pa().context_set_state_callback(kontext, nullptr, nullptr);
            Pa().context_disconnect(kontext);
        }
    }
    Pa().threaded_mainloop_stop(schleife);
    if (kontext) Pa().context_unref(kontext);
    kontext = nullptr;
    Pa().threaded_mainloop_free(schleife);
    schleife = nullptr;
}

bool TKlangPuls::Bereit() {
    if (kontext) {
        bool verbunden;
        {
            TSperre sperre(schleife);
            verbunden = Pa().context_get_state(kontext) == PA_CONTEXT_READY;
        }
        if (verbunden) return true;
        Trenne();  // the server went away: try a new connection
    }
    return Verbinde();
}

void TKlangPuls::Spiele(TKlangStrom::Werte werte) {
    if (!kontext || !werte || werte->empty()) return;
    if (!stimmen.empty() && stimmen.back().stream) {
        TSperre sperre(schleife);
        TStimme& letzte = stimmen.back();
        if (!letzte.faellig) {
            letzte.quelle->Mische(std::move(werte));
            return;
        }
    }
    TStimme& stimme = stimmen.emplace_back();
    stimme.puls = this;
    stimme.nummer = ++gespielt;
    stimme.beginn = Pa().rtclock_now();
    stimme.quelle =
        std::make_unique<TKlangStrom>(format, 0, format.FramesFuer(VorlaufMikrosekunden));
    stimme.quelle->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    stimme.quelle->Mische(std::move(werte));
    if (!OeffneStream(stimme)) Beende(&stimme);
}

// The stream on the default output with the server's own buffer sizes, on its way to
// being connected. Not waited for: the server's thread fills the stream as soon as it
// is ready, and a stream that fails is closed by the state callback.
bool TKlangPuls::OeffneStream(TStimme& stimme) {
    //: A sound's name in the desktop's volume control, after the program's name.
    const QByteArray name = tr("Klang").toUtf8();
    TSperre sperre(schleife);
    const pa_sample_spec art{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(format.Rate),
                             static_cast<std::uint8_t>(format.Kanaele)};
    pa_proplist* eigenschaften = Pa().proplist_new();
    Pa().proplist_sets(eigenschaften, PA_PROP_MEDIA_ROLE, "game");
    stimme.stream =
        Pa().stream_new_with_proplist(kontext, name.constData(), &art, nullptr, eigenschaften);
    Pa().proplist_free(eigenschaften);
    if (!stimme.stream) return false;
    Pa().stream_set_state_callback(
        stimme.stream,
        [](pa_stream* s, void* st) {
            // A stream the server ends or loses is closed.
            if (!PA_STREAM_IS_GOOD(Pa().stream_get_state(s)))
                BeendeSpaeter(static_cast<TStimme*>(st));
        },
        &stimme);
    Pa().stream_set_write_callback(stimme.stream, &TKlangPuls::Fuelle, &stimme);
    // Every size the server's own choice. A stream that asks for less latency than the
    // output runs at is only heard once the output has played what it rendered before.
    pa_buffer_attr puffer;
    puffer.maxlength = puffer.tlength = puffer.prebuf = puffer.minreq = puffer.fragsize =
        static_cast<std::uint32_t>(-1);
    return Pa().stream_connect_playback(stimme.stream, nullptr, &puffer, PA_STREAM_NOFLAGS, nullptr,
                                        nullptr) >= 0;
}

// The stimme may be gone by the time the window's thread gets to it.
void TKlangPuls::BeendeSpaeter(TStimme* stimme) {
    TKlangPuls* k = stimme->puls;
    QMetaObject::invokeMethod(
        k,
        [k, stimme, nummer = stimme->nummer] {
            for (TStimme& s : k->stimmen)
                if (&s == stimme && s.nummer == nummer) return k->Beende(stimme);
        },
        Qt::QueuedConnection);
}

void TKlangPuls::Beende(TStimme* stimme) {
    if (stimme->stream) {
        TSperre sperre(schleife);
        Pa().stream_set_write_callback(stimme->stream, nullptr, nullptr);
        Pa().stream_set_state_callback(stimme->stream, nullptr, nullptr);
        if (stimme->wecker) Pa().threaded_mainloop_get_api(schleife)->time_free(stimme->wecker);
        if (stimme->leeren) {
            Pa().operation_cancel(stimme->leeren);
            Pa().operation_unref(stimme->leeren);
        }
        Pa().stream_disconnect(stimme->stream);
        Pa().stream_unref(stimme->stream);
    }
    stimmen.remove_if([stimme](const TStimme& s) { return &s == stimme; });
}

void TKlangPuls::Schliesse() {
    while (!stimmen.empty()) Beende(&stimmen.front());
}

// The server asks for data: from the server connection's thread with its lock held.
// The first request waits until the sounds that start together have joined.
void TKlangPuls::Fuelle(pa_stream* s, std::size_t bytes, void* selbst) {
    auto* stimme = static_cast<TStimme*>(selbst);
    if (stimme->faellig) return Schreibe(*stimme, bytes);
    if (stimme->wecker) return;
    stimme->wecker = Pa().context_rttime_new(
        Pa().stream_get_context(s), stimme->beginn + SammelMikrosekunden,
        [](pa_mainloop_api* api, pa_time_event* e, const struct timeval*, void* st) {
            auto* stimme = static_cast<TStimme*>(st);
            api->time_free(e);
            stimme->wecker = nullptr;
            stimme->faellig = true;
            const std::size_t frei = Pa().stream_writable_size(stimme->stream);
            if (frei != static_cast<std::size_t>(-1)) Schreibe(*stimme, frei);
        },
        stimme);
    if (!stimme->wecker) {
        stimme->faellig = true;
        Schreibe(*stimme, bytes);
    }
}

// The sounds as far as the server takes them. Once all of it is written the stream is
// drained, and closed when the server has played it to its last sample.
void TKlangPuls::Schreibe(TStimme& stimme, std::size_t bytes) {
    pa_stream* s = stimme.stream;
    TKlangStrom& quelle = *stimme.quelle;
    const auto frame = static_cast<std::size_t>(quelle.Format().BytesJeFrame());
    while (bytes >= frame && quelle.RestFrames() > 0) {
        void* ziel = nullptr;
        std::size_t n = std::min(bytes, std::size_t(quelle.RestFrames()) * frame);
        if (Pa().stream_begin_write(s, &ziel, &n) < 0 || !ziel) return;
        n -= n % frame;
        const qint64 gelesen = n ? quelle.read(static_cast<char*>(ziel), qint64(n)) : 0;
        if (gelesen <= 0) {
            Pa().stream_cancel_write(s);
            return;
        }
        Pa().stream_write(s, ziel, std::size_t(gelesen), nullptr, 0, PA_SEEK_RELATIVE);
        bytes -= std::min(bytes, std::size_t(gelesen));
    }
    if (quelle.RestFrames() > 0 || stimme.leeren) return;
    Pa().stream_set_write_callback(s, nullptr, nullptr);
    stimme.leeren = Pa().stream_drain(
        s, [](pa_stream*, int, void* st) { BeendeSpaeter(static_cast<TStimme*>(st)); }, &stimme);
    if (!stimme.leeren) BeendeSpaeter(&stimme);
}

}  // namespace lindenhof
