/*
 * Converts a state's time and speed to fractions of its clip's length and settles which wrap mode
 * applies.
 */
#include "engine/anim/AnimationState.h"

namespace engine {

float AnimationState::normalizedTime() const {
    const float len = length();
    return len > 0.0f ? time / len : 0.0f;
}

void AnimationState::setNormalizedTime(float normalized) {
    time = normalized * length();
}

float AnimationState::normalizedSpeed() const {
    const float len = length();
    return len > 0.0f ? speed / len : 0.0f;
}

// Default means undecided and passes the choice on; if state, player and clip all leave it, Once
// applies.
WrapMode AnimationState::effectiveWrapMode(WrapMode playerMode) const {
    if (wrapMode != WrapMode::Default) return wrapMode;
    if (playerMode != WrapMode::Default) return playerMode;
    if (clip && clip->wrapMode != WrapMode::Default) return clip->wrapMode;
    return WrapMode::Once;
}

}  // namespace engine
