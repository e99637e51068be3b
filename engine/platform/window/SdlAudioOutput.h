#pragma once
// The window's audio output: plays the voices of AudioSources on the default
// sound device through SDL2 (float samples, stereo), mixed by an AudioMixer
// on SDL's audio thread; calls from the game lock the device briefly.
#include <SDL.h>

#include <memory>

#include "engine/audio/AudioOutput.h"
#include "engine/platform/window/AudioMixer.h"

namespace engine {

class SdlAudioOutput : public AudioOutput {
  public:
    // Opens the default device; null, after one log line, when there is none
    // (the game then stays silent).
    [[nodiscard]] static std::unique_ptr<SdlAudioOutput> open();
    ~SdlAudioOutput() override;

    void start(const AudioVoice& voice) override;
    void update(const AudioVoice& voice) override;
    void pause(int voiceId, bool paused) override;
    void stop(int voiceId) override;

    [[nodiscard]] int voiceCount();
    [[nodiscard]] int sampleRate() const { return mixer_.sampleRate(); }

    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

  private:
    SdlAudioOutput();
    static void fill(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
    AudioMixer mixer_;
};

}  // namespace engine
