#pragma once
// A pointer script: each queued step is one frame. An empty queue keeps the
// pointer as it was, so a held press stays held.
#include <deque>

#include "engine/core/InputSource.h"

namespace engine {

class ScriptedInput : public InputSource {
  public:
    void press(glm::vec2 at) { queue_.push_back({true, at}); }
    void moveTo(glm::vec2 at) { queue_.push_back({last().pressed, at}); }
    void release() { queue_.push_back({false, last().position}); }
    void hold(int frames) {
        for (int i = 0; i < frames; ++i) queue_.push_back(last());
    }
    // A straight drag in `frames` steps from the current position.
    void dragTo(glm::vec2 to, int frames) {
        PointerSample from = last();
        for (int i = 1; i <= frames; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(frames);
            queue_.push_back({true, from.position + (to - from.position) * t});
        }
    }
    void tap(glm::vec2 at) {
        press(at);
        release();
    }
    [[nodiscard]] bool idle() const { return queue_.empty(); }
    void clear() { queue_.clear(); }

    PointerSample sample() override {
        if (!queue_.empty()) {
            current_ = queue_.front();
            queue_.pop_front();
        }
        return current_;
    }

  private:
    PointerSample last() const { return queue_.empty() ? current_ : queue_.back(); }
    std::deque<PointerSample> queue_;
    PointerSample current_;
};

}  // namespace engine
