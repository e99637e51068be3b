/*
 * Places notes on a looping step grid. The tempo gives seconds per step, from which play derives
 * each note's start frame and held time before mixing the instrument's output into the loop.
 */
#include "engine/audio/synth/Sequencer.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

Sequencer::Sequencer(int sampleRate, double bpm, int stepsPerBeat, int steps)
    : rate_(std::max(1, sampleRate)),
      stepSeconds_(60.0 / std::max(1.0, bpm) / std::max(1, stepsPerBeat)),
      steps_(std::max(1, steps)) {}

int Sequencer::frames() const {
    // Rounds the whole length once, so errors don't add up: 16 steps of 5512.5 frames make 88200,
    // not 16 x 5513 = 88208.
    return static_cast<int>(std::lround(steps_ * stepSeconds_ * rate_));
}

int Sequencer::frameOf(double step) const {
    const long n = frames();
    const long f = std::lround(step * stepSeconds_ * rate_);
    // Steps outside the loop wrap: in a loop of 88200 frames, step 16 lands on 0.
    return static_cast<int>((f % n + n) % n);
}

double Sequencer::hertz(double midiPitch) {
    return 440.0 * std::pow(2.0, (midiPitch - 69.0) / 12.0);
}

void Sequencer::play(SampleBuffer& loop, const std::vector<Note>& notes,
                     const Instrument& instrument, float gain) const {
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const Note& n = notes[i];
        const NoteOn on{hertz(n.pitch), static_cast<float>(n.steps * stepSeconds_), n.velocity,
                        static_cast<int>(i), rate_};
        loop.mixWrapped(frameOf(n.step), instrument(on), gain);
    }
}

}  // namespace engine::synth
