/*
 * Adds simple solids to a MeshBuilder, and wraps some of them as finished meshes centred on the
 * origin. Each add function appends its vertices first and then stitches them by index, so several
 * shapes can share one builder. The solids leave the winding to the builder's facing helpers by
 * passing a point the surface must turn away from; only the flat quad sets its own. A torus is a
 * closed tube, and tubes and cylinders take their cross-section directions from basis.
 */
#include "assets/gen/SimpleMeshes.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace assets {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// Two unit vectors at right angles to `axis` and to each other.
void basis(glm::vec3 axis, glm::vec3& side, glm::vec3& up) {
    const glm::vec3 a = glm::normalize(axis);
    // The cross product shrinks to nothing when the helper is parallel to the axis, so a nearly
    // vertical axis takes x instead of y. The axis itself must have a length, or normalize has no
    // direction to give.
    const glm::vec3 helper = std::abs(a.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    side = glm::normalize(glm::cross(helper, a));
    up = glm::cross(a, side);
}

}  // namespace

void SimpleMeshes::addBox(MeshBuilder& b, glm::vec3 centre, glm::vec3 size, int subMesh) {
    const glm::vec3 h = size * 0.5f;
    int c[8];
    // The bits of i choose the corner: bit 0 for +x, bit 1 for +y, bit 2 for +z, so corner 5 is
    // (+x, -y, +z). Faces share these eight vertices, so computed normals are blended across the
    // edges.
    for (int i = 0; i < 8; ++i)
        c[i] = b.addVertex(
            centre + glm::vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z),
            glm::vec2((i & 1) ? 1.0f : 0.0f, (i & 2) ? 1.0f : 0.0f));
    // Each row goes round its face without crossing over; the direction doesn't matter, since the
    // quad helper fixes the winding.
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (const auto& f : faces)
        b.addQuadFacingAway(c[f[0]], c[f[1]], c[f[2]], c[f[3]], centre, subMesh);
}

void SimpleMeshes::addSphere(MeshBuilder& b, glm::vec3 centre, glm::vec3 radii, int segments,
                             int rings, int subMesh) {
    const int first = b.vertexCount();
    // Rows run from the -y pole to the +y pole, and both counts must be at least 1 because they
    // are divisors. The last column repeats the first one's position with u = 1 instead of 0, so a
    // texture closes round the sphere without running backwards.
    for (int j = 0; j <= rings; ++j) {
        const float lat = static_cast<float>(j) / static_cast<float>(rings);
        const float theta = lat * 3.14159265f;
        for (int i = 0; i <= segments; ++i) {
            const float lon = static_cast<float>(i) / static_cast<float>(segments);
            const float phi = lon * kTwoPi;
            const glm::vec3 dir{std::sin(theta) * std::cos(phi), -std::cos(theta),
                                std::sin(theta) * std::sin(phi)};
            b.addVertex(centre + dir * radii, {lon, lat});
        }
    }
    const int stride = segments + 1;
    for (int j = 0; j < rings; ++j)
        for (int i = 0; i < segments; ++i) {
            const int a = first + j * stride + i;
            b.addQuadFacingAway(a, a + 1, a + 1 + stride, a + stride, centre, subMesh);
        }
}

void SimpleMeshes::addCylinder(MeshBuilder& b, glm::vec3 from, glm::vec3 to, float r0, float r1,
                               int segments, int subMesh) {
    glm::vec3 side, up;
    const glm::vec3 axis = to - from;
    // Without a length there is no direction for basis, so nothing is added at all.
    if (glm::length(axis) < 1e-9f) return;
    basis(axis, side, up);
    const glm::vec3 mid = (from + to) * 0.5f;
    std::vector<int> bottom, top;
    for (int i = 0; i < segments; ++i) {
        const float phi = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        const glm::vec3 dir = side * std::cos(phi) + up * std::sin(phi);
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        bottom.push_back(b.addVertex(from + dir * r0, {u, 0.0f}));
        top.push_back(b.addVertex(to + dir * r1, {u, 1.0f}));
    }
    for (int i = 0; i < segments; ++i) {
        // The last quad returns to the first vertices, so the wall has no doubled column, and u
        // runs from its last value back to 0 there.
        const int n = (i + 1) % segments;
        const glm::vec3 inside = mid;
        b.addQuadFacingAway(bottom[i], bottom[n], top[n], top[i], inside, subMesh);
    }
    const int cb = b.addVertex(from, {0.5f, 0.0f});
    const int ct = b.addVertex(to, {0.5f, 1.0f});
    for (int i = 0; i < segments; ++i) {
        const int n = (i + 1) % segments;
        // Each cap turns away from a point beyond the opposite end. For a cylinder from y = 0 to 1
        // the bottom cap uses y = 1.5 and so faces down, and the top cap uses y = -0.5 and faces
        // up. The caps reuse the wall's rim vertices.
        b.addTriangleFacingAway(cb, bottom[i], bottom[n], mid + (to - from), subMesh);
        b.addTriangleFacingAway(ct, top[i], top[n], mid - (to - from), subMesh);
    }
}

