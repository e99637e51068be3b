#pragma once
// The headless audio output: plays nothing and follows the live voices; one
// made to keep events also records every call, so tests can see what sounded,
// when, and at what volume.
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

class SilentAudioOutput : public AudioOutput {
  public:
    enum class Op { Start, Update, Pause, Resume, Stop };
    struct Event {
        Op op = Op::Start;
        int voice = 0;
        std::string clip;
        float volume = 0.0f;
        bool loop = false;
        bool oneShot = false;
        int frame = 0;
        float time = 0.0f;  // unscaled seconds since start
    };

    // Without keepEvents, events() stays empty (a run of many days would pile them up).
    explicit SilentAudioOutput(bool keepEvents = true) : keepEvents_(keepEvents) {}

    void start(const AudioVoice& voice) override;
    void update(const AudioVoice& voice) override;
    void pause(int voiceId, bool paused) override;
    void stop(int voiceId) override;

    [[nodiscard]] const std::vector<Event>& events() const { return events_; }
    // Voices started and not yet stopped, in start order.
    [[nodiscard]] const std::vector<AudioVoice>& liveVoices() const { return live_; }
    [[nodiscard]] int startCount(const std::string& clipName) const;
    void clear();

  private:
    void record(Op op, const AudioVoice& voice);

    bool keepEvents_;
    std::vector<Event> events_;
    std::vector<AudioVoice> live_;
};

}  // namespace engine
