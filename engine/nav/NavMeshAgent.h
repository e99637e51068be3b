#pragma once
// Stand-in for navigation-mesh movement: there is no mesh, so the agent walks
// in a straight line to its destination at `speed` (horizontal units per
// second), its height following so that it arrives at the destination height
// plus baseOffset. It stops within stoppingDistance, turns towards its motion
// at angularSpeed and moves every frame in Update. Acceleration is not modelled.
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {

class NavMeshAgent : public Component {
  public:
    float speed = 3.5f;
    float angularSpeed = 120.0f;  // degrees per second
    float acceleration = 8.0f;    // accepted, not modelled
    float stoppingDistance = 0.0f;
    float baseOffset = 0.0f;  // height of the object above the walking surface
    bool updatePosition = true;
    bool updateRotation = true;
    bool autoBraking = true;
    bool isStopped = false;

    bool SetDestination(glm::vec3 target);
    [[nodiscard]] glm::vec3 destination() const { return destination_; }
    void ResetPath();
    bool Warp(glm::vec3 position);

    [[nodiscard]] bool hasPath() const { return hasPath_; }
    [[nodiscard]] bool pathPending() const { return false; }
    [[nodiscard]] bool isOnNavMesh() const { return true; }
    // Straight-line distance from the agent's foot point to the destination; 0 without a path.
    [[nodiscard]] float remainingDistance() const;
    [[nodiscard]] glm::vec3 velocity() const { return velocity_; }

    void Update() override;

  private:
    [[nodiscard]] glm::vec3 footPoint() const;
    glm::vec3 destination_{0.0f};
    glm::vec3 velocity_{0.0f};
    bool hasPath_ = false;
};

}  // namespace engine
