#pragma once
// An oriented box in world space: centre, three unit axes and half sizes along them.
#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct WorldBox {
    glm::vec3 center{0.0f};
    glm::mat3 axes{1.0f};  // columns are the box's unit x, y, z axes
    glm::vec3 half{0.0f};
};

}  // namespace engine
