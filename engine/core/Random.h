#pragma once
// The engine's seeded random source. Range(int, int) excludes the maximum and
// Range(float, float) includes it, as game code expects.
#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    static void InitState(std::uint32_t seed) { engine().seed(seed); }
    static int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
        return d(engine());
    }
    static float Range(float minInclusive, float maxInclusive) {
        if (maxInclusive <= minInclusive) return minInclusive;
        std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
        return d(engine());
    }
    static float value() { return Range(0.0f, 1.0f); }

  private:
    static std::mt19937& engine() {
        static std::mt19937 e(12345u);
        return e;
    }
};

}  // namespace engine
