#pragma once
// What a ray cast found. triangleIndex, textureCoord and barycentricCoordinate
// are filled for mesh colliders only (-1 and zeros otherwise).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // world space, unit length; a mesh gives its face normal
    float distance = 0.0f;
    Collider* collider = nullptr;
    int triangleIndex = -1;
    glm::vec2 textureCoord{0.0f};  // the hit triangle's UVs blended by the barycentric weights
    glm::vec3 barycentricCoordinate{0.0f};

    // The collider's transform, null without a collider.
    [[nodiscard]] Transform* transform() const;
    [[nodiscard]] Rigidbody* rigidbody() const;
};

}  // namespace engine
