/*
 * Builds clips from a bare length, from samples or from a generator that runs later. The factories
 * all pass through the length-only Create, which keeps frequency and channel count at 1 or more,
 * so later divisions by them hold. A lazy clip fixes its frame count up front, so its length is
 * known before data() renders it.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds, int frequency,
                                             int channels) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->length_ = std::max(0.0f, lengthSeconds);
    clip->frequency_ = std::max(1, frequency);
    clip->channels_ = std::max(1, channels);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples,
                                             int frequency, int channels) {
    auto clip = Create(std::move(name), 0.0f, frequency, channels);
    // Values that don't fill a whole frame add no length: 44101 stereo values make 22050 frames,
    // or 1 s at 22050 Hz.
    const auto frames = samples.size() / static_cast<std::size_t>(clip->channels_);
    clip->length_ = static_cast<float>(frames) / static_cast<float>(clip->frequency_);
    clip->data_ = std::move(samples);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::CreateTone(std::string name, float lengthSeconds, float hertz,
                                                 float amplitude, int frequency) {
    const int rate = std::max(1, frequency);
    const int frames = static_cast<int>(std::max(0.0f, lengthSeconds) * static_cast<float>(rate));
    // Half the clip caps the fade so the two ramps can't overlap; at 22050 Hz a longer tone gets
    // 110 frames each side.
    const int fade = std::min(frames / 2, rate / 200);  // 5 ms: no click at either end
    std::vector<float> data(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        float gain = amplitude;
        if (fade > 0)
            gain *= std::min({1.0f, static_cast<float>(i) / static_cast<float>(fade),
                              static_cast<float>(frames - 1 - i) / static_cast<float>(fade)});
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        data[static_cast<std::size_t>(i)] = gain * std::sin(6.28318531f * hertz * t);
    }
    return Create(std::move(name), std::move(data), rate, 1);
}

std::shared_ptr<AudioClip> AudioClip::CreateLazy(std::string name, int frames, int frequency,
                                                 int channels, Generator generate) {
    auto clip = Create(std::move(name), 0.0f, frequency, channels);
    clip->frames_ = std::max(0, frames);
    clip->length_ = static_cast<float>(clip->frames_) / static_cast<float>(clip->frequency_);
    clip->generator_ = std::move(generate);
    return clip;
}

const std::vector<float>& AudioClip::data() const {
    if (!generator_) return data_;
    // Concurrent first readers wait here until the samples are complete. If the generator throws,
    // the flag stays unset and the next call tries again.
    std::call_once(made_, [this] {
        data_ = generator_();
        data_.resize(static_cast<std::size_t>(frames_) * static_cast<std::size_t>(channels_), 0.0f);
        rendered_ = true;
    });
    return data_;
}

bool AudioClip::rendered() const {
    return !generator_ || rendered_.load();
}

int AudioClip::samples() const {
    // Answering from the fixed count avoids touching data_ while another thread may be filling it.
    if (frames_ >= 0) return frames_;
    if (hasData()) return static_cast<int>(data_.size()) / channels_;
    return static_cast<int>(std::lround(length_ * static_cast<float>(frequency_)));
}

}  // namespace engine
