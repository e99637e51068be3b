#pragma once
// Mixes the live voices into interleaved float frames for a sound device:
// each clip resampled (linear) from its own rate to the device's at its
// pitch, scaled by its volume, mono spread to every channel, looping or
// ending at its last frame. Clips without samples play silence for their
// length. A stopped voice fades out over a few milliseconds, and a voice that
// starts on a sample away from zero fades in, so neither clicks. Owns no
// thread: the device calls mix() under its own lock.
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

    // Voices playing (those fading out after a stop no longer count).
    [[nodiscard]] int voiceCount() const;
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
        float gain = 1.0f;      // the fade, 0..1
        float gainStep = 0.0f;  // per frame
        bool stopping = false;
    };
    [[nodiscard]] Voice* find(int id);
    // Adds the voice to `out`; returns false when it has ended.
    bool mixVoice(Voice& v, float* out, int frames) const;

    int rate_;
    int channels_;
    float fadeStep_;  // one fade's step per frame
    std::vector<Voice> voices_;
};

}  // namespace engine
