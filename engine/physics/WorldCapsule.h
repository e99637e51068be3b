#pragma once
// A capsule in world space: every point within radius of segment a-b. A sphere
// is a capsule with a == b.
#include <glm/vec3.hpp>

namespace engine {

struct WorldCapsule {
    glm::vec3 a{0.0f};
    glm::vec3 b{0.0f};
    float radius = 0.0f;
};

}  // namespace engine
