/*
 * Builds the customer's separate meshes from formulas: hair, eyes, lashes, pimples, guide lines
 * and accessories. Parts of the head are laid out round the head's centre, with the front at -Z,
 * while the breast guides use the body's model space. The make functions gather vertices in a
 * MeshBuilder and, where a part must deform, add blend shapes as one offset per vertex. The public
 * methods keep their results in function-local statics, so a mesh is built at its first request
 * and the same pointer is returned afterwards.
 */
#include "assets/gen/CustomerPartsBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "assets/gen/BodyModelBuilder.h"
#include "assets/gen/FaceShapeLibrary.h"
#include "assets/gen/MeshBuilder.h"
#include "assets/gen/ShapeMath.h"
#include "assets/gen/SimpleMeshes.h"

namespace assets {

namespace {

using L = FaceLayout;
using shape_math::smooth;
using Side = FaceLayout::Side;

constexpr float kPi = 3.14159265f;
constexpr float kHairGap = 0.010f;

// Built on first use and kept: every scene's customer shares the same meshes.
template <std::size_t N>
engine::MeshPtr cached(std::array<engine::MeshPtr, N>& cache, int index,
                       const std::function<engine::MeshPtr(int)>& make) {
    // An index out of range takes the nearest end: with two entries, 7 returns entry 1. make gets
    // the clamped index, so a slot holds the mesh of its own number.
    const auto i = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(N) - 1));
    if (!cache[i]) cache[i] = make(static_cast<int>(i));
    return cache[i];
}

// ---- hair -------------------------------------------------------------------------------

// Height of the hairline round the head: phi 0 is the front (-Z).
// The edge is scalloped a little so it reads as locks of hair, not a cap.
float hairline(int style, float phi) {
    // c is 1 at the front, 0 at the sides and -1 at the back.
    const float c = std::cos(phi);
    // The scallops fade to nothing at the sides and are absent behind. A whole number of waves,
    // 14, lets the line meet itself where phi passes a full turn.
    const float locks = 0.005f * std::sin(phi * 14.0f) * std::max(c, 0.0f);
    if (style == 4) {
        // A fringe: the line comes down over the forehead in deeper locks.
        const float base = std::max(-0.05f + 0.11f * c, -0.11f);
        // The fringe ends between 0.030 and 0.040, against an unlowered line of 0.060 at the very
        // front.
        const float fringe = 0.030f + 0.010f * std::abs(std::sin(phi * 18.0f));
        // Blends the fringe in as c goes from 0.60 to 0.85, so it is complete within about 32
        // degrees of the front and gone beyond about 53. The min below lets the fringe lower the
        // line but not raise it.
        const float front = smooth(0.60f, 0.85f, c);
        return base + (std::min(base, fringe) - base) * front + locks * (1.0f - front);
    }
    // Without the locks the line stands at 0.065 in front, -0.01 at the sides and -0.085 behind.
    return -0.01f + 0.075f * c + locks;
}

// s runs from 0 at the crown to 1 at the hairline, and phi goes round the head. The gap over the
// head shrinks from 0.022 to 0.010 on the way down.
glm::vec3 capPoint(int style, float phi, float s) {
    // Fuller at the crown than at the hairline.
    const float gap = kHairGap + 0.012f * (1.0f - s) * (1.0f - s);
    const float ry = L::kHalfHeight + gap;
    // Finds the angle from the crown at which the ellipsoid has the hairline's height. At s = 1
    // the point's height is cos(theta_line) * ry, which is the hairline again. The clamp keeps
    // acos from returning NaN if the ratio leaves -1..1.
    const float theta_line = std::acos(std::clamp(hairline(style, phi) / ry, -1.0f, 1.0f));
    const float theta = theta_line * s;
    const glm::vec3 dir{std::sin(theta) * std::sin(phi), std::cos(theta),
                        -std::sin(theta) * std::cos(phi)};
    // Front and back have different depths, but they change over where dir.z is 0, so the surface
    // has no step there.
    const float depth = dir.z < 0.0f ? L::kFrontDepth + 0.006f : L::kBackDepth;
    return {dir.x * (L::kHalfWidth + gap), dir.y * ry, dir.z * (depth + gap)};
}

