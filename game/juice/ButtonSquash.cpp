/*
 * Runs a scale animation on a clock: squash() sets time_ to zero, Update advances it and applies
 * factor() to the saved scale, and a negative time_ means idle.
 */
#include "game/juice/ButtonSquash.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void ButtonSquash::Awake() {
    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->onClick.AddListener([this] { squash(); });
}

void ButtonSquash::squash() {
    // A press during a squash keeps the saved scale, or a shrunken size would become the rest.
    if (time_ < 0.0f) rest_ = transform().localScale;
    time_ = 0.0f;
}

float ButtonSquash::factor(float t) {
    const float k = std::clamp(t / SECONDS, 0.0f, 1.0f);
    // Down to 0.85 in the first quarter, then a damped spring back to 1.
    if (k < 0.25f) return 1.0f - 0.15f * (k / 0.25f);
    const float s = (k - 0.25f) / 0.75f;
    // s = 0 gives 0.85, joining the dip; s = 2/3 gives about 1.05, the overshoot.
    return 1.0f - 0.15f * std::cos(s * 3.14159265f * 1.5f) * (1.0f - s);
}

void ButtonSquash::Update() {
    if (time_ < 0.0f) return;
    time_ += engine::Time::unscaledDeltaTime;
    if (time_ >= SECONDS) {
        time_ = -1.0f;
        transform().localScale = rest_;
        return;
    }
    transform().localScale = rest_ * factor(time_);
}

}  // namespace game
