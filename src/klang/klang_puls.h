// The sound server's side of the program's sounds: a connection to PulseAudio (or to
// PipeWire through its PulseAudio interface) and one short playback stream for each
// sound, as a sound player started for it would open (sounds started together share
// one). The stream takes the whole sound at once, is drained and only then closed, and
// the server mixes streams that overlap. So each sound starts when the server starts
// any new stream and plays whole, however far ahead of the loudspeaker the output
// renders; the idle program holds no stream.
#pragma once

#include <QObject>
#include <cstdint>
#include <list>
#include <memory>

#include "klang/klang_strom.h"

struct pa_context;
struct pa_operation;
struct pa_stream;
struct pa_time_event;
struct pa_threaded_mainloop;

namespace lindenhof {

class TKlangPuls : public QObject {
    Q_OBJECT
public:
    explicit TKlangPuls(QObject* parent = nullptr);
    ~TKlangPuls() override;

    // Connects to the server if not yet connected; false when there is none.
    bool Bereit();

    // The streams' format (the server's rate and channels, float samples); valid once
    // Bereit said yes.
    const TKlangFormat& Format() const { return format; }

    // Starts the sound on a stream of its own. Needs Bereit.
    void Spiele(TKlangStrom::Werte werte);

    // Whether a sound's stream is still open (being filled, playing or draining).
    bool Offen() const { return !stimmen.empty(); }

    // Closes every stream at once; the connection stays for the next sound.
    void Schliesse();

private:
    // One sound and its stream. Callbacks of the server's thread see it until Beende.
    struct TStimme {
        TKlangPuls* puls = nullptr;
        std::uint64_t nummer = 0;  // tells a later stimme at the same address apart
        pa_stream* stream = nullptr;
        std::unique_ptr<TKlangStrom> quelle;
        std::uint64_t beginn = 0;         // when it was started, in the server clock's microseconds
        bool faellig = false;             // its sounds are being written: no other joins them
        pa_time_event* wecker = nullptr;  // writes them once the sounds that start together are in
        pa_operation* leeren = nullptr;   // the drain, once everything is written
    };

    bool Verbinde();
    void Trenne();
    bool OeffneStream(TStimme& stimme);
    // Closes the stimme's stream and forgets it; from the window's thread only.
    void Beende(TStimme* stimme);
    // Beende, later on the window's thread; safe from the server's thread.
    static void BeendeSpaeter(TStimme* stimme);
    static void Fuelle(pa_stream* s, std::size_t bytes, void* stimme);
    static void Schreibe(TStimme& stimme, std::size_t bytes);

    pa_threaded_mainloop* schleife = nullptr;
    pa_context* kontext = nullptr;
    TKlangFormat format;
    std::list<TStimme> stimmen;  // stable addresses for the callbacks
    std::uint64_t gespielt = 0;
};

}  // namespace lindenhof
