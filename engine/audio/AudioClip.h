#pragma once
// A sound: a name and a length, optionally with its samples (float, -1..1,
// interleaved by channel) for an output that really plays sound.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    // A clip of a given length without samples (the silent output needs none).
    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds,
                                             int frequency = 44100, int channels = 1);
    // A clip from samples; its length follows from their count.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples,
                                             int frequency, int channels = 1);
    // A generated tone (sine with a short fade in and out), for code-made sounds.
    static std::shared_ptr<AudioClip> CreateTone(std::string name, float lengthSeconds, float hertz,
                                                 float amplitude = 0.3f, int frequency = 22050);

    std::string name;

    [[nodiscard]] float length() const { return length_; }
    [[nodiscard]] int frequency() const { return frequency_; }
    [[nodiscard]] int channels() const { return channels_; }
    // Sample frames (one per channel group).
    [[nodiscard]] int samples() const;
    [[nodiscard]] bool hasData() const { return !data_.empty(); }
    [[nodiscard]] const std::vector<float>& data() const { return data_; }

  private:
    float length_ = 0.0f;
    int frequency_ = 44100;
    int channels_ = 1;
    std::vector<float> data_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
