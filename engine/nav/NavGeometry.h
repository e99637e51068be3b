#pragma once
// The walkable input of a bake: the world-space triangles of the solid box and
// mesh colliders live under one object. Each triangle faces along
// cross(b - a, c - a), the way the bake tells floors from ceilings.
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

class BoxCollider;
class GameObject;
class MeshCollider;

class NavGeometry {
  public:
    // Triggers, inactive or disabled colliders and the moving shapes (capsules,
    // spheres, character controllers) are left out.
    [[nodiscard]] static NavGeometry collect(const GameObject& root);

    void addTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c);

    [[nodiscard]] const std::vector<float>& vertices() const { return vertices_; }  // x, y, z
    [[nodiscard]] const std::vector<int>& triangles() const { return triangles_; }
    [[nodiscard]] int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }
    [[nodiscard]] bool empty() const { return triangles_.empty(); }
    [[nodiscard]] glm::vec3 min() const { return min_; }
    [[nodiscard]] glm::vec3 max() const { return max_; }

  private:
    void addBox(const BoxCollider& box);
    void addMesh(const MeshCollider& mesh);
    int addVertex(glm::vec3 v);

    std::vector<float> vertices_;
    std::vector<int> triangles_;
    glm::vec3 min_{0.0f};
    glm::vec3 max_{0.0f};
};

}  // namespace engine