// Hair falling from the hairline over the ears and the back of the neck
// down to `length` below the head's centre, open over the face (`open` of a
// half turn each side of the front); it flares out to `flare` at its ends.
void addFall(MeshBuilder& b, float length, float flare, float open = 0.32f) {
    // With open at 0.32, phi runs from about 58 to 302 degrees, leaving the face free. The top
    // follows the plain hairline formula, and at t = 1 each column ends at -length, so the lower
    // edge is level. The fall starts at 0.014 from the head, just outside the cap's edge at 0.010,
    // and widens with t squared, so most of the flare is near the ends.
    b.addGrid(24, 6,
              [length, flare, open](float s, float t) {
                  const float phi = kPi * (open + 2.0f * (1.0f - open) * s);
                  const float top = -0.01f + 0.075f * std::cos(phi);
                  const float y = top + (-length - top) * t;
                  const float out = 0.014f + (flare - 0.014f) * t * t;
                  const float depth = std::cos(phi) > 0.0f ? L::kFrontDepth : L::kBackDepth * 0.9f;
                  return glm::vec3(std::sin(phi) * (L::kHalfWidth + out), y,
                                   -std::cos(phi) * (depth + out));
              },
              {0.0f, -0.05f, 0.0f});
}

// A lock or tail of hair: tapered pieces through the path, rounded at each joint.
void addLock(MeshBuilder& b, const std::vector<glm::vec3>& path, const std::vector<float>& radii) {
    // Stops at the shorter of path and radii, so a point without its own radius is left out. The
    // last point gets a sphere that rounds the tip; the first gets none.
    for (std::size_t k = 0; k + 1 < path.size() && k + 1 < radii.size(); ++k) {
        SimpleMeshes::addCylinder(b, path[k], path[k + 1], radii[k], radii[k + 1], 10);
        SimpleMeshes::addSphere(b, path[k + 1], glm::vec3(radii[k + 1]), 10, 6);
    }
}

// A high ponytail: a band at the back of the crown and a tail that swings
// over her right shoulder and down the front, where a camera in front sees it.
void addPonytail(MeshBuilder& b) {
    // Negative x is her right. The path below has seven points and needs seven radii; the tail is
    // thickest just after the tie and thins to 0.007.
    const glm::vec3 tie{-0.01f, 0.085f, 0.095f};
    SimpleMeshes::addTorus(b, tie, {0.0f, 0.6f, 1.0f}, 0.018f, 0.006f, 12, 5);
    addLock(b,
            {tie,
             {-0.06f, 0.075f, 0.11f},
             {-0.105f, 0.03f, 0.08f},
             {-0.118f, -0.04f, 0.03f},
             {-0.112f, -0.12f, -0.03f},
             {-0.10f, -0.17f, -0.095f},
             {-0.095f, -0.25f, -0.105f}},
            {0.020f, 0.024f, 0.022f, 0.020f, 0.017f, 0.013f, 0.007f});
}

// A round bun on top of the head with a band at its base, and a thin lock
// in front of each ear, so the style reads from in front.
void addTopBun(MeshBuilder& b) {
    const glm::vec3 bun{0.0f, 0.145f, 0.025f};
    SimpleMeshes::addSphere(b, bun, {0.042f, 0.036f, 0.040f}, 14, 10);
    // The band sits 0.028 below the bun's centre, a little above its lowest point at 0.036, so it
    // rings the bun where it narrows.
    SimpleMeshes::addTorus(b, bun - glm::vec3(0.0f, 0.028f, 0.0f), {0.0f, 1.0f, 0.0f}, 0.032f,
                           0.005f, 16, 5);
    for (float side : {-1.0f, 1.0f})
        addLock(b,
                {{side * 0.074f, 0.035f, -0.045f},
                 {side * 0.084f, -0.01f, -0.05f},
                 {side * 0.082f, -0.06f, -0.048f}},
                {0.006f, 0.005f, 0.003f});
}

