/*
 * Tests rays, boxes and capsules against a mesh placed in the world, using a triangle tree kept in
 * the mesh's own space. Assigning a mesh refits or rebuilds that tree. Ray casts carry the ray
 * into mesh space; box and capsule tests carry only a query box there and bring each candidate
 * triangle back to the world. Both take their matrices from one cache, renewed when the pose
 * serial changes.
 */
#include "engine/physics/MeshCollider.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "engine/physics/Physics.h"
#include "engine/physics/ShapeTests.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// The last tree built and the mesh it was built for: a shared asset mesh that
// each new customer's collider is given again is cooked once, not per customer.
struct LastCooked {
    // Weak, so the cache does not keep a released mesh alive.
    std::weak_ptr<const Mesh> mesh;
    MeshBvh bvh;
};
LastCooked g_lastCooked;
}  // namespace

// The version moves on each call, even for null or the same mesh. Refitting comes first because it
// keeps the tree when only vertex positions differ; a failed refit changes nothing, and cook()
// takes over.
void MeshCollider::setSharedMesh(MeshPtr mesh) {
    ++version_;
    mesh_ = std::move(mesh);
    if (!mesh_)
        bvh_.clear();
    else if (!bvh_.refit(mesh_->vertices, mesh_->triangles))
        cook();
}

void MeshCollider::cook() {
    LastCooked& last = g_lastCooked;
    // Needs a non-null mesh_, which setSharedMesh ensures; otherwise an expired entry, locking to
    // null, would match. The pointer alone is not enough, since the same mesh may have been edited
    // since.
    if (last.mesh.lock() == mesh_ && last.bvh.builtFrom(mesh_->vertices, mesh_->triangles)) {
        bvh_ = last.bvh;
        return;
    }
    bvh_.build(mesh_->vertices, mesh_->triangles);
    last.mesh = mesh_;
    last.bvh = bvh_;
}

Collider::ShapeInputs MeshCollider::shapeInputs() const {
    return {{}, version_};
}

Bounds MeshCollider::bounds() const {
    if (bvh_.empty()) return Bounds(transform().position(), glm::vec3(0.0f));
    return bvh_.bounds().transformed(transform().localToWorldMatrix());
}

const MeshCollider::Frames& MeshCollider::frames() const {
    const std::uint64_t serial = poseSerial();
    if (frames_.serial == serial) return frames_;
    frames_.serial = serial;
    frames_.toWorld = transform().localToWorldMatrix();
    frames_.toLocal = glm::inverse(frames_.toWorld);
    // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1, 1),
    // normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles to edge (1, -1, 0) stretched to
    // (2, -1, 0).
    frames_.normals = glm::transpose(glm::inverse(glm::mat3(frames_.toWorld)));
    frames_.mirrored = glm::determinant(glm::mat3(frames_.toWorld)) < 0.0f;
    return frames_;
}

template <typename Test>
bool MeshCollider::anyTriangleNear(const Bounds& worldBox, Test test) const {
    if (bvh_.empty()) return false;
    const Frames& f = frames();
    struct Search {
        const Test& test;
        glm::mat4 toWorld;
        bool touching = false;
    } search{test, f.toWorld};
    const Bounds localBox = worldBox.transformed(f.toLocal);
    // One captured reference: the visitor fits in the function object, so a
    // contact test allocates nothing.
    bvh_.query(localBox, [&search](const MeshBvh::Triangle& t) {
        const glm::mat4& m = search.toWorld;
        // Tested in the world because uneven scale would distort a capsule's round section in mesh
        // space. The first touch ends the query.
        search.touching =
            search.test(glm::vec3(m * glm::vec4(t.a, 1.0f)), glm::vec3(m * glm::vec4(t.b, 1.0f)),
                        glm::vec3(m * glm::vec4(t.c, 1.0f)));
        return !search.touching;
    });
    return search.touching;
}

bool MeshCollider::touches(const WorldBox& box) const {
    Bounds around =
        Bounds(glm::vec3(0.0f), box.half * 2.0f)
            .transformed(glm::mat4(glm::vec4(box.axes[0], 0.0f), glm::vec4(box.axes[1], 0.0f),
                                   glm::vec4(box.axes[2], 0.0f), glm::vec4(box.center, 1.0f)));
    return anyTriangleNear(around, [&](glm::vec3 a, glm::vec3 b, glm::vec3 c) {
        return ShapeTests::boxTriangle(box, a, b, c);
    });
}

bool MeshCollider::touches(const WorldCapsule& capsule) const {
    Bounds around = Bounds::fromMinMax(glm::min(capsule.a, capsule.b) - glm::vec3(capsule.radius),
                                       glm::max(capsule.a, capsule.b) + glm::vec3(capsule.radius));
    return anyTriangleNear(around, [&](glm::vec3 a, glm::vec3 b, glm::vec3 c) {
        return ShapeTests::capsuleTriangle(capsule, a, b, c);
    });
}

bool MeshCollider::raycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    if (!mesh_ || bvh_.empty()) return false;
    const Frames& f = frames();
    glm::vec3 o = glm::vec3(f.toLocal * glm::vec4(ray.origin, 1.0f));
    // Left unnormalised so t means the same in both spaces: at scale 2, direction (1, 0, 0)
    // becomes (0.5, 0, 0), and a triangle at local x = 3 is hit from the origin at t = 6, world x
    // = 6.
    glm::vec3 d = glm::vec3(f.toLocal * glm::vec4(ray.direction, 0.0f));
    // A mirroring transform turns the winding over, and with it the front side.
    const bool mirrored = f.mirrored;
    MeshBvh::Sides sides = MeshBvh::Sides::Both;
    if (!Physics::queriesHitBackfaces)
        sides = mirrored ? MeshBvh::Sides::Back : MeshBvh::Sides::Front;
    MeshBvh::Hit h;
    if (!bvh_.raycast(o, d, maxDistance, sides, h)) return false;
    const MeshBvh::Triangle& tri = bvh_.triangles()[static_cast<std::size_t>(h.triangle)];
    glm::vec3 localNormal = glm::cross(tri.b - tri.a, tri.c - tri.a);
    glm::vec3 n = f.normals * localNormal;
    float nl = glm::length(n);
    // A normal of zero length cannot be normalised, so the hit then faces straight back along the
    // ray.
    n = nl > 0.0f ? n / nl : -ray.direction;
    if (glm::dot(n, ray.direction) > 0.0f) n = -n;  // the side the ray came from

    hit.distance = h.t;
    hit.point = ray.GetPoint(h.t);
    hit.normal = n;
    hit.triangleIndex = tri.index;
    hit.barycentricCoordinate = {1.0f - h.u - h.v, h.u, h.v};
    // Texture coordinates come from the mesh as it is now (they may be written after cooking).
    const auto base = static_cast<std::size_t>(tri.index) * 3;
    const auto& idx = mesh_->triangles;
    const auto& uv = mesh_->uv;
    if (base + 2 < idx.size()) {
        auto i0 = static_cast<std::size_t>(idx[base]), i1 = static_cast<std::size_t>(idx[base + 1]),
             i2 = static_cast<std::size_t>(idx[base + 2]);
        // A negative index turns into a huge unsigned value and fails here too; textureCoord then
        // keeps its earlier value.
        if (i0 < uv.size() && i1 < uv.size() && i2 < uv.size())
            hit.textureCoord = uv[i0] * hit.barycentricCoordinate.x +
                               uv[i1] * hit.barycentricCoordinate.y +
                               uv[i2] * hit.barycentricCoordinate.z;
    }
    return true;
}

}  // namespace engine
