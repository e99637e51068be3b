#pragma once
// The walkable surface of a level: BuildNavMesh bakes the solid (non-trigger)
// colliders active under this object into the navigation mesh that the
// NavMeshAgents of the same world walk on. Call it again when the level's
// geometry changes (a floor opened, a stopper moved).
#include "engine/scene/Component.h"

namespace engine {

class NavMeshSurface : public Component {
  public:
    float agentRadius = 0.3f;
    float agentHeight = 1.8f;
    float agentMaxClimb = 0.35f;
    float agentMaxSlope = 40.0f;  // degrees
    float cellSize = 0.1f;

    // Bakes now; false when nothing walkable was found.
    bool BuildNavMesh();
    [[nodiscard]] bool baked() const { return baked_; }

    void OnDestroy() override;

  private:
    bool baked_ = false;
};

}  // namespace engine
