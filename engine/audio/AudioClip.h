#pragma once
// A sound: a name and a length, optionally with its samples (float, -1..1,
// interleaved by channel) for an output that really plays sound. A clip may
// be made from a generator that runs on the first read of its samples, so
// outputs that never read them (the silent one) never pay for it.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    using Generator = std::function<std::vector<float>()>;

    // A clip of a given length without samples (the silent output needs none).
    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds,
                                             int frequency = 44100, int channels = 1);
    // A clip from samples; its length follows from their count.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples,
                                             int frequency, int channels = 1);
    // A clip of `frames` frames whose samples `generate` makes when first read;
    // a result of another size is cut or padded with silence.
    static std::shared_ptr<AudioClip> CreateLazy(std::string name, int frames, int frequency,
                                                 int channels, Generator generate);
    // A generated tone (sine with a short fade in and out), for code-made sounds.
    static std::shared_ptr<AudioClip> CreateTone(std::string name, float lengthSeconds, float hertz,
                                                 float amplitude = 0.3f, int frequency = 22050);

    std::string name;

    [[nodiscard]] float length() const { return length_; }
    [[nodiscard]] int frequency() const { return frequency_; }
    [[nodiscard]] int channels() const { return channels_; }
    // Sample frames (one per channel group).
    [[nodiscard]] int samples() const;
    [[nodiscard]] bool hasData() const { return generator_ || !data_.empty(); }
    // The samples; a lazy clip makes them here, once, on whichever thread asks first.
    [[nodiscard]] const std::vector<float>& data() const;
    // A lazy clip has made its samples (always true for the others).
    [[nodiscard]] bool rendered() const;

  private:
    float length_ = 0.0f;
    int frequency_ = 44100;
    int channels_ = 1;
    int frames_ = -1;  // known frame count of a lazy clip
    mutable std::vector<float> data_;
    Generator generator_;
    mutable std::once_flag made_;
    mutable std::atomic<bool> rendered_ = false;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
