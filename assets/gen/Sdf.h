#pragma once
// Signed distances to the 2D shapes the code-made pictures are drawn from:
// negative inside, positive outside, in the units of the point. Shapes are
// combined with min (union), max (intersection) and max(a, -b) (cut).
#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace assets {

class Sdf {
  public:
    static constexpr float kPi = 3.14159265f;

    [[nodiscard]] static float circle(glm::vec2 p, glm::vec2 centre, float radius) {
        return glm::length(p - centre) - radius;
    }
    // A box of half extents `half` with corners rounded by `radius`.
    [[nodiscard]] static float box(glm::vec2 p, glm::vec2 centre, glm::vec2 half,
                                   float radius = 0.0f) {
        const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(radius);
        return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) -
               radius;
    }
    // A line from a to b thickened to `radius` (round ends).
    [[nodiscard]] static float capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
        const glm::vec2 pa = p - a;
        const glm::vec2 ba = b - a;
        const float h =
            std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-12f), 0.0f, 1.0f);
        return glm::length(pa - ba * h) - radius;
    }
    // A line from a (radius ra) to b (radius rb), for tapered parts.
    [[nodiscard]] static float taper(glm::vec2 p, glm::vec2 a, glm::vec2 b, float ra, float rb) {
        const glm::vec2 ba = b - a;
        const float h =
            std::clamp(glm::dot(p - a, ba) / std::max(glm::dot(ba, ba), 1e-12f), 0.0f, 1.0f);
        return glm::length(p - a - ba * h) - (ra + (rb - ra) * h);
    }
    // A closed polygon (any winding).
    [[nodiscard]] static float polygon(glm::vec2 p, std::span<const glm::vec2> v) {
        float d = glm::dot(p - v[0], p - v[0]);
        float s = 1.0f;
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            const glm::vec2 e = v[j] - v[i];
            const glm::vec2 w = p - v[i];
            const glm::vec2 b =
                w - e * std::clamp(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-12f), 0.0f, 1.0f);
            d = std::min(d, glm::dot(b, b));
            const bool c0 = p.y >= v[i].y;
            const bool c1 = p.y < v[j].y;
            const bool c2 = e.x * w.y > e.y * w.x;
            if ((c0 && c1 && c2) || (!c0 && !c1 && !c2)) s = -s;
        }
        return s * std::sqrt(d);
    }
    // A four-pointed twinkle round c: two thin diamonds crossed, tips r out, waist w wide.
    [[nodiscard]] static float twinkle(glm::vec2 p, glm::vec2 c, float r, float w) {
        const std::array<glm::vec2, 4> tall{c + glm::vec2(0, r), c + glm::vec2(w, 0),
                                            c + glm::vec2(0, -r), c + glm::vec2(-w, 0)};
        const std::array<glm::vec2, 4> wide{c + glm::vec2(r, 0), c + glm::vec2(0, w),
                                            c + glm::vec2(-r, 0), c + glm::vec2(0, -w)};
        return std::min(polygon(p, tall), polygon(p, wide));
    }
    // The corners of a star with `points` tips, the first pointing up.
    [[nodiscard]] static std::vector<glm::vec2> starCorners(glm::vec2 centre, float outer,
                                                            float inner, int points) {
        std::vector<glm::vec2> corners;
        for (int i = 0; i < points * 2; ++i) {
            const float a = kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(points);
            const float r = i % 2 == 0 ? outer : inner;
            corners.push_back(centre + glm::vec2(std::cos(a), std::sin(a)) * r);
        }
        return corners;
    }
    // `p` turned by -angle about `centre`, so a shape drawn upright comes out turned by angle.
    [[nodiscard]] static glm::vec2 turn(glm::vec2 p, glm::vec2 centre, float angle) {
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        const glm::vec2 d = p - centre;
        return centre + glm::vec2(d.x * c + d.y * s, -d.x * s + d.y * c);
    }
};

}  // namespace assets
