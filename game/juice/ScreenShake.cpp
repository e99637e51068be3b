/*
 * shake() starts a countdown that Update runs down, offsetting the transform by two sines of
 * different frequency.
 */
#include "game/juice/ScreenShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace game {

void ScreenShake::shake(float seconds, float amplitude) {
    // A shake begun during another keeps the first rest position, not a displaced one.
    if (!shaking()) rest_ = transform().localPosition;
    length_ = left_ = std::max(seconds, 0.0f);
    amplitude_ = amplitude;
}

void ScreenShake::Update() {
    if (!shaking()) return;
    left_ = std::max(0.0f, left_ - engine::Time::deltaTime);
    if (left_ <= 0.0f) {
        transform().localPosition = rest_;
        return;
    }
    const float t = length_ - left_;
    const float fade = left_ / length_;
    // Squared, so halfway through a quarter of the amplitude is left.
    const float a = amplitude_ * fade * fade;
    transform().localPosition =
        rest_ + glm::vec3(std::sin(t * 71.0f) * a, std::sin(t * 53.0f + 1.3f) * a, 0.0f);
}

}  // namespace game
