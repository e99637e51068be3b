/*
 * Runs a circular buffer one sample per call, with feedback capped below 1 so echoes die away.
 */
#include "engine/audio/synth/FeedbackDelay.h"

#include <algorithm>

namespace engine::synth {

FeedbackDelay::FeedbackDelay(int delayFrames, float feedback, float wet, float damping)
    : line_(static_cast<std::size_t>(std::max(1, delayFrames)), 0.0f),
      feedback_(std::clamp(feedback, 0.0f, 0.95f)),
      wet_(wet),
      damping_(std::clamp(damping, 0.0f, 1.0f)) {}

float FeedbackDelay::process(float in) {
    // Read before the slot is overwritten: it holds what was stored line_.size() calls ago.
    const float echo = line_[at_];
    low_ += (echo - low_) * (1.0f - damping_);
    line_[at_] = in + low_ * feedback_;
    at_ = (at_ + 1) % line_.size();
    return in + echo * wet_;
}

}  // namespace engine::synth
