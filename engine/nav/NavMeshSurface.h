#pragma once
// The walkable surface of a level: BuildNavMesh bakes the solid (non-trigger)
// box and mesh colliders active under this object into the navigation mesh
// that the NavMeshAgents of the same world walk on. Hidden objects are left
// out, so hiding a floor removes it and showing a stopper box cuts the way.
// Call it again when the level's geometry changes (a floor opened, a stopper
// moved): tiles whose geometry did not change are kept, and the agents go on
// from where they stand towards their destinations.
#include "engine/nav/NavBakeSettings.h"
#include "engine/scene/Component.h"

namespace engine {

class NavMeshSurface : public Component {
  public:
    float agentRadius = 0.3f;
    float agentHeight = 1.8f;
    float agentMaxClimb = 0.35f;
    float agentMaxSlope = 40.0f;  // degrees
    float cellSize = 0.1f;
    int tileSize = 64;  // cells along a tile's edge

    // Bakes now; false (and no mesh) when nothing walkable was found.
    bool BuildNavMesh();
    [[nodiscard]] bool baked() const { return baked_; }
    [[nodiscard]] NavBakeSettings settings() const;

    void OnDestroy() override;

  private:
    bool baked_ = false;
};

}  // namespace engine
