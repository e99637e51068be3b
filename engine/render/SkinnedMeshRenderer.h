#pragma once
// A deformable mesh: the shared mesh plus this renderer's blend-shape weights
// (0..100 each, by shape index). BakeMesh gives the current pose.
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
  public:
    [[nodiscard]] const MeshPtr& sharedMesh() const { return mesh_; }
    void setSharedMesh(MeshPtr mesh);

    // -1 when there is no mesh or the mesh has no shape of that name.
    [[nodiscard]] int GetBlendShapeIndex(std::string_view shapeName) const;
    // An index the mesh does not have (for example -1 from a failed look-up) is skipped.
    void SetBlendShapeWeight(int index, float weight);
    [[nodiscard]] float GetBlendShapeWeight(int index) const;  // 0 for an unknown index
    // By name; a missing shape is skipped silently. Returns whether it was set.
    bool SetBlendShapeWeight(std::string_view shapeName, float weight);

    // The current pose in this renderer's local space: every vertex moved by
    // weight / 100 x its shape offsets; normals likewise and renormalised; the
    // texture coordinates, colours and sub-meshes copied. `out` gets no blend shapes.
    void BakeMesh(Mesh& out) const;

    [[nodiscard]] Bounds bounds() const override;

  private:
    MeshPtr mesh_;
    std::vector<float> weights_;
};

}  // namespace engine
