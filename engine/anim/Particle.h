#pragma once
// One live particle of a ParticleSystem, in world space.
#include <glm/vec3.hpp>

#include "engine/core/Color.h"

namespace engine {

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.1f;
    Color color = Color::white();

    // 1 when born, 0 when it dies: drawing fades particles out with it.
    [[nodiscard]] float remaining() const { return lifetime > 0.0f ? 1.0f - age / lifetime : 0.0f; }
};

}  // namespace engine
