#pragma once
// Small smooth functions the model and picture makers share.
#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>

namespace assets::shape_math {

[[nodiscard]] inline float sq(float x) {
    return x * x;
}

// 1 at the centre, about 0.37 one width away.
[[nodiscard]] inline float gauss(float x, float centre, float width) {
    return std::exp(-sq((x - centre) / width));
}

[[nodiscard]] inline float gauss2(glm::vec2 p, glm::vec2 centre, glm::vec2 width) {
    return gauss(p.x, centre.x, width.x) * gauss(p.y, centre.y, width.y);
}

// 0 at edge0, 1 at edge1 (either order), smooth between.
[[nodiscard]] inline float smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace assets::shape_math
