#pragma once
// The navigation of one World: the baked mesh and the crowd its agents walk in.
// The World holds it through the end-of-frame system made on first use (as it
// holds its physics), so each World starts without a mesh and tests need no
// reset. Recast and Detour stay behind this header.
//
// Frame order: the crowd steps once a frame, from the Update of the first live
// NavMeshAgent (agents Update in creation order). That step applies this
// frame's agent settings and the destinations set since the last step, moves
// every agent and writes their transforms; components updating later in the
// frame see the new positions, those before see last frame's.
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/nav/NavBakeSettings.h"
#include "engine/nav/NavMeshPathStatus.h"

namespace engine {

class NavGeometry;
class NavMeshAgent;

class NavMeshWorld {
  public:
    static constexpr int kMaxAgents = 256;

    NavMeshWorld();
    NavMeshWorld(const NavMeshWorld&) = delete;
    NavMeshWorld& operator=(const NavMeshWorld&) = delete;
    ~NavMeshWorld();

    // The running World's navigation, made on first use.
    [[nodiscard]] static NavMeshWorld& current();
    // The running World's navigation if it has any yet, else null.
    [[nodiscard]] static NavMeshWorld* existing();

    // Replaces the mesh with a bake of the geometry; every agent is put back on
    // the new mesh where it stands, keeping its destination. False (and no
    // mesh) when nothing walkable was found. The owner is the surface that baked.
    bool bake(const NavGeometry& geometry, const NavBakeSettings& settings, const void* owner);
    // Drops the mesh if the owner baked it; its agents leave the mesh.
    void clear(const void* owner);
    [[nodiscard]] bool hasMesh() const;
    // Tiles made and tiles copied from the previous bake by the last bake.
    [[nodiscard]] int tilesBuilt() const;
    [[nodiscard]] int tilesReused() const;

    // The nearest point of the mesh within a small box around p.
    [[nodiscard]] bool nearestPoint(glm::vec3 p, glm::vec3 halfExtents, glm::vec3& onMesh) const;

    // The corners of the shortest way on the mesh from `from` to `to`, each end
    // taken to the mesh within halfExtents; a way that cannot reach `to` ends
    // where the mesh comes closest. False when an end is off the mesh.
    bool findPath(glm::vec3 from, glm::vec3 to, glm::vec3 halfExtents,
                  std::vector<glm::vec3>& corners) const;

    // Agents (called by NavMeshAgent).
    void attach(NavMeshAgent& agent);
    void detach(NavMeshAgent& agent);
    void stepOnce();
    bool requestDestination(NavMeshAgent& agent);
    void stop(NavMeshAgent& agent);
    bool warp(NavMeshAgent& agent, glm::vec3 foot);
    [[nodiscard]] bool pathPending(const NavMeshAgent& agent) const;
    [[nodiscard]] float remainingDistance(const NavMeshAgent& agent) const;
    [[nodiscard]] NavMeshPathStatus pathStatus(const NavMeshAgent& agent) const;
    [[nodiscard]] glm::vec3 velocity(const NavMeshAgent& agent) const;
    [[nodiscard]] int agentsOnMesh() const;

  private:
    struct State;
    void endFrame();
    bool place(NavMeshAgent& agent, glm::vec3 foot, glm::vec3 velocity);
    void leave(NavMeshAgent& agent);
    void syncBeforeStep(NavMeshAgent& agent);
    void checkArrival(NavMeshAgent& agent);
    void writeBack(NavMeshAgent& agent, float dt);
    [[nodiscard]] glm::vec3 footOf(const NavMeshAgent& agent) const;

    std::unique_ptr<State> state_;
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshAgent*> stepAgents_;  // those of the step, kept so it allocates nothing
    bool stepped_ = false;
};

}  // namespace engine
