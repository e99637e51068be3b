/*
 * Renders sound into a mono float buffer and shapes it in place. render fills a buffer by calling
 * a voice per frame; mix and mixWrapped add further sounds, with no clipping, so sums may exceed
 * 1. The scaling calls measure the whole buffer first, so they belong after mixing.
 */
#include "engine/audio/synth/SampleBuffer.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

SampleBuffer::SampleBuffer(int sampleRate, int frames)
    : rate_(std::max(1, sampleRate)), samples_(static_cast<std::size_t>(std::max(0, frames))) {}

int SampleBuffer::framesIn(float seconds, int sampleRate) {
    // Rounds to the nearest frame: 0.0126 s at 1000 Hz is 13 frames. Negative times give 0.
    return static_cast<int>(std::lround(std::max(0.0f, seconds) * static_cast<float>(sampleRate)));
}

SampleBuffer SampleBuffer::render(int sampleRate, int frames, const Voice& voice) {
    SampleBuffer out(sampleRate, frames);
    for (int i = 0; i < out.frames(); ++i) out.samples_[static_cast<std::size_t>(i)] = voice(i);
    return out;
}

SampleBuffer SampleBuffer::renderLoop(int sampleRate, int frames, const Voice& voice) {
    // This pass only warms up the voice's internal state; its samples are dropped.
    for (int i = 0; i < frames; ++i) static_cast<void>(voice(i));
    return render(sampleRate, frames, voice);
}

void SampleBuffer::mix(int at, const std::vector<float>& samples, float gain) {
    const int n = frames();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const long f = at + static_cast<long>(i);
        if (f >= n) break;
        if (f >= 0) samples_[static_cast<std::size_t>(f)] += samples[i] * gain;
    }
}

void SampleBuffer::mixWrapped(int at, const std::vector<float>& samples, float gain) {
    const long n = frames();
    if (n == 0) return;
    // The second modulo brings a negative start into range: at = -3 with n = 10 gives 7.
    long f = (at % n + n) % n;
    for (float s : samples) {
        samples_[static_cast<std::size_t>(f)] += s * gain;
        if (++f == n) f = 0;
    }
}

void SampleBuffer::apply(const Effect& effect) {
    for (float& s : samples_) s = effect(s);
}

void SampleBuffer::applyLooped(const Effect& effect) {
    for (float s : samples_) static_cast<void>(effect(s));
    apply(effect);
}

void SampleBuffer::fadeOut(int frames) {
    const int n = std::min(std::max(0, frames), this->frames());
    for (int i = 0; i < n; ++i) {
        // Counts back from the end and squares the ramp: five frames get gains 1, 9/16, 1/4, 1/16,
        // 0 in playing order. The max avoids dividing by zero for a single frame, which becomes
        // silent.
        const float g = static_cast<float>(i) / static_cast<float>(std::max(1, n - 1));
        samples_[static_cast<std::size_t>(this->frames() - 1 - i)] *= g * g;
    }
}

float SampleBuffer::peak() const {
    float p = 0.0f;
    for (float s : samples_) p = std::max(p, std::fabs(s));
    return p;
}

float SampleBuffer::rms() const {
    if (samples_.empty()) return 0.0f;
    double sum = 0.0;
    for (float s : samples_) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples_.size())));
}

void SampleBuffer::scaleToPeak(float target) {
    const float p = peak();
    if (p <= 0.0f) return;
    const float g = target / p;
    for (float& s : samples_) s *= g;
}

void SampleBuffer::scaleToLoudness(float rmsTarget, float maxPeak) {
    const float r = rms();
    if (r <= 0.0f) return;
    // The smaller gain wins. A non-zero RMS implies a non-zero peak, so the division holds.
    const float g = std::min(rmsTarget / r, maxPeak / peak());
    for (float& s : samples_) s *= g;
}

}  // namespace engine::synth
