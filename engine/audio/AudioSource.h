#pragma once
// Plays a clip on an object. Play starts the clip from the beginning (a
// playing one restarts); a clip that is not looping stops at its end.
// PlayOneShot layers a clip over it without touching clip or isPlaying. The
// clock is the unscaled frame time x pitch: sound does not slow with the
// time scale.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
  public:
    ~AudioSource() override;

    AudioClipPtr clip;
    bool loop = false;
    bool playOnAwake = true;
    float pitch = 1.0f;

    [[nodiscard]] float volume() const { return volume_; }
    void setVolume(float volume);  // clamped to 0..1
    [[nodiscard]] bool mute() const { return mute_; }
    void setMute(bool mute);

    void Play();
    void Stop();  // the clip and every one-shot
    void Pause();
    void UnPause();
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);

    // The clip is playing (not paused, and still the clip it started with).
    [[nodiscard]] bool isPlaying() const { return playing_ && !paused_ && voice_.clip == clip; }
    [[nodiscard]] float time() const { return time_; }
    void setTime(float seconds);
    [[nodiscard]] int oneShotsPlaying() const { return static_cast<int>(oneShots_.size()); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    struct OneShot {
        AudioVoice voice;
        float time = 0.0f;
        int startedFrame = -1;
    };
    [[nodiscard]] float audibleVolume() const { return mute_ ? 0.0f : volume_; }
    void stopVoice();
    void refreshVoices();
    void advanceClip(float dt);
    void advanceOneShots(float dt);

    float volume_ = 1.0f;
    bool mute_ = false;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    int startedFrame_ = -1;
    AudioVoice voice_;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
