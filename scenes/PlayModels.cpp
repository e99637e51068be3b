#include "scenes/PlayModels.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace scenes {
namespace {

// Adds the triangle (a, b, c), turned if needed so that it faces along `out`.
void addFacing(engine::Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 out) {
    if (glm::dot(glm::cross(b - a, c - a), out) < 0.0f) std::swap(b, c);
    const int first = mesh.vertexCount();
    for (const glm::vec3 p : {a, b, c}) mesh.vertices.push_back(p);
    for (int i = 0; i < 3; ++i) mesh.triangles.push_back(first + i);
}

engine::MeshPtr finish(engine::MeshPtr mesh, const std::string& name) {
    mesh->name = name;
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

glm::vec3 ringPoint(float radius, int i, int sides, float z) {
    const float a =
        2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
    return {radius * std::cos(a), radius * std::sin(a), z};
}

}  // namespace

engine::MeshPtr PlayModels::box(glm::vec3 size) {
    auto mesh = std::make_shared<engine::Mesh>();
    const glm::vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float s : {-1.0f, 1.0f}) {
            glm::vec3 out(0.0f);
            out[axis] = s;
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            glm::vec3 corner[4];
            for (int k = 0; k < 4; ++k) {
                glm::vec3 p(0.0f);
                p[axis] = s * h[axis];
                p[u] = (k == 1 || k == 2) ? h[u] : -h[u];
                p[v] = (k >= 2) ? h[v] : -h[v];
                corner[k] = p;
            }
            addFacing(*mesh, corner[0], corner[1], corner[2], out);
            addFacing(*mesh, corner[0], corner[2], corner[3], out);
        }
    }
    return finish(mesh, "box");
}

engine::MeshPtr PlayModels::tube(float radius, float length, int sides) {
    auto mesh = std::make_shared<engine::Mesh>();
    for (int i = 0; i < sides; ++i) {
        const glm::vec3 a0 = ringPoint(radius, i, sides, 0.0f);
        const glm::vec3 b0 = ringPoint(radius, i + 1, sides, 0.0f);
        const glm::vec3 a1 = ringPoint(radius, i, sides, length);
        const glm::vec3 b1 = ringPoint(radius, i + 1, sides, length);
        const glm::vec3 out = glm::normalize(glm::vec3((a0 + b0).x, (a0 + b0).y, 0.0f));
        addFacing(*mesh, a0, b0, b1, out);
        addFacing(*mesh, a0, b1, a1, out);
        addFacing(*mesh, {0.0f, 0.0f, 0.0f}, a0, b0, {0.0f, 0.0f, -1.0f});
        addFacing(*mesh, {0.0f, 0.0f, length}, a1, b1, {0.0f, 0.0f, 1.0f});
    }
    return finish(mesh, "tube");
}

engine::MeshPtr PlayModels::cone(float radius, float length, int sides) {
    auto mesh = std::make_shared<engine::Mesh>();
    const glm::vec3 point{0.0f, 0.0f, length};
    for (int i = 0; i < sides; ++i) {
        const glm::vec3 a = ringPoint(radius, i, sides, 0.0f);
        const glm::vec3 b = ringPoint(radius, i + 1, sides, 0.0f);
        const glm::vec3 out = glm::normalize(glm::vec3((a + b).x, (a + b).y, radius));
        addFacing(*mesh, a, b, point, out);
        addFacing(*mesh, {0.0f, 0.0f, 0.0f}, a, b, {0.0f, 0.0f, -1.0f});
    }
    return finish(mesh, "cone");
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
