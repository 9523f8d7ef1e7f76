#pragma once
// The game's one source of chance: uniform draws in [0, 1) with 24-bit
// resolution. The price list and the casino reseed it from the clock.

#include <cstdint>
#include <random>

namespace delovar {

class Random {
public:
    virtual ~Random() = default;
    virtual double uniform() = 0;  // in [0, 1), a multiple of 2^-24
    virtual void reseedFromClock() = 0;
};

// U × n rounded to the nearest whole number, halves to even: 0 and n come
// half as often as the values between them.
int drawScaled(Random& random, int n);

// A Mersenne twister cut to 24 bits.
class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint32_t seed = 1) : engine_(seed) {}
    double uniform() override;
    void reseedFromClock() override;
    void seed(std::uint32_t seed) { engine_.seed(seed); }

private:
    std::mt19937 engine_;
};

}  // namespace delovar
