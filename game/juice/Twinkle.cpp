/*
 * Advances a private clock and derives scale, rotation and opacity from it each frame.
 */
#include "game/juice/Twinkle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace game {

float Twinkle::size(float t) {
    const float k = std::fmod(std::max(t, 0.0f), CYCLE) / CYCLE;
    // Squared sine: 0 at both ends of the cycle, so the loop has no jump, and 1 at 0.45 s.
    return std::pow(std::sin(k * 3.14159265f), 2.0f);
}

void Twinkle::Update() {
    time_ += engine::Time::deltaTime;
    const float s = size(time_ + phase);
    transform().localScale = glm::vec3(s);
    transform().localRotation = engine::Quaternion::Euler(0.0f, 0.0f, (time_ + phase) * 90.0f);
    if (auto* graphic = gameObject().GetComponent<engine::Graphic>()) graphic->color.a = s;
}

}  // namespace game
