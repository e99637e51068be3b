#pragma once
// Where the primary pointer comes from: a script, the autopilot or the window.
#include <glm/vec2.hpp>

namespace engine {

struct PointerSample {
    bool pressed = false;            // held at the end of this frame
    glm::vec2 position{0.0f, 0.0f};  // screen pixels, origin bottom-left
};

class InputSource {
  public:
    virtual ~InputSource() = default;
    // Called once per frame, before the game's hooks run.
    virtual PointerSample sample() = 0;
};

}  // namespace engine