engine::MeshPtr makeHair(int style) {
    MeshBuilder b;
    constexpr int around = 32;
    constexpr int rings = 10;
    // Each ring has 33 vertices for 32 steps, the last at the same place as the first, so the
    // faces need no wrap-around. The 33 vertices of the ring at s = 0 all fall on the crown.
    const int first = b.vertexCount();
    for (int j = 0; j <= rings; ++j)
        for (int i = 0; i <= around; ++i)
            b.addVertex(capPoint(style, 2.0f * kPi * static_cast<float>(i) / around,
                                 static_cast<float>(j) / rings));
    for (int j = 0; j < rings; ++j)
        for (int i = 0; i < around; ++i) {
            const int a = first + j * (around + 1) + i;
            // A row is around + 1 vertices long, so the corners are a, a + 1, a + 34 and a + 33.
            // The origin, the head's centre, serves as the inner point from which the faces are
            // turned away.
            b.addQuadFacingAway(a, a + 1, a + 2 + around, a + 1 + around, {0.0f, 0.0f, 0.0f});
        }
    if (style == 0) addFall(b, 0.075f, 0.024f);  // a bob to the jaw
    if (style == 1) {
        addFall(b, 0.10f, 0.024f);
        // Long hair falling down the back.
        b.addGrid(12, 6,
                  [](float s, float t) {
                      // This sheet covers only the back, from 99 to 261 degrees, and hangs from
                      // -0.02 to -0.26, well below the fall's end at -0.10.
                      const float phi = kPi * (0.55f + 0.9f * s);
                      const float y = -0.02f - 0.24f * t;
                      return glm::vec3(std::sin(phi) * (L::kHalfWidth + 0.014f), y,
                                       -std::cos(phi) * (L::kBackDepth * 0.85f + 0.014f));
                  },
                  {0.0f, -0.12f, 0.0f});
    } else if (style == 2) {
        addPonytail(b);
    } else if (style == 3) {
        addTopBun(b);
    } else if (style == 4) {
        // Shoulder-length, full and flared; the fringe is the cap's own line.
        addFall(b, 0.16f, 0.06f, 0.26f);
    }
    return b.build("Hair" + std::to_string(style));
}

// ---- eyelashes ------------------------------------------------------------------------------

struct LashPoint {
    // Kept so that makeLash can look up how far the lid drops at this place.
    float u;
    glm::vec3 base;
    glm::vec3 tip;
};

// Takes seven evenly spaced points along the lash's stretch of the upper lid. makeLash and
// lashTarget both use them, so the target stays on the mesh.
std::vector<LashPoint> lashPoints(int index) {
    const glm::vec2 range = L::lashRange(index);
    const Side side = L::lashSide(index);
    std::vector<LashPoint> points;
    constexpr int samples = 6;
    for (int k = 0; k <= samples; ++k) {
        const float u = range.x + (range.y - range.x) * static_cast<float>(k) / samples;
        const glm::vec2 uv{u, L::upperLidV(side, u)};
        const glm::vec3 n = L::normal(uv);
        // The small lift along the normal keeps the root from lying in the skin's surface.
        const glm::vec3 base = L::surface(uv) + n * 0.0008f;
        points.push_back({u, base, base + n * 0.0035f + glm::vec3(0.0f, 0.003f, 0.0f)});
    }
    return points;
}

