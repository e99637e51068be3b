#include "engine/core/Input.h"

namespace engine {

void Input::sample() {
    PointerSample s;
    if (source_) s = source_->sample();
    if (swallowPress(s)) return;
    down_ = s.pressed && !held_;
    up_ = !s.pressed && held_;
    held_ = s.pressed;
    position_ = s.position;
    overUi_ = (held_ || up_) && overUiTest_ ? overUiTest_(position_) : false;
}

void Input::setModal(bool modal) {
    modal_ = modal;
    if (modal) swallowing_ = true;
}

bool Input::swallowPress(const PointerSample& s) {
    if (swallowing_ && !modal_ && !s.pressed) swallowing_ = false;
    if (!swallowing_) return false;
    down_ = held_ = up_ = overUi_ = false;
    position_ = s.position;
    return true;
}

void Input::reset() {
    source_.reset();
    overUiTest_ = nullptr;
    down_ = held_ = up_ = overUi_ = false;
    modal_ = swallowing_ = false;
    position_ = {0.0f, 0.0f};
    multiTouchEnabled = true;
}

}  // namespace engine
