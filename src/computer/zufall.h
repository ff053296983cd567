// The computer's source of random numbers: integers 0..999, used only to break ties
// between equally rated candidates.
#pragma once

#include <cstdint>
#include <random>

namespace lindenhof {

class Zufall {
public:
    virtual ~Zufall() = default;
    virtual int Ziehe() = 0;  // uniform in 0..999
};

// The program's generator, seeded once at start-up.
class StdZufall : public Zufall {
public:
    explicit StdZufall(std::uint32_t saat) : gen(saat) {}
    int Ziehe() override { return verteilung(gen); }

private:
    std::mt19937 gen;
    std::uniform_int_distribution<int> verteilung{0, 999};
};

// The time of day in milliseconds, the seed the program starts its generator with.
std::uint32_t TageszeitMillisekunden();

}  // namespace lindenhof