engine::MeshPtr makeLash(int index) {
    MeshBuilder b;
    const std::vector<LashPoint> points = lashPoints(index);
    std::vector<int> bases, tips;
    for (const LashPoint& p : points) {
        bases.push_back(b.addVertex(p.base));
        tips.push_back(b.addVertex(p.tip));
    }
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        // Both sides, so the lash shows from above and below.
        b.addTriangle(bases[k], tips[k], bases[k + 1]);
        b.addTriangle(bases[k + 1], tips[k], tips[k + 1]);
        b.addTriangle(bases[k], bases[k + 1], tips[k]);
        b.addTriangle(bases[k + 1], tips[k + 1], tips[k]);
    }
    engine::MeshPtr mesh = b.build("EyeLash" + std::to_string(index));
    // The offsets are indexed by the numbers addVertex returned, so this relies on build keeping
    // the vertices in the order they were added.
    std::vector<glm::vec3> close(mesh->vertices.size(), glm::vec3(0.0f));
    for (std::size_t k = 0; k < points.size(); ++k) {
        const float t = L::eyeT(L::lashSide(index), points[k].u);
        // The root follows the lid's drop and also moves forwards by up to 0.0025. That extra is
        // largest at the middle of the eye, t = 0, and vanishes at the corners, where t is -1 or
        // 1.
        const glm::vec3 lid = FaceShapeLibrary::lidDrop(points[k].u) +
                              glm::vec3(0.0f, 0.0f, -0.0025f * (1.0f - t * t));
        close[static_cast<std::size_t>(bases[k])] = lid;
        // The open tip stands 0.003 above its root along y, besides the normal's part. The further
        // 0.006 down puts it 0.003 below when closed, so the lash swings over with the lid.
        close[static_cast<std::size_t>(tips[k])] = lid + glm::vec3(0.0f, -0.006f, 0.0f);
    }
    mesh->AddBlendShapeFrame("eye_close", std::move(close));
    return mesh;
}

// ---- pimples -------------------------------------------------------------------------------

engine::MeshPtr makePimple() {
    MeshBuilder b;
    constexpr int around = 12;
    constexpr int rings = 6;
    // Rings 1 to 6 reach radii of 1/6 to 1; ring 7 is a skirt at 1.15.
    auto radius = [](int j) { return j <= rings ? static_cast<float>(j) / rings : 1.15f; };
    // The dome is 0.8 high in the middle, about 0.65 at half the radius and 0 at the rim. The
    // skirt drops to -0.15, so its edge is sunk below the base plane.
    auto height = [](float r) { return r <= 1.0f ? 0.8f * std::pow(1.0f - r * r, 0.7f) : -0.15f; };
    const int top = b.addVertex({0.0f, height(0.0f), 0.0f}, {0.5f, 0.5f});
    std::vector<std::vector<int>> ring_ids;
    for (int j = 1; j <= rings + 1; ++j) {
        std::vector<int> ids;
        for (int i = 0; i < around; ++i) {
            const float phi = 2.0f * kPi * static_cast<float>(i) / around;
            const float r = radius(j);
            ids.push_back(
                b.addVertex({r * std::cos(phi), height(r), r * std::sin(phi)},
                            {0.5f + 0.5f * std::cos(phi) * r, 0.5f + 0.5f * std::sin(phi) * r}));
        }
        ring_ids.push_back(std::move(ids));
    }
    // A point below the dome, used as the inside when the faces are turned outwards.
    const glm::vec3 inside{0.0f, -1.0f, 0.0f};
    for (int i = 0; i < around; ++i)
        b.addTriangleFacingAway(top, ring_ids[0][static_cast<std::size_t>(i)],
                                ring_ids[0][static_cast<std::size_t>((i + 1) % around)], inside);
    for (std::size_t j = 0; j + 1 < ring_ids.size(); ++j)
        for (int i = 0; i < around; ++i) {
            const auto a = static_cast<std::size_t>(i);
            // The last vertex joins back to the first, as these rings hold no duplicate at the
            // seam, unlike the hair cap's.
            const auto n = static_cast<std::size_t>((i + 1) % around);
            b.addQuadFacingAway(ring_ids[j][a], ring_ids[j][n], ring_ids[j + 1][n],
                                ring_ids[j + 1][a], inside);
        }
    engine::MeshPtr mesh = b.build("Pimple");
    std::vector<glm::vec3> push, out;
    for (const glm::vec3& p : mesh->vertices) {
        // Is 1 at the top and 0 at the rim and skirt, so pushing bulges the upper part sideways
        // while the base keeps its width.
        const float lift = std::max(p.y, 0.0f) / 0.8f;
        // Blend shapes store differences, hence the target factor minus 1: at full weight the
        // height falls to 0.45, from 0.8 to 0.36 at the top.
        push.emplace_back(p.x * 0.25f * lift, p.y * (0.45f - 1.0f), p.z * 0.25f * lift);
        // At full weight the mesh shrinks to 0.9 of its width and 0.08 of its height, which leaves
        // the top at 0.064.
        out.emplace_back(-0.1f * p.x, p.y * (0.08f - 1.0f), -0.1f * p.z);
    }
    mesh->AddBlendShapeFrame("push", std::move(push));
    mesh->AddBlendShapeFrame("out", std::move(out));
    return mesh;
}

