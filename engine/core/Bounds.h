/*
 * Stores a box as centre and half size, and derives its corners on demand. Growing goes through
 * SetMinMax, which turns corners back into that form. The tests assume extents that are not
 * negative, and nothing here enforces it.
 */
#pragma once
// An axis-aligned box by centre and half size (extents).
#include <algorithm>
#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    Bounds() = default;
    // Takes the full size, not the half: size 2 gives extents 1.
    Bounds(glm::vec3 c, glm::vec3 size) : center(c), extents(size * 0.5f) {}
    [[nodiscard]] static Bounds fromMinMax(glm::vec3 mn, glm::vec3 mx) {
        Bounds b;
        b.SetMinMax(mn, mx);
        return b;
    }

    [[nodiscard]] glm::vec3 size() const { return extents * 2.0f; }
    [[nodiscard]] glm::vec3 min() const { return center - extents; }
    [[nodiscard]] glm::vec3 max() const { return center + extents; }
    void SetMinMax(glm::vec3 mn, glm::vec3 mx) {
        center = (mn + mx) * 0.5f;
        extents = (mx - mn) * 0.5f;
    }
    // A default box is a point at the origin, not an empty box, so growing one keeps the origin
    // inside. To enclose a set of points, start from the first of them.
    void Encapsulate(glm::vec3 p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }
    void Encapsulate(const Bounds& b) {
        SetMinMax(glm::min(min(), b.min()), glm::max(max(), b.max()));
    }
    // The amount is the growth of the full size: 2 moves each face out by 1.
    void Expand(float amount) { extents += glm::vec3(amount * 0.5f); }
    // Points exactly on a face count as inside.
    [[nodiscard]] bool Contains(glm::vec3 p) const {
        glm::vec3 mn = min(), mx = max();
        return p.x >= mn.x && p.y >= mn.y && p.z >= mn.z && p.x <= mx.x && p.y <= mx.y &&
               p.z <= mx.z;
    }
    [[nodiscard]] bool Intersects(const Bounds& o) const {
        // Boxes overlap when, on each axis, the centres are no further apart than the half sizes
        // together. Touching counts: centres 3 apart with extents 1 and 2 pass.
        glm::vec3 d = glm::abs(center - o.center), e = extents + o.extents;
        return d.x <= e.x && d.y <= e.y && d.z <= e.z;
    }
    // The world box around this box carried through an affine matrix.
    [[nodiscard]] Bounds transformed(const glm::mat4& m) const {
        glm::vec3 c = glm::vec3(m * glm::vec4(center, 1.0f));
        glm::vec3 e{0.0f};
        // Sums absolute values, so negative matrix terms cannot shrink the box and the eight
        // corners need not be visited. A quarter turn about z takes extents (1, 2, 3) to (2, 1,
        // 3).
        for (int col = 0; col < 3; ++col)
            for (int row = 0; row < 3; ++row) e[row] += std::abs(m[col][row]) * extents[col];
        Bounds b;
        b.center = c;
        b.extents = e;
        return b;
    }
};

}  // namespace engine
