/*
 * Keeps a list of live voices that start adds to, update overwrites and stop removes from,
 * matching by voice id. Each of these steps goes through record, which logs it only when events
 * are kept, so startCount stays 0 otherwise.
 */
#include "engine/audio/SilentAudioOutput.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

void SilentAudioOutput::record(Op op, const AudioVoice& voice) {
    if (!keepEvents_) return;
    // The clip's name is copied, so an event stays readable after the clip is gone; a voice
    // without a clip logs an empty name.
    events_.push_back({op, voice.id, voice.clip ? voice.clip->name : std::string{}, voice.volume,
                       voice.loop, voice.oneShot, Time::frameCount, Time::unscaledTime});
}

void SilentAudioOutput::start(const AudioVoice& voice) {
    record(Op::Start, voice);
    live_.push_back(voice);
}

void SilentAudioOutput::update(const AudioVoice& voice) {
    for (AudioVoice& v : live_)
        if (v.id == voice.id) {
            v = voice;
            record(Op::Update, voice);
        }
}

void SilentAudioOutput::pause(int voiceId, bool paused) {
    for (const AudioVoice& v : live_)
        if (v.id == voiceId) record(paused ? Op::Pause : Op::Resume, v);
}

void SilentAudioOutput::stop(int voiceId) {
    auto it = std::find_if(live_.begin(), live_.end(),
                           [voiceId](const AudioVoice& v) { return v.id == voiceId; });
    if (it == live_.end()) return;
    // Logged before the erase, which destroys the voice being read.
    record(Op::Stop, *it);
    live_.erase(it);
}

int SilentAudioOutput::startCount(const std::string& clipName) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const Event& e) {
        return e.op == Op::Start && e.clip == clipName;
    }));
}

void SilentAudioOutput::clear() {
    events_.clear();
    live_.clear();
}

}  // namespace engine