// ---- guides -------------------------------------------------------------------------------

constexpr float kGuideThickness = 0.0008f;

// Weights go up to 100, as for blend shapes, while delta is the movement at full weight; a weight
// of 20 adds a fifth of it.
glm::vec3 shaped(glm::vec2 uv, const char* shape, float weight) {
    return L::surface(uv) + FaceShapeLibrary::delta(shape, uv) * (weight / 100.0f);
}

engine::MeshPtr tube(const std::vector<glm::vec3>& path, bool closed, const std::string& name,
                     float thickness = kGuideThickness) {
    MeshBuilder b;
    SimpleMeshes::addTube(b, path, thickness, closed, 6);
    return b.build(name);
}

engine::MeshPtr makeLipsGuide() {
    // The lips as a fill of 60 (lip_big 20) should leave them.
    std::vector<glm::vec3> path;
    // A shift towards -Z holds the line in front of the lips, so the skin does not cover it.
    const glm::vec3 ahead{0.0f, 0.0f, -0.0025f};
    constexpr int samples = 16;
    for (int k = 0; k <= samples; ++k) {
        const float u = 0.5f - 0.15f + 0.30f * static_cast<float>(k) / samples;
        path.push_back(shaped({u, L::kUpperLipTopV + 0.004f}, "lip_big", 20.0f) + ahead);
    }
    // The way back along the lower lip leaves out both end columns, since the upper run has
    // already placed points at u 0.35 and 0.65. With the closed tube this makes one loop of 32
    // points.
    for (int k = samples - 1; k > 0; --k) {
        const float u = 0.5f - 0.15f + 0.30f * static_cast<float>(k) / samples;
        path.push_back(shaped({u, L::kLowerLipBottomV - 0.004f}, "lip_big", 20.0f) + ahead);
    }
    return tube(path, true, "LipsGuide");
}

// variant counts from 0 here, so 0 stands for variant 1 in the note below. The weight is twice the
// height's distance from 50: 60 gives 20 and 70 gives 40.
engine::MeshPtr makeNoseGuide(int variant) {
    // The bridge at the middle of the day's band: height 60 (variant 1) or 70 (variant 2).
    const float weight = variant == 0 ? 20.0f : 40.0f;
    std::vector<glm::vec3> path;
    for (int k = 0; k <= 8; ++k) {
        // Runs down the middle of the face from v 0.58 to 0.42 in nine points.
        const float v = 0.58f - 0.16f * static_cast<float>(k) / 8.0f;
        path.push_back(shaped({0.5f, v}, "nose_high", weight) + glm::vec3(0.0f, 0.0f, -0.002f));
    }
    return tube(path, false, "NoseHeightGuide" + std::to_string(variant));
}

