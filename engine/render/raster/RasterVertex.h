#pragma once
// One corner of a triangle as the rasterizer takes it: the position after the
// camera's projection (homogeneous clip space, depth -1..1), the texture
// coordinate and the colour (material tint x lighting x vertex colour).
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

struct RasterVertex {
    glm::vec4 clip{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec2 uv{0.0f, 0.0f};
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace engine
