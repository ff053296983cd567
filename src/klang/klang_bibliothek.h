// The sound server's client library, opened when the first sound needs it rather than
// linked to the program: linked, it and the libraries it pulls in (about a dozen, for
// sound files the program never reads through it) are loaded before main() and
// lengthen every start. The headers still come from libpulse-dev; only the functions
// the sound path calls are looked up.
#pragma once

#include <pulse/pulseaudio.h>

namespace lindenhof {

// clang-format off
#define LINDENHOF_PULS_FUNKTIONEN(F)                                                       \
    F(threaded_mainloop_new) F(threaded_mainloop_free) F(threaded_mainloop_start)           \
    F(threaded_mainloop_stop) F(threaded_mainloop_lock) F(threaded_mainloop_unlock)         \
    F(threaded_mainloop_wait) F(threaded_mainloop_signal) F(threaded_mainloop_get_api)      \
    F(proplist_new) F(proplist_sets) F(proplist_free) F(context_new_with_proplist)           \
    F(context_set_state_callback) F(context_connect) F(context_disconnect)                   \
    F(context_get_state) F(context_get_server_info) F(context_unref) F(context_rttime_new)  \
    F(operation_get_state) F(operation_cancel) F(operation_unref) F(sample_spec_valid)       \
    F(rtclock_now) F(stream_new_with_proplist) F(stream_set_state_callback)                  \
    F(stream_set_write_callback) F(stream_get_state) F(stream_get_context)                   \
    F(stream_connect_playback) F(stream_disconnect) F(stream_unref) F(stream_writable_size)  \
    F(stream_begin_write) F(stream_cancel_write) F(stream_write) F(stream_drain)
// clang-format on

// The library's functions, each under its name without the "pa_".
struct TPulsBibliothek {
#define LINDENHOF_PULS_ZEIGER(name) decltype(&::pa_##name) name = nullptr;
    LINDENHOF_PULS_FUNKTIONEN(LINDENHOF_PULS_ZEIGER)
#undef LINDENHOF_PULS_ZEIGER
};

// The library, opened at the first call and kept to the program's end (its threads
// and callbacks may run as long as the program does); null when it or one of its
// functions is missing, so that the program is then without sound. The first call
// comes from the window's thread.
const TPulsBibliothek* PulsBibliothek();

}  // namespace lindenhof
