#pragma once
// White noise from a hash of (seed, position): the same seed always gives the
// same samples, and a position taken modulo a loop length repeats exactly.
#include <cstdint>

namespace engine::synth {

class Noise {
  public:
    explicit Noise(std::uint32_t seed) : seed_(seed) {}

    // The next sample, -1..1.
    float next() { return at(seed_, position_++); }
    void restart() { position_ = 0; }
    [[nodiscard]] static float at(std::uint32_t seed, std::uint32_t position);

  private:
    std::uint32_t seed_;
    std::uint32_t position_ = 0;
};

}  // namespace engine::synth
