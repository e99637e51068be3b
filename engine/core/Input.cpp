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
    if (modal) interrupted_ = true;
}

// A press that a modal layer interrupted, or that began on it, stays away from
// the game until the finger comes up, during the layer or after it.
bool Input::swallowPress(const PointerSample& s) {
    if (!s.pressed)
        interrupted_ = false;
    else if (modal_)
        interrupted_ = true;
    if (!modal_ && !interrupted_) return false;
    down_ = held_ = up_ = overUi_ = false;
    position_ = s.position;
    return true;
}

void Input::reset() {
    source_.reset();
    overUiTest_ = nullptr;
    down_ = held_ = up_ = overUi_ = false;
    modal_ = interrupted_ = false;
    position_ = {0.0f, 0.0f};
    multiTouchEnabled = true;
}

}  // namespace engine
