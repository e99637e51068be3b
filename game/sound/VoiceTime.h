#pragma once
// The sample rate of every code-made sound of the game, and frames and
// seconds at that rate.
#include "engine/audio/synth/SampleBuffer.h"

namespace game {

class VoiceTime {
  public:
    static constexpr int kSampleRate = 44100;

    [[nodiscard]] static int frames(float seconds) {
        return engine::synth::SampleBuffer::framesIn(seconds, kSampleRate);
    }
    [[nodiscard]] static float seconds(int frame) {
        return engine::synth::SampleBuffer::secondsAt(frame, kSampleRate);
    }
};

}  // namespace game
