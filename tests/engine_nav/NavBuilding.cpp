/*
 * Assembles the building from box colliders under one root and leaves the baking to the caller.
 * The constructor makes the root first because box() parents to it, and takes wall and stopper
 * sizes from the footprints that tests check positions against, so geometry and checks cannot
 * drift apart.
 */
#include "NavBuilding.h"

#include <glm/geometric.hpp>

#include "engine/core/Mathf.h"
#include "engine/physics/BoxCollider.h"

namespace navtest {

using engine::BoxCollider;
using engine::GameObject;

namespace {
constexpr float kRampFootX = 6.0f;
constexpr float kRampTopX = -2.0f;
}  // namespace

// There is no lower bound: a point on the ground beneath the stopper counts as inside it, while
// one on the upper floor at y 3 is above the wall's top of 2.6 and outside. A positive margin
// widens the sides, not the top.
bool Footprint::contains(glm::vec3 p, float margin) const {
    return p.y < topY && p.x > minX - margin && p.x < maxX + margin && p.z > minZ - margin &&
           p.z < maxZ + margin;
}

GameObject* NavBuilding::box(const char* name, glm::vec3 center, glm::vec3 size) {
    GameObject* go = GameObject::Create(name, root);
    go->transform().localPosition = center;
    go->AddComponent<BoxCollider>()->size = size;
    return go;
}

NavBuilding::NavBuilding(bool withStopper) {
    root = GameObject::Create("Building");
    surface = root->AddComponent<engine::NavMeshSurface>();
    box("Ground", {0.0f, -0.1f, 0.0f}, {20.0f, 0.2f, 12.0f});
    box("Wall", {(kWall.minX + kWall.maxX) / 2, kWall.topY / 2, 0.0f},
        {kWall.maxX - kWall.minX, kWall.topY, kWall.maxZ - kWall.minZ});
    upperFloor = box("Upper", {-6.0f, kUpperY - 0.1f, 0.0f}, {8.0f, 0.2f, 12.0f});

    // The ramp: a slab whose top runs from (6, 0) to (-2, 3) in x and y, a little
    // longer so that it dips into the ground and laps onto the upper floor.
    const glm::vec3 down = glm::normalize(glm::vec3(kRampFootX - kRampTopX, -kUpperY, 0.0f));
    // Turns the slab's long X axis onto the slope from top to foot, the direction (8, -3, 0) made
    // unit length.
    const glm::quat turn = engine::Quaternion::FromToRotation({1.0f, 0.0f, 0.0f}, down);
    const glm::vec3 up = turn * glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 topMiddle{(kRampFootX + kRampTopX) / 2, kUpperY / 2, 4.5f};
    // The slope is sqrt(64 + 9), about 8.54, and the extra 0.4 gives 0.2 at both ends.
    const float length = glm::length(glm::vec3(kRampFootX - kRampTopX, kUpperY, 0.0f)) + 0.4f;
    // Half the thickness is taken off along the tilted normal, not straight down, so that the top
    // face passes through topMiddle.
    GameObject* ramp = box("Ramp", topMiddle - up * 0.1f, {length, 0.2f, 3.0f});
    ramp->transform().localRotation = turn;

    stopper = box("Stoper", {(kStopper.minX + kStopper.maxX) / 2, kUpperY + 1.0f, 4.5f},
                  {kStopper.maxX - kStopper.minX, 2.0f, kStopper.maxZ - kStopper.minZ});
    stopper->SetActive(withStopper);
}

float NavBuilding::rampHeightAt(float x) {
    // Linear and not clamped: x 6 gives 0, x 2 gives 1.5 and x -2 gives 3, but x 10 would give
    // -1.5.
    return (kRampFootX - x) / (kRampFootX - kRampTopX) * kUpperY;
}

}  // namespace navtest
