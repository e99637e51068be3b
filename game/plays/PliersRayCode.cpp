/*
 * Casts along the probe's own down axis each Update, so tilting the probe tilts the ray, and
 * writes pos only on a hit.
 */
#include "game/plays/PliersRayCode.h"

#include "engine/core/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Transform.h"

namespace game {

void PliersRayCode::Update() {
    const engine::Ray ray(transform().position(), -transform().up());
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray, hit, kRayLength)) pos = hit.point;
}

}  // namespace game
