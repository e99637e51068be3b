/*
 * Filters one sample at a time, carrying two state values between calls. tune derives the
 * coefficients and leaves that state alone, so it may be called between samples.
 */
#include "engine/audio/synth/StateVariableFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

StateVariableFilter::StateVariableFilter(Mode mode, int sampleRate, float cutoff, float resonance)
    : mode_(mode), rate_(static_cast<float>(std::max(1, sampleRate))) {
    tune(cutoff, resonance);
}

void StateVariableFilter::tune(float cutoff, float resonance) {
    // Keeps the cutoff below half the rate, where the tangent would grow without bound.
    const float fc = std::clamp(cutoff, 1.0f, rate_ * 0.49f);
    const float g = std::tan(std::numbers::pi_v<float> * fc / rate_);
    k_ = 1.0f / std::max(0.05f, resonance);
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

float StateVariableFilter::process(float in) {
    const float v3 = in - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    // Both states advance only after v1 (band) and v2 (low) are computed from the old ones.
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    switch (mode_) {
        case Mode::LowPass:
            return v2;
        case Mode::BandPass:
            return k_ * v1;  // unity gain at the centre, whatever the resonance
        case Mode::HighPass:
            return in - k_ * v1 - v2;
    }
    return v2;
}

}  // namespace engine::synth
