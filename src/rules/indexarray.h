// A fixed-size array indexed from First to Last, like the game's 1-based tables
// (mills 1..24, players 1..2). Every index is checked: an index outside the range
// stops the program at once instead of touching a neighbouring field.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace lindenhof {

[[noreturn]] inline void IndexFehler(long index, long first, long last) {
    std::fprintf(stderr, "lindenhof: index %ld outside %ld..%ld\n", index, first, last);
    std::abort();
}

template <typename T, int First, int Last>
struct IndexArray {
    static_assert(First <= Last);
    static constexpr std::size_t Size = static_cast<std::size_t>(Last - First + 1);

    std::array<T, Size> Werte{};

    constexpr T& operator[](long i) {
        if (i < First || i > Last) IndexFehler(i, First, Last);
        return Werte[static_cast<std::size_t>(i - First)];
    }
    constexpr const T& operator[](long i) const {
        if (i < First || i > Last) IndexFehler(i, First, Last);
        return Werte[static_cast<std::size_t>(i - First)];
    }
    constexpr void fill(const T& v) { Werte.fill(v); }
    constexpr auto begin() { return Werte.begin(); }
    constexpr auto end() { return Werte.end(); }
    constexpr auto begin() const { return Werte.begin(); }
    constexpr auto end() const { return Werte.end(); }
    friend constexpr bool operator==(const IndexArray&, const IndexArray&) = default;
};

}  // namespace lindenhof
