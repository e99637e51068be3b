/*
 * Each frame takes the flat heading from baseTransform to lookTransform and turns its own object
 * part of the way there. Without both transforms it does nothing.
 */
#include "game/clinic/LookAtSmoothXZCode.h"

#include <glm/geometric.hpp>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace game {

void LookAtSmoothXZCode::Update() {
    if (!lookTransform || !baseTransform) return;
    const glm::vec3 base = baseTransform->position();
    const glm::vec3 target = lookTransform->position();
    if (glm::distance(target, base) < 0.01f) return;
    const glm::vec3 along{target.x - base.x, 0.0f, target.z - base.z};
    // Straight above or below gives no heading to turn to.
    if (glm::length(along) < 0.00001f) return;
    const glm::quat wanted = engine::Quaternion::LookRotation(along, {0.0f, 1.0f, 0.0f});
    // The step is a share of the remaining turn: with time 5 and a frame of 0.02 s it is a tenth,
    // so the turn slows as it closes in.
    transform().setRotation(
        engine::Quaternion::Slerp(transform().rotation(), wanted, engine::Time::deltaTime * time));
}

}  // namespace game
