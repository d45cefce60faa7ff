#pragma once
// Random: the seeded random source of a run (headless runs are repeatable with a fixed seed).
//
//   range(int lo, int hi)      lo inclusive, hi exclusive (hi <= lo gives lo)
//   range(float lo, float hi)  both ends inclusive
//   value()                    a float in [0, 1]
//   perlinNoise(x, y)          smooth 2D noise in 0..1

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint32_t seed = 1) : gen_(seed) {}
    void seed(uint32_t s) { gen_.seed(s); }
    int range(int lo, int hi);
    float range(float lo, float hi);
    float value() { return range(0.f, 1.f); }
    static float perlinNoise(float x, float y);

private:
    std::mt19937 gen_;
};

} // namespace engine
