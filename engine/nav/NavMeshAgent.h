#pragma once
// Navigation-mesh movement: the agent walks its object over the World's baked
// navigation mesh (see NavMeshSurface) as one agent of a crowd, so it goes
// around walls and around other agents, speeding up and braking at
// `acceleration`. The object's y is the surface height plus baseOffset.
//
// An agent is placed on the mesh when it wakes, when a bake happens and when
// its object is moved by hand: it snaps to the nearest mesh point within a
// metre across and a metre and a half up or down; farther off (or with no
// mesh, or with the crowd's NavMeshWorld::kMaxAgents places taken)
// isOnNavMesh() is false and it stands still. A destination is looked for
// within two metres of the mesh; a destination the mesh cannot reach gives a
// partial path to the nearest reachable point (pathStatus). Changes to speed, acceleration and
// isStopped apply at the next crowd step. The crowd steps once a frame (NavMeshWorld says where).
#include <glm/vec3.hpp>

#include "engine/nav/NavMeshPathStatus.h"
#include "engine/scene/Component.h"

namespace engine {

class NavMeshAgent : public Component {
  public:
    float speed = 3.5f;
    float angularSpeed = 120.0f;  // degrees per second
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    float baseOffset = 0.0f;  // height of the object above the walking surface
    float radius = 0.3f;
    float height = 1.8f;
    bool updatePosition = true;
    bool updateRotation = true;
    bool autoBraking = true;  // accepted; the crowd always brakes into the path's end
    bool isStopped = false;   // holds the agent where it is, keeping its path

    // Asks for a path to the mesh point nearest to target (found over the next
    // frames: pathPending). False when the agent or the target is off the mesh.
    bool SetDestination(glm::vec3 target);
    [[nodiscard]] glm::vec3 destination() const { return destination_; }
    void ResetPath();
    // Moves the agent to the mesh point nearest to position (its foot point),
    // keeping its destination; false when that is off the mesh.
    bool Warp(glm::vec3 position);

    [[nodiscard]] bool hasPath() const;
    [[nodiscard]] bool pathPending() const;
    [[nodiscard]] NavMeshPathStatus pathStatus() const;
    [[nodiscard]] bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    // Along the path from the agent to its end; infinity while the path is pending, 0 without one.
    [[nodiscard]] float remainingDistance() const;
    [[nodiscard]] glm::vec3 velocity() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    friend class NavMeshWorld;
    glm::vec3 destination_{0.0f};
    glm::vec3 pathEnd_{0.0f};      // where the path ended when the agent arrived
    glm::vec3 lastWritten_{0.0f};  // the position this agent last gave its object
    int crowdIndex_ = -1;
    bool hasPath_ = false;
    bool arrived_ = false;
    bool pathFailed_ = false;
    bool endedShort_ = false;  // the path it arrived along stopped short of the destination
    bool written_ = false;
};

}  // namespace engine
