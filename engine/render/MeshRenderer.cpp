/*
 * Looks up the mesh through the sibling MeshFilter on each call, so nothing is cached here.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

namespace engine {

MeshPtr MeshRenderer::mesh() const {
    auto* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    MeshPtr m = mesh();
    if (!m) return Renderer::bounds();
    // Uses the box stored in the mesh, so RecalculateBounds must follow vertex edits.
    return m->bounds.transformed(transform().localToWorldMatrix());
}

}  // namespace engine
