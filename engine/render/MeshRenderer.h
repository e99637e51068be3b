#pragma once
// Draws the mesh of the MeshFilter on the same object.
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
  public:
    // The MeshFilter's mesh, or null.
    [[nodiscard]] MeshPtr mesh() const;
    [[nodiscard]] Bounds bounds() const override;
};

}  // namespace engine
