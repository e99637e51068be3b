#pragma once
// An echo: the signal comes back after a fixed delay, softer and darker each
// time round (a one-pole low-pass in the loop).
#include <vector>

namespace engine::synth {

class FeedbackDelay {
  public:
    FeedbackDelay(int delayFrames, float feedback, float wet, float damping = 0.3f);

    float process(float in);

  private:
    std::vector<float> line_;
    std::size_t at_ = 0;
    float feedback_;
    float wet_;
    float damping_;
    float low_ = 0.0f;
};

}  // namespace engine::synth
