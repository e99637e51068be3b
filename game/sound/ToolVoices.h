#pragma once
// A voice for each tool of the plays. Tools that work while the finger is
// held hum in a loop (laser, syringe, shavers, drill, brush); tools that act
// once make a short sound (pliers, tweezers, pusher).
#include "engine/audio/synth/SampleBuffer.h"
#include "game/sound/VoiceTime.h"

namespace game {

class ToolVoices {
  public:
    static constexpr int kSampleRate = VoiceTime::kSampleRate;
    // Tools sound under the effects: the player hears them for seconds on end,
    // so loops are set by loudness (-27 dBFS RMS), and never peak above -14 dBFS.
    static constexpr float kLoopRms = 0.045f;
    static constexpr float kLoopPeak = 0.2f;
    static constexpr float kHitPeak = 0.32f;

    // Loops: lengths in frames (whole cycles of every part at the rate).
    static constexpr int kShortLoop = kSampleRate / 2;
    static constexpr int kLongLoop = kSampleRate;
    static constexpr float kPliersSeconds = 0.14f;
    static constexpr float kTweezersSeconds = 0.22f;
    static constexpr float kPusherSeconds = 0.3f;

    [[nodiscard]] static engine::synth::SampleBuffer laser();
    [[nodiscard]] static engine::synth::SampleBuffer syringe();
    [[nodiscard]] static engine::synth::SampleBuffer shaver();
    [[nodiscard]] static engine::synth::SampleBuffer faceShaver();
    [[nodiscard]] static engine::synth::SampleBuffer drill();
    [[nodiscard]] static engine::synth::SampleBuffer brush();
    [[nodiscard]] static engine::synth::SampleBuffer pliers();
    [[nodiscard]] static engine::synth::SampleBuffer tweezers();
    [[nodiscard]] static engine::synth::SampleBuffer pusher();

    // The nearest frequency with a whole number of cycles in `frames`.
    [[nodiscard]] static double snap(double hertz, int frames);
};

}  // namespace game
