#pragma once
// A half-line for ray casts. The direction is normalised on construction; a
// direction too short to normalise (below 1e-5) becomes zero and hits nothing.
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(glm::vec3 o, glm::vec3 d) : origin(o), direction(normalised(d)) {}

    [[nodiscard]] glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
    [[nodiscard]] bool valid() const { return glm::dot(direction, direction) > 0.5f; }

    [[nodiscard]] static glm::vec3 normalised(glm::vec3 d) {
        float len = glm::length(d);
        return len > 1e-5f ? d / len : glm::vec3(0.0f);
    }
};

}  // namespace engine