void SimpleMeshes::addTorus(MeshBuilder& b, glm::vec3 centre, glm::vec3 axis, float radius,
                            float thickness, int segments, int sides, int subMesh) {
    glm::vec3 side, up;
    basis(axis, side, up);
    std::vector<glm::vec3> path;
    for (int i = 0; i < segments; ++i) {
        const float phi = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        path.push_back(centre + (side * std::cos(phi) + up * std::sin(phi)) * radius);
    }
    // The path doesn't repeat its first point; the closed flag joins the last ring to the first.
    addTube(b, path, thickness, true, sides, subMesh);
}

// Sets a ring of vertices round each path point, square to the path there, and joins neighbouring
// rings. The thickness is the tube's radius, not its diameter. An open tube gets no end caps, and
// a path of fewer than two points adds nothing.
void SimpleMeshes::addTube(MeshBuilder& b, const std::vector<glm::vec3>& path, float thickness,
                           bool closed, int sides, int subMesh) {
    const int n = static_cast<int>(path.size());
    if (n < 2) return;
    std::vector<std::vector<int>> rings;
    for (int k = 0; k < n; ++k) {
        // The direction at a point runs from its previous to its next neighbour, which splits the
        // bend evenly. At the ends of an open path the index is clamped, so only the one neighbour
        // counts.
        const glm::vec3 prev =
            path[static_cast<std::size_t>(closed ? (k + n - 1) % n : std::max(k - 1, 0))];
        const glm::vec3 next =
            path[static_cast<std::size_t>(closed ? (k + 1) % n : std::min(k + 1, n - 1))];
        glm::vec3 tangent = next - prev;
        // Neighbours can coincide, as in a closed path of two points, where previous and next are
        // the same; any fixed direction then keeps basis from normalising zero.
        if (glm::length(tangent) < 1e-9f) tangent = {0, 0, 1};
        glm::vec3 side, up;
        basis(tangent, side, up);
        std::vector<int> ring;
        for (int s = 0; s < sides; ++s) {
            const float phi = kTwoPi * static_cast<float>(s) / static_cast<float>(sides);
            ring.push_back(b.addVertex(path[static_cast<std::size_t>(k)] +
                                           (side * std::cos(phi) + up * std::sin(phi)) * thickness,
                                       {static_cast<float>(k) / static_cast<float>(n),
                                        static_cast<float>(s) / static_cast<float>(sides)}));
        }
        rings.push_back(std::move(ring));
    }
    // Five points make five stretches when closed and four when open, so in an open tube the wrap
    // in (k + 1) % n never takes effect.
    const int segments_along = closed ? n : n - 1;
    for (int k = 0; k < segments_along; ++k) {
        const auto& r0 = rings[static_cast<std::size_t>(k)];
        const auto& r1 = rings[static_cast<std::size_t>((k + 1) % n)];
        // The middle of this stretch lies inside the tube, so its quads face outwards even where
        // the path bends.
        const glm::vec3 inside =
            (path[static_cast<std::size_t>(k)] + path[static_cast<std::size_t>((k + 1) % n)]) *
            0.5f;
        for (int s = 0; s < sides; ++s) {
            const int t = (s + 1) % sides;
            b.addQuadFacingAway(r0[static_cast<std::size_t>(s)], r0[static_cast<std::size_t>(t)],
                                r1[static_cast<std::size_t>(t)], r1[static_cast<std::size_t>(s)],
                                inside, subMesh);
        }
    }
}

// A flat quad has no inside to turn away from, so the winding is written out here. Only one side
// is a front face.
void SimpleMeshes::addQuad(MeshBuilder& b, glm::vec3 centre, glm::vec2 size, int subMesh) {
    const glm::vec2 h = size * 0.5f;
    const int a = b.addVertex(centre + glm::vec3(-h.x, -h.y, 0.0f), {0.0f, 0.0f});
    const int c = b.addVertex(centre + glm::vec3(h.x, -h.y, 0.0f), {1.0f, 0.0f});
    const int d = b.addVertex(centre + glm::vec3(h.x, h.y, 0.0f), {1.0f, 1.0f});
    const int e = b.addVertex(centre + glm::vec3(-h.x, h.y, 0.0f), {0.0f, 1.0f});
    // Clockwise seen from -Z: faces -Z.
    b.addTriangle(a, e, c, subMesh);
    b.addTriangle(c, e, d, subMesh);
}

engine::MeshPtr SimpleMeshes::box(glm::vec3 size, std::string name) {
    MeshBuilder b;
    addBox(b, {}, size);
    return b.build(std::move(name));
}

engine::MeshPtr SimpleMeshes::sphere(float radius, std::string name) {
    MeshBuilder b;
    addSphere(b, {}, glm::vec3(radius));
    return b.build(std::move(name));
}

engine::MeshPtr SimpleMeshes::cylinder(float radius, float height, std::string name) {
    MeshBuilder b;
    // The axis runs up y from the lower end, so v = 0 is at the bottom.
    addCylinder(b, {0, -height * 0.5f, 0}, {0, height * 0.5f, 0}, radius, radius);
    return b.build(std::move(name));
}

engine::MeshPtr SimpleMeshes::quad(glm::vec2 size, std::string name) {
    MeshBuilder b;
    addQuad(b, {}, size);
    return b.build(std::move(name));
}

}  // namespace assets
