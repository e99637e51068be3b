#pragma once
// A step sequencer for music loops: notes on a grid of steps at a tempo, each
// rendered by an instrument and mixed into the loop; a note that rings past
// the loop's end carries over onto its start, so the loop joins seamlessly.
#include <functional>
#include <vector>

#include "engine/audio/synth/SampleBuffer.h"

namespace engine::synth {

// A note on the grid: where it starts and how long it is held, in steps;
// pitch as a MIDI note number (60 = middle C).
struct Note {
    double step = 0.0;
    double steps = 1.0;
    int pitch = 60;
    float velocity = 1.0f;
};

// What an instrument is asked to play.
struct NoteOn {
    double hertz = 440.0;
    float seconds = 0.0f;  // held for
    float velocity = 1.0f;
    int index = 0;  // the note's place in its list, e.g. to vary a drum hit
    int sampleRate = 44100;
};

using Instrument = std::function<std::vector<float>(const NoteOn&)>;

class Sequencer {
  public:
    Sequencer(int sampleRate, double bpm, int stepsPerBeat, int steps);

    [[nodiscard]] SampleBuffer makeLoop() const { return {rate_, frames()}; }
    // The loop's length in frames.
    [[nodiscard]] int frames() const;
    [[nodiscard]] double stepSeconds() const { return stepSeconds_; }
    [[nodiscard]] int frameOf(double step) const;
    // Equal temperament, A4 (MIDI 69) = 440 Hz.
    [[nodiscard]] static double hertz(double midiPitch);

    void play(SampleBuffer& loop, const std::vector<Note>& notes, const Instrument& instrument,
              float gain = 1.0f) const;

  private:
    int rate_;
    double stepSeconds_;
    int steps_;
};

}  // namespace engine::synth