engine::MeshPtr makeFaceLineGuide(Side side) {
    // The jaw at width 45, inside the 30..60 band.
    const char* shape = side == Side::Left ? "face_L_thin_base" : "face_R_thin_base";
    std::vector<glm::vec3> path;
    for (int k = 0; k <= 10; ++k) {
        const float t = static_cast<float>(k) / 10.0f;
        // The line rises along the jaw from v 0.07 to 0.42 while its distance from the middle
        // grows from 0.22 to 0.43; the sign mirrors it for the other side.
        const glm::vec2 uv{0.5f + L::sign(side) * (0.22f + 0.21f * t), 0.07f + 0.35f * t};
        // A weight of 10 is twice the 5 by which width 45 falls short of 50. The offset along the
        // normal, not along -Z, keeps the line clear of skin that turns to the side here.
        path.push_back(shaped(uv, shape, 10.0f) + L::normal(uv) * 0.002f);
    }
    return tube(path, false, std::string("FaceLineGuide") + (side == Side::Left ? "L" : "R"));
}

// variant is 0 or 1 here, one less than in the note below; breastGuide clamps it before calling.
engine::MeshPtr makeBreastGuide(Side side, int variant) {
    // Variant 1 aims at the neutral size, variant 2 at the fullest.
    const glm::vec3 c =
        side == Side::Left ? BodyModelBuilder::kBreastLeft : BodyModelBuilder::kBreastRight;
    const char* shape = side == Side::Left ? "chest_L_big" : "chest_R_big";
    const float weight = variant == 0 ? 0.0f : 100.0f;
    const float radius = variant == 0 ? 0.058f : 0.07f;
    std::vector<glm::vec3> path;
    // The first point is not repeated at the end, because the closed tube joins the last one to
    // it.
    for (int k = 0; k < 24; ++k) {
        const float a = 2.0f * kPi * static_cast<float>(k) / 24.0f;
        // The circle is laid out in x and y and then dropped onto the neutral surface. The shape's
        // movement has to be taken at that surface point, before the shift that lifts the line off
        // the skin.
        const glm::vec3 p =
            BodyModelBuilder::chestSurface(c.x + std::cos(a) * radius, c.y + std::sin(a) * radius);
        path.push_back(p + BodyModelBuilder::chestDelta(shape, p) * (weight / 100.0f) +
                       glm::vec3(0.0f, 0.0f, -0.004f));
    }
    return tube(
        path, true,
        std::string("BreastGuide") + (side == Side::Left ? "L" : "R") + std::to_string(variant),
        0.0015f);
}

// ---- accessories -----------------------------------------------------------------------------

engine::MeshPtr makeAccessory(int index) {
    MeshBuilder b;
    if (index == 0) {
        for (float s : {-1.0f, 1.0f}) {
            // Placed 0.002 outside the head's half width, with the bead 0.010 lower, so it hangs
            // under the ring.
            const glm::vec3 ear{s * (L::kHalfWidth + 0.002f), -0.028f, 0.004f};
            SimpleMeshes::addTorus(b, ear, {1.0f, 0.0f, 0.0f}, 0.006f, 0.0012f, 12, 4);
            SimpleMeshes::addSphere(b, ear + glm::vec3(0.0f, -0.010f, 0.0f), glm::vec3(0.0035f), 8,
                                    5);
        }
    } else if (index == 1) {
        // The ring's axis leans towards -Z, so its front is the lowest part, about 0.015 below the
        // centre. The bead in the next call sits there, at y -0.205; changing the tilt or radius
        // means moving it too.
        SimpleMeshes::addTorus(b, {0.0f, -0.19f, -0.005f}, {0.0f, 1.0f, -0.25f}, 0.062f, 0.003f, 28,
                               5);
        SimpleMeshes::addSphere(b, {0.0f, -0.205f, -0.068f}, glm::vec3(0.007f), 8, 5);
    } else {
        // Two flat ellipsoids with a small ball midway between them, on her left side near the top
        // of the head.
        SimpleMeshes::addSphere(b, {0.035f, 0.112f, 0.03f}, {0.018f, 0.011f, 0.006f}, 10, 6);
        SimpleMeshes::addSphere(b, {0.072f, 0.098f, 0.03f}, {0.018f, 0.011f, 0.006f}, 10, 6);
        SimpleMeshes::addSphere(b, {0.054f, 0.106f, 0.03f}, glm::vec3(0.006f), 8, 5);
    }
    return b.build("ACC" + std::to_string(index));
}

}  // namespace

