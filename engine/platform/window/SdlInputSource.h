#pragma once
// The window's primary pointer: the left mouse button, or the first finger on
// a touch screen, in screen pixels with the origin at the bottom left. Every
// press and release reaches the game even when both fall between two frames:
// changes queue up and each frame takes the next one (moves only update the
// position). While a modal panel shows, presses go to it and the game sees
// the pointer up.
#include <deque>

#include "engine/core/InputSource.h"

namespace engine {

class SdlInputSource : public InputSource {
  public:
    // Called by the window as events arrive.
    void pointerDown(glm::vec2 at);
    void pointerMove(glm::vec2 at);
    void pointerUp(glm::vec2 at);
    // The pointer is gone (focus lost): release a press that is held.
    void cancel();

    PointerSample sample() override;

    [[nodiscard]] bool pressed() const { return latest().pressed; }

  private:
    [[nodiscard]] PointerSample latest() const {
        return pending_.empty() ? current_ : pending_.back();
    }
    void push(PointerSample s);

    static constexpr std::size_t kMaxPending = 16;
    std::deque<PointerSample> pending_;
    PointerSample current_;
};

}  // namespace engine
