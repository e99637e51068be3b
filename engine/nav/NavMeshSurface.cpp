#include "engine/nav/NavMeshSurface.h"

namespace engine {

// Until the Detour bake lands, agents walk straight and there is nothing to build.
bool NavMeshSurface::BuildNavMesh() {
    baked_ = true;
    return true;
}

void NavMeshSurface::OnDestroy() { baked_ = false; }

}  // namespace engine
