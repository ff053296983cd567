// Fuzzing the wave reader: any bytes give a sound in range or nothing. A sound has a
// rate and channel count the reader accepts, at most HoechstensSekunden of it, never
// more samples than the file has bytes (a chunk claiming gigabytes gets none), and
// every value within full scale; converted to the outputs' layouts it stays so.
#include <QByteArray>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "klang/klang_welle.h"

namespace {

[[noreturn]] void Fehler(const char* was) {
    std::fprintf(stderr, "Welle gelesen, aber %s\n", was);
    std::abort();
}

void PruefeWerte(const lindenhof::TKlangDaten& k) {
    if (k.Kanaele < 1 || k.Kanaele > 8) Fehler("Kanaele ausserhalb 1..8");
    if (k.Werte.size() % static_cast<std::size_t>(k.Kanaele) != 0) Fehler("ein halber Frame");
    for (float w : k.Werte)
        if (!std::isfinite(w) || w < -1.0f || w > 1.0f)
            Fehler("ein Wert jenseits des Vollausschlags");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace lindenhof;
    const QByteArray datei = QByteArray::fromRawData(reinterpret_cast<const char*>(daten),
                                                     static_cast<qsizetype>(groesse));
    const auto klang = LiesWelle(datei);
    if (!klang) return 0;
    PruefeWerte(*klang);
    if (klang->Rate < 1000 || klang->Rate > 384000) Fehler("eine Rate ausserhalb 1000..384000");
    if (klang->Werte.size() > groesse) Fehler("mehr Werte als Bytes");
    if (klang->Frames() > qsizetype{klang->Rate} * HoechstensSekunden) Fehler("zu lang");
    // Layouts a sound server offers: up, down, to one channel and to many.
    struct Ausgabe {
        int Rate, Kanaele;
    };
    for (const Ausgabe a : {Ausgabe{48000, 2}, Ausgabe{22050, 1}, Ausgabe{8000, 6}}) {
        const TKlangDaten aus = Wandle(*klang, a.Rate, a.Kanaele);
        if (aus.Rate != a.Rate || aus.Kanaele != a.Kanaele) Fehler("Wandle ohne das Format");
        PruefeWerte(aus);
        const double sekunden = double(klang->Frames()) / klang->Rate;
        if (aus.Frames() > std::llround(sekunden * a.Rate) + 1) Fehler("Wandle verlaengert");
    }
    return 0;
}
