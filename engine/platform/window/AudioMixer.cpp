/*
 * Keeps a list of live voices and adds each one into a cleared output block, frame by frame.
 * start(), update(), pause() and stop() look a voice up by id and change its state; mix() then
 * runs mixVoice() on every voice that isn't paused and drops those it reports as ended. A stopped
 * voice stays in the list with a falling gain until mix() removes it. Nothing here locks, so the
 * caller has to keep mix() apart from the other calls.
 */
#include "engine/platform/window/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kFadeSeconds = 0.005f;
constexpr float kSilent = 1e-3f;  // a first sample this close to zero needs no fade in
}  // namespace

// At 44100 Hz a fade lasts 220.5 frames, about 0.0045 of gain per frame; the inner max keeps the
// step at 1 or below for tiny rates.
AudioMixer::AudioMixer(int sampleRate, int channels)
    : rate_(std::max(1, sampleRate)),
      channels_(std::max(1, channels)),
      fadeStep_(1.0f / std::max(1.0f, kFadeSeconds * static_cast<float>(rate_))) {}

// Skips voices that are fading out, so an id can start again while its old sound still fades. The
// pointer holds only until voices_ changes.
AudioMixer::Voice* AudioMixer::find(int id) {
    for (Voice& v : voices_)
        if (v.id == id && !v.stopping) return &v;
    return nullptr;
}

int AudioMixer::voiceCount() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.stopping; }));
}

void AudioMixer::start(const AudioVoice& voice) {
    if (!voice.clip) return;
    stop(voice.id);
    Voice v;
    v.id = voice.id;
    v.clip = voice.clip;
    // Seconds become clip frames: 0.5 s into a 22050 Hz clip is frame 11025. A negative start time
    // begins at 0.
    v.position = std::max(0.0, static_cast<double>(voice.startTime) * voice.clip->frequency());
    v.volume = voice.volume;
    v.pitch = voice.pitch;
    v.loop = voice.loop;
    const int first = static_cast<int>(v.position);
    if (voice.clip->hasData() && first < voice.clip->samples() &&
        std::fabs(voice.clip->data()[static_cast<std::size_t>(first * voice.clip->channels())]) >
            kSilent) {
        v.gain = 0.0f;
        v.gainStep = fadeStep_;
    }
    voices_.push_back(std::move(v));
}

void AudioMixer::update(const AudioVoice& voice) {
    if (Voice* v = find(voice.id)) {
        v->volume = voice.volume;
        v->pitch = voice.pitch;
        v->loop = voice.loop;
    }
}

void AudioMixer::pause(int voiceId, bool paused) {
    if (Voice* v = find(voiceId)) v->paused = paused;
}

// A playing voice fades out; a paused or silent one goes at once.
void AudioMixer::stop(int voiceId) {
    Voice* v = find(voiceId);
    if (!v) return;
    // mix() passes over paused voices, so a fade on one would not advance.
    if (v->paused || !v->clip->hasData()) {
        voices_.erase(voices_.begin() + (v - voices_.data()));
        return;
    }
    v->stopping = true;
    v->gainStep = -fadeStep_;
}

void AudioMixer::mix(float* out, int frames) {
    std::fill(out, out + static_cast<long>(frames) * channels_, 0.0f);
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [&](Voice& v) { return !v.paused && !mixVoice(v, out, frames); }),
                  voices_.end());
    for (long i = 0; i < static_cast<long>(frames) * channels_; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

bool AudioMixer::mixVoice(Voice& v, float* out, int frames) const {
    const AudioClip& clip = *v.clip;
    const int length = clip.samples();
    if (length <= 0) return false;
    // A 22050 Hz clip at pitch 1 on a 44100 Hz device moves half a frame per output frame. Only
    // the size of the pitch counts, not its sign.
    const double step = static_cast<double>(clip.frequency()) * std::fabs(v.pitch) / rate_;
    const std::vector<float>& data = clip.data();
    const int clipChannels = clip.channels();
    for (int f = 0; f < frames; ++f) {
        if (v.position >= length) {
            if (!v.loop) return false;
            v.position = std::fmod(v.position, static_cast<double>(length));
        }
        if (clip.hasData()) {
            const int i0 = static_cast<int>(v.position);
            // At position 99.5 of a 100-frame clip, a loop blends frame 99 with frame 0; a single
            // play holds frame 99.
            const int i1 = i0 + 1 < length ? i0 + 1 : (v.loop ? 0 : i0);
            const float t = static_cast<float>(v.position - i0);
            for (int c = 0; c < channels_; ++c) {
                const int src = std::min(c, clipChannels - 1);
                const float a = data[static_cast<std::size_t>(i0 * clipChannels + src)];
                const float b = data[static_cast<std::size_t>(i1 * clipChannels + src)];
                out[static_cast<long>(f) * channels_ + c] += (a + (b - a) * t) * v.volume * v.gain;
            }
        }
        // The clamp makes the gain land exactly on 0 or 1, which the equality tests below rely on.
        if (v.gainStep != 0.0f) {
            v.gain = std::clamp(v.gain + v.gainStep, 0.0f, 1.0f);
            if (v.stopping && v.gain == 0.0f) return false;
            if (v.gain == 1.0f) v.gainStep = 0.0f;
        }
        v.position += step;
    }
    return v.loop || v.position < length;
}

}  // namespace engine
