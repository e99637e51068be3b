#include "engine/audio/synth/Noise.h"

namespace engine::synth {

// A 32-bit integer hash with good avalanche (two multiply-xorshift rounds).
float Noise::at(std::uint32_t seed, std::uint32_t position) {
    std::uint32_t x = position * 0x9E3779B9u + seed * 0x85EBCA6Bu + 0x68E31DA4u;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return static_cast<float>(static_cast<double>(x) / 2147483647.5 - 1.0);
}

}  // namespace engine::synth
