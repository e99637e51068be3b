/*
 * Flattens the box and mesh colliders under an object into one list of world-space triangles. The
 * collecting pass picks the colliders, each shape is broken into triangles, and every corner goes
 * through one function that stores it and grows the bounds. Winding is kept consistent throughout,
 * because it tells which side a triangle faces.
 */
#include "engine/nav/NavGeometry.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/GameObject.h"

namespace engine {

NavGeometry NavGeometry::collect(const GameObject& root) {
    NavGeometry geometry;
    for (const Collider* c : root.GetComponentsInChildren<Collider>(false)) {
        // Triggers and inactive colliders add no geometry; neither do collider types other than
        // the two tested below.
        if (c->isTrigger || !c->isActiveAndEnabled()) continue;
        if (auto* box = dynamic_cast<const BoxCollider*>(c))
            geometry.addBox(*box);
        else if (auto* mesh = dynamic_cast<const MeshCollider*>(c))
            geometry.addMesh(*mesh);
    }
    return geometry;
}

// The first vertex sets both bounds, so the origin never stretches them. The index counts
// vertices, not floats: a third vertex brings 9 floats, and 9 / 3 - 1 gives 2.
int NavGeometry::addVertex(glm::vec3 v) {
    if (vertices_.empty()) {
        min_ = max_ = v;
    } else {
        min_ = glm::min(min_, v);
        max_ = glm::max(max_, v);
    }
    vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
    return static_cast<int>(vertices_.size() / 3) - 1;
}

// Corners are not shared between triangles. A braced list is evaluated left to right, so the
// indices keep the order a, b, c.
void NavGeometry::addTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    triangles_.insert(triangles_.end(), {addVertex(a), addVertex(b), addVertex(c)});
}

// Six faces of two triangles each, every one wound to face out of the box.
void NavGeometry::addBox(const BoxCollider& collider) {
    const WorldBox box = *collider.worldBox();
    for (int axis = 0; axis < 3; ++axis) {
        // The other two axes in cyclic order: for axis 1, u comes from axis 2 and v from axis 0.
        const glm::vec3 u = box.axes[(axis + 1) % 3] * box.half[(axis + 1) % 3];
        const glm::vec3 v = box.axes[(axis + 2) % 3] * box.half[(axis + 2) % 3];
        for (float side : {-1.0f, 1.0f}) {
            const glm::vec3 out = box.axes[axis] * side;
            const glm::vec3 mid = box.center + out * box.half[axis];
            std::array<glm::vec3, 4> q{mid - u - v, mid + u - v, mid + u + v, mid - u + v};
            // The corner order is the same for both sides, so one of the two faces starts out
            // wound inwards; swapping opposite corners reverses it.
            if (glm::dot(glm::cross(q[1] - q[0], q[2] - q[0]), out) < 0.0f) std::swap(q[1], q[3]);
            addTriangle(q[0], q[1], q[2]);
            addTriangle(q[0], q[2], q[3]);
        }
    }
}

void NavGeometry::addMesh(const MeshCollider& collider) {
    const MeshPtr& mesh = collider.sharedMesh();
    if (!mesh) return;
    const glm::mat4 toWorld = collider.transform().localToWorldMatrix();
    // A mirroring transform turns the winding over, and with it the side a triangle faces.
    const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0.0f;
    const auto& idx = mesh->triangles;
    const auto count = static_cast<int>(mesh->vertices.size());
    auto world = [&](int i) {
        return glm::vec3(toWorld * glm::vec4(mesh->vertices[static_cast<std::size_t>(i)], 1.0f));
    };
    // One or two leftover indices at the end are ignored.
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        int a = idx[t], b = idx[t + 1], c = idx[t + 2];
        // A triangle with any index outside the vertex list is dropped whole, before world() could
        // read out of bounds.
        if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= count) continue;
        if (mirrored) std::swap(b, c);
        addTriangle(world(a), world(b), world(c));
    }
}

}  // namespace engine
