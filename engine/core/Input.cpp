/*
 * Turns each pointer sample into down and up edges by comparing it with the held state of the
 * sample before.
 */
#include "engine/core/Input.h"

namespace engine {

void Input::sample() {
    PointerSample s;
    if (source_) s = source_->sample();
    down_ = s.pressed && !held_;
    up_ = !s.pressed && held_;
    // Overwritten only after both edges are derived, since they need the previous value.
    held_ = s.pressed;
    position_ = s.position;
    overUi_ = (held_ || up_) && overUiTest_ ? overUiTest_(position_) : false;
}

void Input::reset() {
    source_.reset();
    overUiTest_ = nullptr;
    down_ = held_ = up_ = overUi_ = false;
    position_ = {0.0f, 0.0f};
    multiTouchEnabled = true;
}

}  // namespace engine
