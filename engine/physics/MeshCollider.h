#pragma once
// A collider of a mesh's triangles, with the object's transform applied.
// Assigning a mesh cooks its triangles (later edits to that mesh are not seen
// until it is assigned again); texture coordinates are read from the mesh at
// hit time. Rays hit the front side of triangles (see Mesh.h) unless
// Physics::queriesHitBackfaces is set. Contacts of a mesh with a sphere,
// capsule or box are tested triangle by triangle; mesh against mesh by bounds.
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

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
    // The matrices between the mesh's space and the world, made once per pose.
    struct Frames {
        std::uint64_t serial = 0;
        glm::mat4 toWorld{1.0f};
        glm::mat4 toLocal{1.0f};
        glm::mat3 normals{1.0f};  // local normals to world ones
        bool mirrored = false;
    };
    [[nodiscard]] const Frames& frames() const;
    void cook();
    template <typename Test>
    bool anyTriangleNear(const Bounds& worldBox, Test test) const;
    MeshPtr mesh_;
    MeshBvh bvh_;
    std::uint64_t version_ = 0;  // moves with every cooking
    mutable Frames frames_;
};

}  // namespace engine
