/*
 * Recasts the probe's ray on each Update and overwrites flag, so a miss or a hit on an object of
 * another name clears it at once.
 */
#include "game/plays/LaserRayCode.h"

#include "engine/core/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"

namespace game {

void LaserRayCode::Update() {
    const engine::Ray ray(transform().position(), -transform().forward());
    engine::RaycastHit hit;
    flag = engine::Physics::Raycast(ray, hit, kRayLength) && hit.collider &&
           hit.collider->gameObject().name == "make_face";
}

}  // namespace game
