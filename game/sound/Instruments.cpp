#include "game/sound/Instruments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/StateVariableFilter.h"

namespace game {
namespace {

using engine::synth::Envelope;
using engine::synth::Noise;
using engine::synth::Oscillator;
using engine::synth::StateVariableFilter;
using engine::synth::Waveform;
using Filter = StateVariableFilter;

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Renders `seconds` of a note, the voice called with the time since its start.
template <typename Voice>
std::vector<float> sound(const Instruments::NoteOn& on, float seconds, Voice voice) {
    const int frames = static_cast<int>(std::ceil(seconds * static_cast<float>(on.sampleRate)));
    std::vector<float> out(static_cast<std::size_t>(std::max(0, frames)));
    for (int i = 0; i < frames; ++i)
        out[static_cast<std::size_t>(i)] =
            on.velocity * voice(static_cast<float>(i) / static_cast<float>(on.sampleRate));
    return out;
}

// A distinct noise seed for each hit, so repeated drums are not copies.
std::uint32_t seedOf(const Instruments::NoteOn& on) {
    return 7919u * static_cast<std::uint32_t>(on.index) + 17u;
}

}  // namespace

// Struck bar: the fundamental with the fourth partial of a tuned bar, which fades first.
std::vector<float> Instruments::marimba(const NoteOn& on) {
    const Envelope body = Envelope::hit(0.002f, 0.7f);
    const Envelope strike = Envelope::hit(0.001f, 0.12f);
    Oscillator fundamental(Waveform::Sine, on.sampleRate);
    Oscillator partial(Waveform::Sine, on.sampleRate);
    return sound(on, body.length(0.0f), [=](float t) mutable {
        return 0.8f * body.at(t, 0.0f) * fundamental.next(on.hertz) +
               0.25f * strike.at(t, 0.0f) * partial.next(on.hertz * 4.0);
    });
}

// Two-operator FM: the bright attack softens as the modulation index falls.
std::vector<float> Instruments::electricPiano(const NoteOn& on) {
    const Envelope amp(0.004f, 1.2f, 0.0f, 0.0f);
    const Envelope index = Envelope::hit(0.001f, 0.5f);
    const auto w = static_cast<float>(kTwoPi * on.hertz);
    return sound(on, amp.length(0.0f), [=](float t) {
        const float mod = (0.3f + 1.4f * index.at(t, 0.0f)) * std::sin(w * t);
        return 0.7f * amp.at(t, 0.0f) * std::sin(w * t + mod);
    });
}

// Two slightly detuned saws through a closing low-pass: a soft plucked chord tone.
std::vector<float> Instruments::pluck(const NoteOn& on) {
    const Envelope amp = Envelope::hit(0.003f, 0.35f);
    const Envelope bright = Envelope::hit(0.001f, 0.2f);
    Oscillator a(Waveform::Saw, on.sampleRate);
    Oscillator b(Waveform::Saw, on.sampleRate, 0.37);
    Filter lowPass(Filter::Mode::LowPass, on.sampleRate, 2000.0f, 0.9f);
    int frame = 0;
    return sound(on, amp.length(0.0f), [=](float t) mutable {
        // The cutoff moves slowly: retuning every 32 frames is smooth and cheap.
        if (frame++ % 32 == 0) lowPass.tune(500.0f + 2200.0f * bright.at(t, 0.0f), 0.9f);
        const float raw = 0.5f * (a.next(on.hertz * 1.003) + b.next(on.hertz * 0.997));
        return 0.6f * amp.at(t, 0.0f) * lowPass.process(raw);
    });
}

// Slow-swelling detuned triangles, dark and wide, for held chords.
std::vector<float> Instruments::pad(const NoteOn& on) {
    const Envelope amp(0.35f, 0.6f, 0.75f, 0.8f);
    Oscillator a(Waveform::Triangle, on.sampleRate);
    Oscillator b(Waveform::Triangle, on.sampleRate, 0.5);
    Oscillator c(Waveform::Saw, on.sampleRate, 0.21);
    Filter lowPass(Filter::Mode::LowPass, on.sampleRate, 1100.0f, 0.7f);
    return sound(on, amp.length(on.seconds), [=](float t) mutable {
        const float raw = 0.45f * a.next(on.hertz * 1.004) + 0.45f * b.next(on.hertz * 0.996) +
                          0.15f * c.next(on.hertz);
        return 0.5f * amp.at(t, on.seconds) * lowPass.process(raw);
    });
}

// Triangle with a touch of filtered saw: round on a large speaker, still heard on a small one.
std::vector<float> Instruments::bass(const NoteOn& on) {
    const Envelope amp(0.004f, 0.25f, 0.55f, 0.06f);
    Oscillator body(Waveform::Triangle, on.sampleRate);
    Oscillator edge(Waveform::Saw, on.sampleRate);
    Filter lowPass(Filter::Mode::LowPass, on.sampleRate, 700.0f, 0.8f);
    return sound(on, amp.length(on.seconds), [=](float t) mutable {
        const float raw = 0.8f * body.next(on.hertz) + 0.3f * lowPass.process(edge.next(on.hertz));
        return 0.8f * amp.at(t, on.seconds) * raw;
    });
}

// A sine that drops from 150 to 50 Hz: a soft, short kick.
std::vector<float> Instruments::kick(const NoteOn& on) {
    const Envelope amp = Envelope::hit(0.001f, 0.28f);
    Oscillator tone(Waveform::Sine, on.sampleRate);
    return sound(on, amp.length(0.0f), [=](float t) mutable {
        const double hz = 50.0 + 100.0 * std::exp(-t / 0.03f);
        return amp.at(t, 0.0f) * tone.next(hz);
    });
}

// Band-passed noise over a short low tone: a light hand clap.
std::vector<float> Instruments::clap(const NoteOn& on) {
    const Envelope burst = Envelope::hit(0.002f, 0.16f);
    const Envelope thump = Envelope::hit(0.001f, 0.07f);
    Noise noise(seedOf(on));
    Oscillator tone(Waveform::Sine, on.sampleRate);
    Filter band(Filter::Mode::BandPass, on.sampleRate, 1700.0f, 0.9f);
    return sound(on, burst.length(0.0f), [=](float t) mutable {
        return 0.9f * burst.at(t, 0.0f) * band.process(noise.next()) +
               0.3f * thump.at(t, 0.0f) * tone.next(190.0);
    });
}

std::vector<float> Instruments::hat(const NoteOn& on) {
    const Envelope amp = Envelope::hit(0.001f, 0.05f);
    Noise noise(seedOf(on));
    Filter high(Filter::Mode::HighPass, on.sampleRate, 7000.0f, 0.7f);
    return sound(on, amp.length(0.0f), [=](float t) mutable {
        return 0.5f * amp.at(t, 0.0f) * high.process(noise.next());
    });
}

// A slower rise than the hat: beads rolling in a shaker.
std::vector<float> Instruments::shaker(const NoteOn& on) {
    const Envelope amp(0.025f, 0.07f, 0.0f, 0.0f);
    Noise noise(seedOf(on));
    Filter high(Filter::Mode::HighPass, on.sampleRate, 4500.0f, 0.6f);
    return sound(on, amp.length(0.0f), [=](float t) mutable {
        return 0.5f * amp.at(t, 0.0f) * high.process(noise.next());
    });
}

}  // namespace game
