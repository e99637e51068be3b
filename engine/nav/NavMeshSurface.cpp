/*
 * Bakes the colliders under its object into the current world's mesh, naming itself as owner so
 * that its destruction drops the mesh only if it was the last surface to bake.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshWorld.h"

namespace engine {

NavBakeSettings NavMeshSurface::settings() const {
    NavBakeSettings s;
    s.agentRadius = agentRadius;
    s.agentHeight = agentHeight;
    s.agentMaxClimb = agentMaxClimb;
    s.agentMaxSlope = agentMaxSlope;
    s.cellSize = cellSize;
    // Voxels are a quarter as tall as wide.
    s.cellHeight = cellSize * 0.25f;
    s.tileSize = tileSize;
    return s;
}

bool NavMeshSurface::BuildNavMesh() {
    baked_ = NavMeshWorld::current().bake(NavGeometry::collect(gameObject()), settings(), this);
    return baked_;
}

void NavMeshSurface::OnDestroy() {
    if (NavMeshWorld* nav = NavMeshWorld::existing()) nav->clear(this);
    baked_ = false;
}

}  // namespace engine
