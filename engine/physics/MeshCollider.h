#pragma once
// A collider of a mesh's triangles, with the object's transform applied.
// Assigning a mesh cooks its triangles (later edits to that mesh are not seen
// until it is assigned again); texture coordinates are read from the mesh at
// hit time. Rays hit the front side of triangles (see Mesh.h) unless
// Physics::queriesHitBackfaces is set. Contacts of a mesh with a sphere,
// capsule or box are tested triangle by triangle; mesh against mesh by bounds.
#include "engine/physics/Collider.h"
#include "engine/physics/MeshBvh.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshCollider : public Collider {
  public:
    [[nodiscard]] const MeshPtr& sharedMesh() const { return mesh_; }
    void setSharedMesh(MeshPtr mesh);
    bool convex = false;  // accepted for scene set-up; the triangles are always used

    [[nodiscard]] Bounds bounds() const override;
    [[nodiscard]] const MeshBvh& bvh() const { return bvh_; }
    // Whether any triangle, in the world, touches the shape.
    [[nodiscard]] bool touches(const WorldBox& box) const;
    [[nodiscard]] bool touches(const WorldCapsule& capsule) const;

  protected:
    [[nodiscard]] ShapeInputs shapeInputs() const override;
    bool raycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

  private:
    void cook();
    template <typename Test>
    bool anyTriangleNear(const Bounds& worldBox, Test test) const;
    MeshPtr mesh_;
    MeshBvh bvh_;
    std::uint64_t version_ = 0;  // moves with every cooking
};

}  // namespace engine
