#pragma once
// The game's short sound effects: the button, the clinic's coin, a play's
// success and failure, and a new item arriving in the box.
#include "engine/audio/synth/SampleBuffer.h"
#include "game/sound/VoiceTime.h"

namespace game {

class EffectVoices {
  public:
    static constexpr int kSampleRate = VoiceTime::kSampleRate;
    // Peaks: the button sits under the jingles, which stay clear of the music.
    static constexpr float kButtonPeak = 0.3f;
    static constexpr float kJinglePeak = 0.36f;

    static constexpr float kButtonSeconds = 0.09f;
    static constexpr float kCoinSeconds = 0.55f;
    static constexpr float kSuccessSeconds = 1.6f;
    static constexpr float kFailSeconds = 0.9f;
    static constexpr float kNewItemSeconds = 1.7f;

    [[nodiscard]] static engine::synth::SampleBuffer button();
    [[nodiscard]] static engine::synth::SampleBuffer coin();
    [[nodiscard]] static engine::synth::SampleBuffer success();
    [[nodiscard]] static engine::synth::SampleBuffer fail();
    [[nodiscard]] static engine::synth::SampleBuffer newItem();
};

}  // namespace game
