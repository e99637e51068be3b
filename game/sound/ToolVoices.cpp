#include "game/sound/ToolVoices.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/StateVariableFilter.h"
#include "game/sound/VoiceTime.h"

namespace game {
namespace {

using engine::synth::Envelope;
using engine::synth::Noise;
using engine::synth::Oscillator;
using engine::synth::SampleBuffer;
using engine::synth::Waveform;
using Filter = engine::synth::StateVariableFilter;

constexpr int kRate = ToolVoices::kSampleRate;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// A slow wobble with whole cycles in the loop, 0..1.
float wobble(int frame, double hertz) {
    return 0.5f + 0.5f * std::sin(kTwoPi * static_cast<float>(hertz) * VoiceTime::seconds(frame));
}

SampleBuffer loop(int frames, const SampleBuffer::Voice& voice) {
    SampleBuffer out = SampleBuffer::renderLoop(kRate, frames, voice);
    out.scaleToLoudness(ToolVoices::kLoopRms, ToolVoices::kLoopPeak);
    return out;
}

SampleBuffer hit(float seconds, const SampleBuffer::Voice& voice) {
    SampleBuffer out = SampleBuffer::render(kRate, VoiceTime::frames(seconds), voice);
    out.fadeOut(VoiceTime::frames(0.01f));
    out.scaleToPeak(ToolVoices::kHitPeak);
    return out;
}

// A pop: a sine dropping in pitch, with a burst of filtered noise a moment later.
struct PopShape {
    float seconds;
    double restHz;
    double dropHz;  // above the rest, falling away in `dropTime`
    float dropTime;
    float decay;
    Filter::Mode noise;
    float noiseHz;
    float noiseAt;
    float noiseDecay;
    float noiseGain;
    std::uint32_t seed;
};

SampleBuffer pop(const PopShape& p) {
    const Envelope body = Envelope::hit(0.001f, p.decay);
    const Envelope burst = Envelope::hit(0.001f, p.noiseDecay);
    Oscillator tone(Waveform::Sine, kRate);
    Filter colour(p.noise, kRate, p.noiseHz, 0.9f);
    return hit(p.seconds, [=](int i) mutable {
        const float t = VoiceTime::seconds(i);
        const double hz = p.restHz + p.dropHz * std::exp(-t / p.dropTime);
        const float n = colour.process(Noise::at(p.seed, static_cast<std::uint32_t>(i)));
        return body.at(t, 0.0f) * tone.next(hz) + p.noiseGain * burst.at(t - p.noiseAt, 0.0f) * n;
    });
}

}  // namespace

double ToolVoices::snap(double hertz, int frames) {
    const double cycles = std::max(1.0, std::round(hertz * frames / kRate));
    return cycles * kRate / frames;
}

// Laser: a band-passed saw buzz pulsing at 40 Hz under a thin high whine, with crackle.
SampleBuffer ToolVoices::laser() {
    const int n = kShortLoop;
    Oscillator buzz(Waveform::Saw, kRate);
    Oscillator whine(Waveform::Sine, kRate);
    Filter band(Filter::Mode::BandPass, kRate, 1400.0f, 1.2f);
    Filter crackle(Filter::Mode::BandPass, kRate, 5000.0f, 2.0f);
    return loop(n, [=](int i) mutable {
        const float pulse = 0.6f + 0.4f * wobble(i, snap(40.0, n));
        const float b = band.process(buzz.next(snap(120.0, n))) * pulse;
        const float w = 0.25f * whine.next(snap(2400.0, n) +
                                           30.0 * std::sin(kTwoPi * 8.0f * VoiceTime::seconds(i)));
        const float c = 0.6f * crackle.process(Noise::at(3u, static_cast<std::uint32_t>(i)));
        return b + w + c * wobble(i, snap(6.0, n));
    });
}

// Syringe: a soft hiss of liquid pressed through, swelling twice a second.
SampleBuffer ToolVoices::syringe() {
    const int n = kLongLoop;
    Filter band(Filter::Mode::BandPass, kRate, 2600.0f, 0.8f);
    Filter low(Filter::Mode::LowPass, kRate, 900.0f, 0.7f);
    Oscillator creak(Waveform::Triangle, kRate);
    return loop(n, [=](int i) mutable {
        const float noise = Noise::at(5u, static_cast<std::uint32_t>(i));
        const float swell = 0.5f + 0.5f * wobble(i, 2.0);
        const float hiss = band.process(noise) * swell + 0.5f * low.process(noise);
        return hiss + 0.08f * creak.next(snap(520.0, n)) * wobble(i, 3.0);
    });
}

// Shaver: a square motor hum at 120 Hz, low-passed, with the cutter's rattle on top.
SampleBuffer ToolVoices::shaver() {
    const int n = kShortLoop;
    Oscillator motor(Waveform::Square, kRate);
    Oscillator rattle(Waveform::Sine, kRate);
    Filter low(Filter::Mode::LowPass, kRate, 900.0f, 2.0f);
    Filter high(Filter::Mode::HighPass, kRate, 2500.0f, 0.7f);
    return loop(n, [=](int i) mutable {
        const float hum = low.process(motor.next(snap(120.0, n)));
        const float r = rattle.next(snap(120.0, n));
        return hum + 0.5f * high.process(Noise::at(7u, static_cast<std::uint32_t>(i))) * r * r;
    });
}

// Face shaver: a smaller, faster trimmer, a brighter saw at 180 Hz that flutters.
SampleBuffer ToolVoices::faceShaver() {
    const int n = kShortLoop;
    Oscillator motor(Waveform::Saw, kRate);
    Filter low(Filter::Mode::LowPass, kRate, 1800.0f, 1.5f);
    Filter high(Filter::Mode::HighPass, kRate, 4000.0f, 0.7f);
    return loop(n, [=](int i) mutable {
        const float hum =
            low.process(motor.next(snap(180.0, n))) * (0.8f + 0.2f * wobble(i, snap(18.0, n)));
        return hum + 0.3f * high.process(Noise::at(11u, static_cast<std::uint32_t>(i)));
    });
}

// Drill: a high whine with its octave over a grinding band of noise.
SampleBuffer ToolVoices::drill() {
    const int n = kShortLoop;
    Oscillator whine(Waveform::Sine, kRate);
    Oscillator octave(Waveform::Sine, kRate);
    Oscillator motor(Waveform::Triangle, kRate);
    Filter grind(Filter::Mode::BandPass, kRate, 2200.0f, 1.0f);
    return loop(n, [=](int i) mutable {
        const double hz = snap(1760.0, n) + 12.0 * std::sin(kTwoPi * 4.0f * VoiceTime::seconds(i));
        const float tone = 0.5f * whine.next(hz) + 0.15f * octave.next(2.0 * hz);
        const float g = grind.process(Noise::at(13u, static_cast<std::uint32_t>(i)));
        return tone + 0.35f * motor.next(snap(220.0, n)) + 0.6f * g * wobble(i, snap(30.0, n));
    });
}

// Brush: four scrubbing strokes a second, back and forth in two colours of noise.
SampleBuffer ToolVoices::brush() {
    const int n = kLongLoop;
    Filter up(Filter::Mode::BandPass, kRate, 3800.0f, 0.7f);
    Filter down(Filter::Mode::BandPass, kRate, 5200.0f, 0.7f);
    return loop(n, [=](int i) mutable {
        const float noise = Noise::at(17u, static_cast<std::uint32_t>(i));
        const float stroke = std::sin(kTwoPi * 2.0f * VoiceTime::seconds(i));
        const float shape = stroke * stroke;
        const float a = up.process(noise);
        const float b = down.process(noise);
        return shape * (stroke > 0.0f ? a : b);
    });
}

// Pliers: the jaws snap shut, a falling pop with a metal click just after.
SampleBuffer ToolVoices::pliers() {
    return pop({.seconds = kPliersSeconds,
                .restHz = 200.0,
                .dropHz = 700.0,
                .dropTime = 0.012f,
                .decay = 0.07f,
                .noise = Filter::Mode::HighPass,
                .noiseHz = 3000.0f,
                .noiseAt = 0.035f,
                .noiseDecay = 0.015f,
                .noiseGain = 0.8f,
                .seed = 19u});
}

// Tweezers: a thin metal tink and the soft pluck of the lash coming free.
SampleBuffer ToolVoices::tweezers() {
    const Envelope tink = Envelope::hit(0.0005f, 0.06f);
    const Envelope pluck = Envelope::hit(0.002f, 0.18f);
    Oscillator high(Waveform::Sine, kRate);
    Oscillator higher(Waveform::Sine, kRate);
    Oscillator string(Waveform::Triangle, kRate);
    return hit(kTweezersSeconds, [=](int i) mutable {
        const float t = VoiceTime::seconds(i);
        const float metal = 0.5f * high.next(3400.0) + 0.3f * higher.next(5100.0);
        const double hz = 520.0 + 200.0 * std::exp(-t / 0.02f);
        return tink.at(t, 0.0f) * metal + 0.6f * pluck.at(t, 0.0f) * string.next(hz);
    });
}

// Pusher: a wet pop, a sine dropping to 90 Hz with a splash of dark noise.
SampleBuffer ToolVoices::pusher() {
    return pop({.seconds = kPusherSeconds,
                .restHz = 90.0,
                .dropHz = 420.0,
                .dropTime = 0.02f,
                .decay = 0.14f,
                .noise = Filter::Mode::LowPass,
                .noiseHz = 1400.0f,
                .noiseAt = 0.015f,
                .noiseDecay = 0.12f,
                .noiseGain = 0.7f,
                .seed = 23u});
}

}  // namespace game
