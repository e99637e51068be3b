#pragma once
// Where played sounds go: the silent recorder headless and in tests, a sound
// device in the window. AudioSources keep the clock (isPlaying, time) and tell
// the output when a voice starts, changes and stops.
#include <memory>

#include "engine/audio/AudioVoice.h"

namespace engine {

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;

    virtual void start(const AudioVoice& voice) = 0;
    // Volume or pitch of a live voice changed.
    virtual void update(const AudioVoice& voice) = 0;
    virtual void pause(int voiceId, bool paused) = 0;
    // Stops a voice; unknown or ended voices are ignored.
    virtual void stop(int voiceId) = 0;

    // The installed output (a SilentAudioOutput keeping no events unless one was installed).
    [[nodiscard]] static AudioOutput& instance();
    // The installed output without making one (nullptr when none).
    [[nodiscard]] static AudioOutput* installed();
    static void install(std::unique_ptr<AudioOutput> output);
    static void resetInstance();
};

}  // namespace engine
