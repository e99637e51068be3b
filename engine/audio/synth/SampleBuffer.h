#pragma once
// Mono samples at a rate, where code-made sounds are rendered and mixed
// before they become an AudioClip.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::synth {

class SampleBuffer {
  public:
    using Voice = std::function<float(int frame)>;
    using Effect = std::function<float(float in)>;

    SampleBuffer(int sampleRate, int frames);

    // One sample per frame from the voice, in order.
    [[nodiscard]] static SampleBuffer render(int sampleRate, int frames, const Voice& voice);
    // A loop: the voice runs over it twice and the second pass is kept, so its
    // filters are in their steady state where the loop joins itself. The voice
    // must repeat after `frames` (oscillators tuned to whole cycles, noise by
    // position modulo the loop).
    [[nodiscard]] static SampleBuffer renderLoop(int sampleRate, int frames, const Voice& voice);

    // Adds `samples` x gain from frame `at`; what falls past the end is dropped.
    void mix(int at, const std::vector<float>& samples, float gain = 1.0f);
    // As mix, but what falls past the end comes in again at the start (loops).
    void mixWrapped(int at, const std::vector<float>& samples, float gain = 1.0f);
    // Runs every sample through the effect.
    void apply(const Effect& effect);
    // Runs the buffer through the effect twice, keeping the second pass, so an
    // echo's tail at the end carries over the join onto the start.
    void applyLooped(const Effect& effect);

    // Fades the last `frames` frames out to silence, so a cut-off tail cannot click.
    void fadeOut(int frames);

    [[nodiscard]] float peak() const;
    [[nodiscard]] float rms() const;
    // Scales so the loudest sample is `target` (a silent buffer stays silent).
    void scaleToPeak(float target);
    // Scales to an RMS level, or less where that would push the peak past `maxPeak`.
    void scaleToLoudness(float rms, float maxPeak);

    // Frames in `seconds` at a rate, and the time of a frame.
    [[nodiscard]] static int framesIn(float seconds, int sampleRate);
    [[nodiscard]] static float secondsAt(int frame, int sampleRate) {
        return static_cast<float>(frame) / static_cast<float>(sampleRate);
    }

    [[nodiscard]] int sampleRate() const { return rate_; }
    [[nodiscard]] int frames() const { return static_cast<int>(samples_.size()); }
    [[nodiscard]] const std::vector<float>& samples() const { return samples_; }
    [[nodiscard]] std::vector<float> take() && { return std::move(samples_); }

  private:
    int rate_;
    std::vector<float> samples_;
};

}  // namespace engine::synth