engine::MeshPtr CustomerPartsBuilder::hair(int style) {
    static std::array<engine::MeshPtr, kHairStyles> cache;
    return cached(cache, style, makeHair);
}

engine::MeshPtr CustomerPartsBuilder::eyeballs() {
    // Both eyes share one mesh, so moving or turning it affects the pair together.
    static const engine::MeshPtr mesh = [] {
        MeshBuilder b;
        for (Side side : L::kSides)
            SimpleMeshes::addSphere(b, eyeballCentre(side), glm::vec3(kEyeballRadius), 18, 12);
        return b.build("Eyeballs");
    }();
    return mesh;
}

glm::vec3 CustomerPartsBuilder::eyeballCentre(Side side) {
    // Sets the centre back by one radius plus 0.0015, which leaves the front of the ball 0.0015
    // behind the face surface at the eye's middle.
    return L::surface({L::eyeU(side), L::kEyeV}) + glm::vec3(0.0f, 0.0f, kEyeballRadius + 0.0015f);
}

engine::MeshPtr CustomerPartsBuilder::eyeLash(int index) {
    static std::array<engine::MeshPtr, L::kLashCount> cache;
    return cached(cache, index, makeLash);
}

glm::vec3 CustomerPartsBuilder::lashTarget(int index) {
    const std::vector<LashPoint> points = lashPoints(index);
    // Of the seven points this is number 3, the middle of the lash; the result lies halfway
    // between its root and tip in the open position.
    const LashPoint& mid = points[points.size() / 2];
    return (mid.base + mid.tip) * 0.5f;
}

engine::MeshPtr CustomerPartsBuilder::pimple() {
    static const engine::MeshPtr mesh = makePimple();
    return mesh;
}

engine::MeshPtr CustomerPartsBuilder::pus() {
    static const engine::MeshPtr mesh = SimpleMeshes::sphere(0.45f, "Pus");
    return mesh;
}

engine::MeshPtr CustomerPartsBuilder::lipsGuide() {
    static const engine::MeshPtr mesh = makeLipsGuide();
    return mesh;
}

engine::MeshPtr CustomerPartsBuilder::noseHeightGuide(int variant) {
    static std::array<engine::MeshPtr, 2> cache;
    return cached(cache, variant, makeNoseGuide);
}

engine::MeshPtr CustomerPartsBuilder::faceLineGuide(Side side) {
    static std::array<engine::MeshPtr, 2> cache;
    // Slot 0 is the right side and slot 1 the left, the reverse of breastGuide; the lambda has to
    // undo the same mapping.
    return cached(cache, side == Side::Left ? 1 : 0,
                  [](int i) { return makeFaceLineGuide(i == 1 ? Side::Left : Side::Right); });
}

engine::MeshPtr CustomerPartsBuilder::breastGuide(Side side, int variant) {
    static std::array<engine::MeshPtr, 4> cache;
    // Clamped before it joins the slot number. Otherwise the left side with variant 2 would give
    // 4, which cached would cut to 3, the right side's mesh.
    const int v = std::clamp(variant, 0, 1);
    // Slots are left 0, right 0, left 1, right 1. Slot 3, for example, decodes to right (3 % 2 =
    // 1) and variant 3 / 2 = 1.
    return cached(cache, (side == Side::Left ? 0 : 1) + 2 * v, [](int i) {
        return makeBreastGuide(i % 2 == 0 ? Side::Left : Side::Right, i / 2);
    });
}

engine::MeshPtr CustomerPartsBuilder::accessory(int index) {
    static std::array<engine::MeshPtr, kAccessories> cache;
    return cached(cache, index, makeAccessory);
}

}  // namespace assets
