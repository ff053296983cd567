// The sample layout of the sound output: rate, channels and the kind of sample the
// output takes. The mixer writes its sum in this layout.
#pragma once

#include <cstdint>

namespace lindenhof {

struct TKlangFormat {
    enum Art { UInt8, Int16, Int32, Float };

    int Rate = 0;
    int Kanaele = 0;
    Art Probe = Float;

    int BytesJeFrame() const {
        const int breite = Probe == UInt8 ? 1 : Probe == Int16 ? 2 : 4;
        return breite * Kanaele;
    }
    // The whole frames that play in the given time.
    std::int64_t FramesFuer(std::int64_t mikrosekunden) const {
        return mikrosekunden * Rate / 1'000'000;
    }
    bool operator==(const TKlangFormat&) const = default;
};

}  // namespace lindenhof
