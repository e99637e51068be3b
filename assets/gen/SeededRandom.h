#pragma once
// A small random source of its own (SplitMix64), so the pictures made in
// code come out the same on every machine and never disturb the game's
// random numbers.
#include <cstdint>

namespace assets {

class SeededRandom {
  public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    float value() { return static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24); }
    float range(float lo, float hi) { return lo + (hi - lo) * value(); }
    int range(int lo, int hiExclusive) {
        if (hiExclusive <= lo) return lo;
        return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hiExclusive - lo));
    }

  private:
    std::uint64_t state_;
};

}  // namespace assets
