/*
 * Keeps the clock of one main clip and its layered one-shots, and tells the output about starts,
 * changes and stops by voice id. voice_ is the state last sent for the main clip; refreshVoices
 * compares the public fields with it, so a direct write to pitch or loop reaches the output at the
 * next Update. The source's own clock decides when a sound has ended, and the output is then told
 * to stop it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Shared by the sources so that their voice ids do not collide in the one output.
int g_nextVoice = 1;
}

AudioSource::~AudioSource() {
    // Without a World the output may already be gone; never make one here.
    if (AudioOutput* out = AudioOutput::installed()) {
        // A paused clip still has playing_ set, so its voice is stopped here too.
        if (playing_) out->stop(voice_.id);
        for (const OneShot& s : oneShots_) out->stop(s.voice.id);
    }
}

void AudioSource::Awake() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDestroy() {
    Stop();
}

// ---- control ---------------------------------------------------------------------------

void AudioSource::Play() {
    // Runs before the clip check, so Play with no clip still ends the old sound. One-shots are
    // left alone.
    stopVoice();
    if (!clip) return;
    playing_ = true;
    paused_ = false;
    time_ = 0.0f;
    // Lets Update skip this frame, whose delta covers time before the sound began.
    startedFrame_ = Time::frameCount;
    voice_ = {g_nextVoice++, clip, audibleVolume(), pitch, loop, false, 0.0f};
    AudioOutput::instance().start(voice_);
}

void AudioSource::Stop() {
    stopVoice();
    for (const OneShot& s : oneShots_) AudioOutput::instance().stop(s.voice.id);
    oneShots_.clear();
}

void AudioSource::stopVoice() {
    if (playing_) AudioOutput::instance().stop(voice_.id);
    playing_ = paused_ = false;
    time_ = 0.0f;
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    AudioOutput::instance().pause(voice_.id, true);
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    AudioOutput::instance().pause(voice_.id, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot) return;
    // The scale is folded into the voice volume: volume 0.5 with scale 0.4 gives 0.2. A negative
    // scale counts as 0.
    OneShot s{{g_nextVoice++, oneShot, audibleVolume() * std::max(0.0f, volumeScale), pitch, false,
               true, 0.0f},
              0.0f,
              Time::frameCount};
    AudioOutput::instance().start(s.voice);
    oneShots_.push_back(std::move(s));
}

void AudioSource::setTime(float seconds) {
    const float len = clip ? clip->length() : 0.0f;
    time_ = std::clamp(seconds, 0.0f, len);
}

// ---- volume ------------------------------------------------------------------------------

void AudioSource::setVolume(float volume) {
    // NaN fails both comparisons in clamp and would pass through, so it is caught first.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    refreshVoices();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    refreshVoices();
}

// Tells the output about changed volume, pitch or looping of live voices.
void AudioSource::refreshVoices() {
    AudioOutput& out = AudioOutput::instance();
    // Sends only real differences; otherwise the call from Update would send an update each frame.
    if (playing_ &&
        (voice_.volume != audibleVolume() || voice_.pitch != pitch || voice_.loop != loop)) {
        voice_.volume = audibleVolume();
        voice_.pitch = pitch;
        voice_.loop = loop;
        out.update(voice_);
    }
    for (OneShot& s : oneShots_)
        if (s.voice.pitch != pitch) {
            s.voice.pitch = pitch;
            out.update(s.voice);
        }
}

// ---- the clock ---------------------------------------------------------------------------

void AudioSource::Update() {
    // Must come before refreshVoices and the clock, so that a voice about to end is neither
    // updated nor advanced.
    if (playing_ && voice_.clip != clip) stopVoice();  // a new clip ends the old one
    refreshVoices();
    // The absolute value lets a negative pitch still run towards the end. Pitch 2 turns a 0.1 s
    // frame into 0.2 s of clip, and pitch 0 holds the clock.
    const float dt = Time::unscaledDeltaTime * std::fabs(pitch);
    if (playing_ && !paused_ && startedFrame_ != Time::frameCount) advanceClip(dt);
    // One-shots keep running while the main clip is paused.
    advanceOneShots(dt);
}

void AudioSource::advanceClip(float dt) {
    const float len = voice_.clip->length();
    time_ += dt;
    if (time_ < len) return;
    if (loop && len > 0.0f) {
        // Carries the overshoot into the next round: length 1 and time 1.25 give 0.25. A looping
        // clip of zero length does not get here and stops instead.
        time_ = std::fmod(time_, len);
        return;
    }
    stopVoice();
}

void AudioSource::advanceOneShots(float dt) {
    AudioOutput& out = AudioOutput::instance();
    for (OneShot& s : oneShots_)
        if (s.startedFrame != Time::frameCount) s.time += dt;
    // Moves unfinished one-shots to the front in their order. The ended ones must stay intact
    // behind them, because their ids are still needed for the stop calls; remove_if would not
    // guarantee that.
    auto ended = std::stable_partition(oneShots_.begin(), oneShots_.end(), [](const OneShot& s) {
        return s.time < s.voice.clip->length();
    });
    for (auto it = ended; it != oneShots_.end(); ++it) out.stop(it->voice.id);
    oneShots_.erase(ended, oneShots_.end());
}

}  // namespace engine
