#pragma once
// Mixes the live voices into interleaved float frames for a sound device:
// each clip resampled (linear) from its own rate to the device's at its
// pitch, scaled by its volume, mono spread to every channel, looping or
// ending at its last frame. Clips without samples play silence for their
// length. Owns no thread: the device calls mix() under its own lock.
#include <vector>

#include "engine/audio/AudioVoice.h"

namespace engine {

class AudioMixer {
  public:
    AudioMixer(int sampleRate, int channels);

    void start(const AudioVoice& voice);
    void update(const AudioVoice& voice);
    void pause(int voiceId, bool paused);
    void stop(int voiceId);

    // Overwrites `frames` frames of `out` (frames x channels floats).
    void mix(float* out, int frames);

    [[nodiscard]] int voiceCount() const { return static_cast<int>(voices_.size()); }
    [[nodiscard]] int sampleRate() const { return rate_; }
    [[nodiscard]] int channels() const { return channels_; }

  private:
    struct Voice {
        int id = 0;
        AudioClipPtr clip;
        double position = 0.0;  // in clip frames
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool paused = false;
    };
    [[nodiscard]] Voice* find(int id);
    // Adds the voice to `out`; returns false when it has ended.
    bool mixVoice(Voice& v, float* out, int frames) const;

    int rate_;
    int channels_;
    std::vector<Voice> voices_;
};

}  // namespace engine
