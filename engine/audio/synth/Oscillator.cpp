#include "engine/audio/synth/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {
namespace {

// The residue that rounds a unit jump at phase 0 over one sample each side.
double polyBlep(double t, double dt) {
    if (dt <= 0.0) return 0.0;
    if (t < dt) {
        const double x = t / dt;
        return x + x - x * x - 1.0;
    }
    if (t > 1.0 - dt) {
        const double x = (t - 1.0) / dt;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

}  // namespace

Oscillator::Oscillator(Waveform shape, int sampleRate, double phase)
    : shape_(shape), rate_(std::max(1, sampleRate)), phase_(phase - std::floor(phase)) {}

float Oscillator::next(double hertz) {
    const double step = std::clamp(std::fabs(hertz) / rate_, 0.0, 0.5);
    const float out = shape(step);
    phase_ += step;  // a step is at most half a cycle: one wrap at the most
    if (phase_ >= 1.0) phase_ -= 1.0;
    return out;
}

float Oscillator::shape(double step) const {
    const double t = phase_;
    switch (shape_) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * t));
        case Waveform::Triangle:
            return static_cast<float>(1.0 - 4.0 * std::fabs(t - 0.5));
        case Waveform::Saw:
            return static_cast<float>(2.0 * t - 1.0 - polyBlep(t, step));
        case Waveform::Square: {
            const double half = t < 0.5 ? t + 0.5 : t - 0.5;
            return static_cast<float>((t < 0.5 ? 1.0 : -1.0) + polyBlep(t, step) -
                                      polyBlep(half, step));
        }
    }
    return 0.0f;
}

}  // namespace engine::synth
