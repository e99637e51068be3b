#include "engine/audio/synth/Envelope.h"

#include <algorithm>

namespace engine::synth {
namespace {

// A fall from 1 to 0 that starts steep and lands flat, close to exponential.
float fall(float u) {
    const float v = 1.0f - std::clamp(u, 0.0f, 1.0f);
    return v * v * v;
}

}  // namespace

Envelope::Envelope(float attack, float decay, float sustain, float release)
    : attack_(std::max(0.0f, attack)),
      decay_(std::max(0.0f, decay)),
      sustain_(std::clamp(sustain, 0.0f, 1.0f)),
      release_(std::max(0.0f, release)) {}

Envelope Envelope::hit(float attack, float decay) {
    return {attack, decay, 0.0f, 0.0f};
}

float Envelope::heldLevel(float t) const {
    if (t < attack_) return t / attack_;
    const float d = t - attack_;
    if (decay_ <= 0.0f) return sustain_;
    return sustain_ + (1.0f - sustain_) * fall(d / decay_);
}

float Envelope::at(float t, float held) const {
    if (t < 0.0f) return 0.0f;
    if (t <= held) return heldLevel(t);
    if (release_ > 0.0f) return heldLevel(held) * fall((t - held) / release_);
    // A percussive note rings out on its own; a held one without release stops.
    return sustain_ <= 0.0f ? heldLevel(t) : 0.0f;
}

float Envelope::length(float held) const {
    if (sustain_ <= 0.0f && release_ <= 0.0f) return attack_ + decay_;
    return std::max(0.0f, held) + release_;
}

}  // namespace engine::synth
