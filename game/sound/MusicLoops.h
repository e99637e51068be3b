#pragma once
// The game's two music loops, made by the sequencer: a bright marimba tune in
// C major for the home screen and the plays, and a calmer electric-piano tune
// in F major for the clinic. Each is sixteen bars, a tune and its answer,
// that join seamlessly.
#include "engine/audio/synth/SampleBuffer.h"
#include "engine/audio/synth/Sequencer.h"
#include "game/sound/VoiceTime.h"

namespace game {

class MusicLoops {
  public:
    static constexpr int kSampleRate = VoiceTime::kSampleRate;
    // The loudest sample of a loop; the music player halves it again.
    static constexpr float kPeak = 0.55f;

    [[nodiscard]] static engine::synth::Sequencer gameGrid();
    [[nodiscard]] static engine::synth::Sequencer clinicGrid();
    [[nodiscard]] static engine::synth::SampleBuffer game();
    [[nodiscard]] static engine::synth::SampleBuffer clinic();
};

}  // namespace game
