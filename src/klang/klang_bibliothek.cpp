/*
 * Opens the library at run time and fills the function table all or nothing: one missing symbol
 * means no table.
 */
#include "klang/klang_bibliothek.h"

#include <dlfcn.h>

#include <optional>

namespace lindenhof {
namespace {

std::optional<TPulsBibliothek> Oeffne() {
    void* bibliothek = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!bibliothek) return std::nullopt;
    TPulsBibliothek pa;
    bool vollstaendig = true;
// For stream_write this looks up pa_stream_write; one null result keeps vollstaendig false.
#define LINDENHOF_PULS_SUCHE(name)                                                 \
    pa.name = reinterpret_cast<decltype(pa.name)>(dlsym(bibliothek, "pa_" #name)); \
    vollstaendig = vollstaendig && pa.name;
    LINDENHOF_PULS_FUNKTIONEN(LINDENHOF_PULS_SUCHE)
#undef LINDENHOF_PULS_SUCHE
    if (!vollstaendig) {
        dlclose(bibliothek);
        return std::nullopt;
    }
    // The handle stays open, as the pointers are valid only while the library is loaded.
    return pa;
}

}  // namespace

const TPulsBibliothek* PulsBibliothek() {
    // Once per process, like the library itself: opened again it would be the same.
    static const std::optional<TPulsBibliothek> pa = Oeffne();
    return pa ? &*pa : nullptr;
}

}  // namespace lindenhof
