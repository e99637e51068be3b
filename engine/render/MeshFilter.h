#pragma once
// Holds the mesh that a MeshRenderer on the same object draws.
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshFilter : public Component {
  public:
    [[nodiscard]] const MeshPtr& sharedMesh() const { return mesh_; }
    void setSharedMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }
    // This filter's own copy of the mesh, made on first use, so edits do not reach
    // other objects sharing the original.
    [[nodiscard]] MeshPtr mesh();
    void setMesh(MeshPtr mesh);

  private:
    MeshPtr mesh_;
    Mesh* ownCopy_ = nullptr;
};

}  // namespace engine
