/*
 * Keeps a list of playing voices and, once per device buffer, sums them into interleaved floats.
 * Game-side calls add, change or remove entries by id, while mix() moves their positions on and
 * drops those that have ended. Both sides share the voice list with no lock here, so the caller
 * must serialise them.
 */
#include "engine/platform/window/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixer::AudioMixer(int sampleRate, int channels)
    : rate_(std::max(1, sampleRate)), channels_(std::max(1, channels)) {}

AudioMixer::Voice* AudioMixer::find(int id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

void AudioMixer::start(const AudioVoice& voice) {
    if (!voice.clip) return;
    // Starting an id that is already playing replaces it, so an id appears at most once and find()
    // can stop at its first match.
    stop(voice.id);
    Voice v;
    v.id = voice.id;
    v.clip = voice.clip;
    v.position = std::max(0.0, static_cast<double>(voice.startTime) * voice.clip->frequency());
    v.volume = voice.volume;
    v.pitch = voice.pitch;
    v.loop = voice.loop;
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

void AudioMixer::stop(int voiceId) {
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [&](const Voice& v) { return v.id == voiceId; }),
                  voices_.end());
}

void AudioMixer::mix(float* out, int frames) {
    std::fill(out, out + static_cast<long>(frames) * channels_, 0.0f);
    // A paused voice skips mixVoice() altogether, so it keeps both its place and its position.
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
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz device steps by 0.5.
    // A negative pitch moves forward at its magnitude.
    const double step = static_cast<double>(clip.frequency()) * std::fabs(v.pitch) / rate_;
    const std::vector<float>& data = clip.data();
    const int clipChannels = clip.channels();
    for (int f = 0; f < frames; ++f) {
        if (v.position >= length) {
            if (!v.loop) return false;
            // fmod keeps the overshoot, so a loop does not drift: position 100.5 in a 100-frame
            // clip resumes at 0.5.
            v.position = std::fmod(v.position, static_cast<double>(length));
        }
        if (clip.hasData()) {
            const int i0 = static_cast<int>(v.position);
            // The last frame blends towards frame 0 when looping, otherwise towards itself, so the
            // read stays inside the clip.
            const int i1 = i0 + 1 < length ? i0 + 1 : (v.loop ? 0 : i0);
            const float t = static_cast<float>(v.position - i0);
            for (int c = 0; c < channels_; ++c) {
                const int src = std::min(c, clipChannels - 1);
                const float a = data[static_cast<std::size_t>(i0 * clipChannels + src)];
                const float b = data[static_cast<std::size_t>(i1 * clipChannels + src)];
                out[static_cast<long>(f) * channels_ + c] += (a + (b - a) * t) * v.volume;
            }
        }
        v.position += step;
    }
    return v.loop || v.position < length;
}

}  // namespace engine
