/*
 * Holds blend-shape weights for a shared mesh and applies them on the CPU. Weights run parallel to
 * the mesh's shape list, but the two can differ in length when shapes are added or cleared later,
 * so each access checks its index. BakeMesh writes a deformed copy into a caller's mesh and leaves
 * the shared one untouched.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <glm/geometric.hpp>

#include "engine/scene/GameObject.h"

namespace engine {

void SkinnedMeshRenderer::setSharedMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    // Old weights are dropped because their indices referred to the previous mesh's shapes.
    weights_.assign(mesh_ ? static_cast<std::size_t>(mesh_->blendShapeCount()) : 0, 0.0f);
}

int SkinnedMeshRenderer::GetBlendShapeIndex(std::string_view shapeName) const {
    return mesh_ ? mesh_->GetBlendShapeIndex(shapeName) : -1;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!mesh_ || index < 0 || index >= mesh_->blendShapeCount()) return;
    // Shapes added to the mesh after it was assigned get weight slots on demand.
    if (static_cast<std::size_t>(index) >= weights_.size())
        weights_.resize(static_cast<std::size_t>(mesh_->blendShapeCount()), 0.0f);
    weights_[static_cast<std::size_t>(index)] = weight;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= weights_.size()) return 0.0f;
    return weights_[static_cast<std::size_t>(index)];
}

bool SkinnedMeshRenderer::SetBlendShapeWeight(std::string_view shapeName, float weight) {
    int index = GetBlendShapeIndex(shapeName);
    if (index < 0) return false;
    SetBlendShapeWeight(index, weight);
    return true;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    // The target must not be the shared mesh itself, since clearing it would empty the source
    // before it is read.
    out.Clear();
    if (!mesh_) return;
    const Mesh& src = *mesh_;
    out.name = src.name;
    out.vertices = src.vertices;
    out.normals = src.normals;
    out.uv = src.uv;
    out.colors = src.colors;
    const int subs = src.subMeshCount();
    if (subs <= 1) {
        out.triangles = src.triangles;
    } else {
        // Going through SetTriangles declares the ranges in the output; copying triangles alone
        // would merge everything into one sub-mesh.
        for (int i = 0; i < subs; ++i) out.SetTriangles(src.GetTriangles(i), i);
    }
    bool normalsMoved = false;
    const std::size_t n = out.vertices.size();
    for (std::size_t s = 0; s < weights_.size(); ++s) {
        // Weight 50 gives w = 0.5, so an offset of (0, 2, 0) raises the vertex by 1. Nothing is
        // clamped: 150 overshoots to 1.5 times the offset.
        const float w = weights_[s] / 100.0f;
        if (w == 0.0f) continue;
        const BlendShape* shape = src.blendShape(static_cast<int>(s));
        // Weights can outnumber the shapes after ClearBlendShapes on the mesh.
        if (!shape) continue;
        for (std::size_t v = 0; v < n && v < shape->deltaVertices.size(); ++v)
            out.vertices[v] += shape->deltaVertices[v] * w;
        if (out.normals.size() == n && !shape->deltaNormals.empty()) {
            for (std::size_t v = 0; v < n && v < shape->deltaNormals.size(); ++v)
                out.normals[v] += shape->deltaNormals[v] * w;
            normalsMoved = true;
        }
    }
    // Normalising waits until all shapes are added, because doing it after each one would make the
    // result depend on shape order.
    if (normalsMoved)
        for (glm::vec3& nrm : out.normals) {
            float len = glm::length(nrm);
            if (len > 1e-12f) nrm /= len;
        }
    out.RecalculateBounds();
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (!mesh_) return Renderer::bounds();
    return mesh_->bounds.transformed(transform().localToWorldMatrix());
}

}  // namespace engine
