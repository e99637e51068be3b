/*
 * Makes box, tube and cone meshes in code and wraps a mesh in a coloured scene object. Each shape
 * passes a point inside itself to the mesh builder, which turns every face away from it, so the
 * corner lists need not care about winding.
 */
#include "scenes/PlayModels.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "assets/gen/MeshBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace scenes {
namespace {

// Point i of a ring split into `sides` equal steps. i may equal `sides`, which closes the ring at
// the first point, give or take rounding.
glm::vec3 ringPoint(float radius, int i, int sides, float z) {
    const float a =
        2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
    return {radius * std::cos(a), radius * std::sin(a), z};
}

}  // namespace

engine::MeshPtr PlayModels::box(glm::vec3 size) {
    assets::MeshBuilder b;
    const glm::vec3 h = size * 0.5f;
    int corner[8];
    // The bits of k choose the signs of x, y and z: corner 5 is binary 101, so +x, -y, +z.
    // Neighbours in each loop of kSides differ by one bit; another order would cross the quad over
    // itself.
    for (int k = 0; k < 8; ++k)
        corner[k] = b.addVertex({(k & 1) ? h.x : -h.x, (k & 2) ? h.y : -h.y, (k & 4) ? h.z : -h.z});
    const glm::vec3 inside{0.0f};
    // Each side as a loop of corners.
    static constexpr int kSides[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                         {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (const auto& q : kSides)
        b.addQuadFacingAway(corner[q[0]], corner[q[1]], corner[q[2]], corner[q[3]], inside);
    return b.build("box");
}

engine::MeshPtr PlayModels::tube(float radius, float length, int sides) {
    assets::MeshBuilder b;
    const int back = b.addVertex({0.0f, 0.0f, 0.0f});
    const int front = b.addVertex({0.0f, 0.0f, length});
    const glm::vec3 middle{0.0f, 0.0f, length * 0.5f};
    // Each step adds four ring vertices of its own, so 12 sides give 2 + 4 * 12 = 50 vertices. The
    // sides and both end caps share them. Fewer than 3 sides enclose no volume.
    for (int i = 0; i < sides; ++i) {
        const int a0 = b.addVertex(ringPoint(radius, i, sides, 0.0f));
        const int b0 = b.addVertex(ringPoint(radius, i + 1, sides, 0.0f));
        const int a1 = b.addVertex(ringPoint(radius, i, sides, length));
        const int b1 = b.addVertex(ringPoint(radius, i + 1, sides, length));
        b.addQuadFacingAway(a0, b0, b1, a1, middle);
        b.addTriangleFacingAway(back, a0, b0, middle);
        b.addTriangleFacingAway(front, a1, b1, middle);
    }
    return b.build("tube");
}

engine::MeshPtr PlayModels::cone(float radius, float length, int sides) {
    assets::MeshBuilder b;
    const int base = b.addVertex({0.0f, 0.0f, 0.0f});
    const int point = b.addVertex({0.0f, 0.0f, length});
    // A quarter of the way up is strictly inside for a positive length. A point at z = 0 would lie
    // in the base plane and could not tell which way the base faces.
    const glm::vec3 inside{0.0f, 0.0f, length * 0.25f};
    for (int i = 0; i < sides; ++i) {
        const int a = b.addVertex(ringPoint(radius, i, sides, 0.0f));
        const int c = b.addVertex(ringPoint(radius, i + 1, sides, 0.0f));
        b.addTriangleFacingAway(a, c, point, inside);
        b.addTriangleFacingAway(base, a, c, inside);
    }
    return b.build("cone");
}

engine::GameObject* PlayModels::meshObject(const std::string& name, engine::GameObject* parent,
                                           engine::MeshPtr mesh, engine::Color color) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::MeshFilter>()->setSharedMesh(std::move(mesh));
    go->AddComponent<engine::MeshRenderer>()->setSharedMaterial(
        engine::Material::Create(name, color));
    return go;
}

}  // namespace scenes
