// The sound server's side of the program's sounds: a connection to PulseAudio (or to
// PipeWire through its PulseAudio interface) and one playback stream, which the
// server's own thread fills from a TKlangStrom whenever the server asks for data. The
// window's thread only adds sounds to the mix, so a busy window cannot starve the
// stream, and the stream's small buffer lets a sound start within a few hundredths of
// a second of its request.
#pragma once

#include <QObject>
#include <cstdint>

#include "shell/klang_strom.h"

struct pa_context;
struct pa_sample_spec;
struct pa_stream;
struct pa_threaded_mainloop;

namespace lindenhof {

class TKlangPuls : public QObject {
    Q_OBJECT
public:
    explicit TKlangPuls(QObject* parent = nullptr);
    ~TKlangPuls() override;

    // Connects to the server if not yet connected; false when there is none.
    bool Bereit();

    // The stream's format (the server's rate and channels, float samples); valid once
    // Bereit said yes.
    const TKlangFormat& Format() const { return format_; }

    // Adds the sound to the mix, opening the stream if it is closed. Needs Bereit.
    void Spiele(TKlangStrom::Werte werte);

    bool Offen() const { return strom_ != nullptr; }

    // Closes the stream; the connection stays for the next sound.
    void Schliesse();

private:
    bool Verbinde();
    bool OeffneStream(const pa_sample_spec& art);
    void Trenne();
    void Verklungen();
    static void Fuelle(pa_stream* s, std::size_t bytes, void* selbst);

    pa_threaded_mainloop* schleife_ = nullptr;
    pa_context* kontext_ = nullptr;
    pa_stream* stream_ = nullptr;
    TKlangStrom* strom_ = nullptr;
    TKlangFormat format_;
    std::uint64_t puffer_;  // the stream's buffer in microseconds
};

}  // namespace lindenhof
