/*
 * Synthesizes each effect from scratch: a buffer of the effect's fixed length is made, layers are
 * mixed into it at their start frames, and finish fades and scales the sum. Layers come from local
 * renderers such as glide, or from the game's instruments through strike. Oscillators and filters
 * carry state from sample to sample, so each note makes its own and relies on its frames being
 * rendered in order. Noise seeds are constants, which keeps the random-looking parts the same from
 * call to call.
 */
#include "game/sound/EffectVoices.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/Sequencer.h"
#include "engine/audio/synth/StateVariableFilter.h"
#include "game/sound/Instruments.h"
#include "game/sound/VoiceTime.h"

namespace game {
namespace {

using engine::synth::Envelope;
using engine::synth::Noise;
using engine::synth::Oscillator;
using engine::synth::SampleBuffer;
using engine::synth::Sequencer;
using engine::synth::Waveform;
using Filter = engine::synth::StateVariableFilter;

constexpr int kRate = EffectVoices::kSampleRate;

// Every effect ends in silence, whatever rings at its end.
SampleBuffer finish(SampleBuffer out, float peak) {
    // Faded before scaling, so that the peak is set on what remains and not on a loud tail the
    // fade has removed.
    out.fadeOut(VoiceTime::frames(0.02f));
    out.scaleToPeak(peak);
    return out;
}

// A note of an instrument placed `at` seconds into the effect.
void strike(SampleBuffer& out, float at, int pitch, float velocity,
            const engine::synth::Instrument& instrument) {
    // The held time is 0: marimba and electricPiano shape their notes without it, whereas pad and
    // bass take their length from it.
    const engine::synth::NoteOn on{Sequencer::hertz(pitch), 0.0f, velocity, pitch, kRate};
    out.mix(VoiceTime::frames(at), instrument(on));
}

// A soft tone that glides in pitch, for the bell-like voices of the jingles.
std::vector<float> glide(float seconds, double fromHz, double toHz, float decay) {
    const Envelope amp = Envelope::hit(0.002f, decay);
    Oscillator tone(Waveform::Sine, kRate);
    return SampleBuffer::render(kRate, VoiceTime::frames(seconds),
                                [&](int i) {
                                    const float t = VoiceTime::seconds(i);
                                    // Interpolating by ratio makes equal times give equal musical
                                    // intervals: from 1500 to 900 Hz the halfway point is about
                                    // 1162 Hz, not 1200.
                                    const double k = std::min(1.0f, t / seconds);
                                    return amp.at(t, 0.0f) *
                                           tone.next(fromHz * std::pow(toHz / fromHz, k));
                                })
        .take();
}

// High pings at seeded moments: the glitter over a jingle.
void sparkle(SampleBuffer& out, float from, float to, int count, std::uint32_t seed) {
    for (int n = 0; n < count; ++n) {
        // Even indices pick the moment and odd ones the pitch, so the two draws never share an
        // index; 0.5 + 0.5x maps -1..1 to 0..1. A v of 0.5 gives 3800 Hz, gliding up 2 percent to
        // 3876.
        const float u = 0.5f + 0.5f * Noise::at(seed, static_cast<std::uint32_t>(2 * n));
        const float v = 0.5f + 0.5f * Noise::at(seed, static_cast<std::uint32_t>(2 * n + 1));
        const double hz = 2600.0 + 2400.0 * v;
        out.mix(VoiceTime::frames(from + (to - from) * u), glide(0.12f, hz, hz * 1.02, 0.11f),
                0.12f);
    }
}

}  // namespace

// A round bubble pop: a sine falling from 1500 to 900 Hz with a quick decay.
SampleBuffer EffectVoices::button() {
    SampleBuffer out(kRate, VoiceTime::frames(kButtonSeconds));
    out.mix(0, glide(kButtonSeconds, 1500.0, 900.0, 0.08f));
    // A 25 ms tick at 2400 Hz, mixed in at a quarter of the gain, gives the pop a harder edge.
    Oscillator overtone(Waveform::Triangle, kRate);
    const Envelope click = Envelope::hit(0.0005f, 0.02f);
    out.mix(
        0,
        SampleBuffer::render(
            kRate, VoiceTime::frames(0.025f),
            [&](int i) { return click.at(VoiceTime::seconds(i), 0.0f) * overtone.next(2400.0); })
            .take(),
        0.25f);
    return finish(std::move(out), kButtonPeak);
}

// Two bright square-ish notes, B5 then E6 ringing on: the classic coin.
SampleBuffer EffectVoices::coin() {
    SampleBuffer out(kRate, VoiceTime::frames(kCoinSeconds));
    const auto note = [](float seconds, double hz) {
        const Envelope amp = Envelope::hit(0.002f, seconds);
        Oscillator square(Waveform::Square, kRate);
        Oscillator body(Waveform::Sine, kRate);
        Filter lowPass(Filter::Mode::LowPass, kRate, 4500.0f, 0.7f);
        return SampleBuffer::render(kRate, VoiceTime::frames(seconds),
                                    [&](int i) {
                                        const float raw = 0.4f * lowPass.process(square.next(hz)) +
                                                          0.6f * body.next(hz);
                                        return amp.at(VoiceTime::seconds(i), 0.0f) * raw;
                                    })
            .take();
    };
    out.mix(0, note(0.08f, Sequencer::hertz(83)));
    // Starts at 0.07 s, inside the 0.08 s first note, so no gap opens between them; its length is
    // the remainder, which ends it with the buffer at 0.55 s.
    out.mix(VoiceTime::frames(0.07f), note(kCoinSeconds - 0.07f, Sequencer::hertz(88)));
    return finish(std::move(out), kJinglePeak * 0.92f);
}

// A rising C major arpeggio on the marimba, doubled an octave up, with glitter.
SampleBuffer EffectVoices::success() {
    SampleBuffer out(kRate, VoiceTime::frames(kSuccessSeconds));
    const int pitches[] = {72, 76, 79, 84};
    for (int n = 0; n < 4; ++n) {
        strike(out, 0.08f * static_cast<float>(n), pitches[n], 0.9f, Instruments::marimba);
        // The octave copy comes 10 ms late at a third of the velocity, so it colours the note more
        // than it sounds as a second one.
        strike(out, 0.08f * static_cast<float>(n) + 0.01f, pitches[n] + 12, 0.3f,
               Instruments::marimba);
    }
    strike(out, 0.32f, 88, 0.5f, Instruments::electricPiano);
    sparkle(out, 0.3f, 0.8f, 6, 11u);
    return finish(std::move(out), kJinglePeak);
}

// Two falling notes of a muted horn, the second sagging a whole tone with vibrato.
SampleBuffer EffectVoices::fail() {
    SampleBuffer out(kRate, VoiceTime::frames(kFailSeconds));
    const auto horn = [](float seconds, double fromHz, double toHz) {
        const Envelope amp(0.02f, 0.1f, 0.8f, 0.15f);
        // Leaves room for the 0.15 s release: the 0.28 s note is held for 0.13 s and the 0.6 s one
        // for 0.45 s. A note has to last longer than 0.15 s, or the division by held below breaks
        // down.
        const float held = seconds - 0.15f;
        Oscillator saw(Waveform::Saw, kRate);
        Oscillator body(Waveform::Triangle, kRate);
        Filter lowPass(Filter::Mode::LowPass, kRate, 900.0f, 1.4f);
        return SampleBuffer::render(
                   kRate, VoiceTime::frames(seconds),
                   [&](int i) {
                       const float t = VoiceTime::seconds(i);
                       // k reaches 1 as the release starts, so the glide is finished by then. It
                       // also scales the vibrato, which grows from nothing to 1.2 percent either
                       // way.
                       const double k = std::min(1.0f, t / held);
                       const double vibrato =
                           1.0 + 0.012 * std::sin(2.0 * 3.14159265 * 5.5 * t) * k;
                       const double hz = fromHz * std::pow(toHz / fromHz, k) * vibrato;
                       // The cutoff follows the loudness, 1400 Hz at full level and 1220 Hz at the
                       // sustain of 0.8, so the horn dulls as it fades.
                       lowPass.tune(500.0f + 900.0f * amp.at(t, held), 1.4f);
                       return amp.at(t, held) *
                              (0.6f * lowPass.process(saw.next(hz)) + 0.5f * body.next(hz));
                   })
            .take();
    };
    out.mix(0, horn(0.28f, Sequencer::hertz(67), Sequencer::hertz(67)));
    out.mix(VoiceTime::frames(0.3f),
            horn(kFailSeconds - 0.3f, Sequencer::hertz(66), Sequencer::hertz(62)));
    return finish(std::move(out), kJinglePeak * 0.95f);
}

// A rising whoosh of filtered noise that opens onto a G major bell arpeggio.
SampleBuffer EffectVoices::newItem() {
    SampleBuffer out(kRate, VoiceTime::frames(kNewItemSeconds));
    const float sweep = 0.45f;
    Noise noise(23u);
    Filter band(Filter::Mode::BandPass, kRate, 500.0f, 1.5f);
    // Rises over 0.405 s, holds to 0.45 s and then takes 0.12 s to fade, which is why the render
    // runs 0.12 s past the sweep.
    const Envelope swell(sweep * 0.9f, 0.0f, 1.0f, 0.12f);
    out.mix(0,
            SampleBuffer::render(kRate, VoiceTime::frames(sweep + 0.12f),
                                 [&](int i) {
                                     const float t = VoiceTime::seconds(i);
                                     // Rises twelvefold by ratio: 500 Hz at the start, about 1732
                                     // halfway and 6000 at the end of the sweep, then constant
                                     // through the release.
                                     band.tune(500.0f * std::pow(12.0f, std::min(1.0f, t / sweep)),
                                               1.5f);
                                     return swell.at(t, sweep) * band.process(noise.next());
                                 })
                .take(),
            0.6f);
    const int pitches[] = {79, 83, 86, 91};
    // The notes start at 0.4, 0.47, 0.54 and 0.61 s, the first with the whoosh near its height, so
    // the one runs into the other.
    for (int n = 0; n < 4; ++n)
        strike(out, sweep - 0.05f + 0.07f * static_cast<float>(n), pitches[n], 0.8f,
               Instruments::electricPiano);
    sparkle(out, sweep, 1.0f, 8, 29u);
    return finish(std::move(out), kJinglePeak);
}

}  // namespace game
