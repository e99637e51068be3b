/*
 * Computes the face's shape from formulas, with no stored mesh. A texture point first passes
 * through geometricUV, which folds the teeth band away; shell then places it on a rounded head
 * outline, and relief pushes it forward or back for the nose, brow, eye sockets, cheeks, lips and
 * chin. The surface, normal and backSurface methods share this path, so they agree on where a
 * texture point lies. The functions keep no state.
 */
#include "assets/gen/FaceLayout.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "assets/gen/ShapeMath.h"

namespace assets {

namespace {

using namespace shape_math;

// The nose: a ridge from the root between the eyes to the tip, then the base.
// Broad and low enough that its sides shade gradually rather than in a step.
float noseRelief(glm::vec2 g) {
    const float u = g.x;
    const float v = g.y;
    const float span = FaceLayout::kNoseRootV - FaceLayout::kNoseTipV;
    float height = 0.0f;
    float width = 0.078f;
    if (v >= FaceLayout::kNoseTipV) {
        // Above the root the fraction would turn negative, and pow with the exponent 1.6 would
        // give NaN, hence the clamp.
        const float t = std::clamp((FaceLayout::kNoseRootV - v) / span, 0.0f, 1.0f);
        height = (0.0025f + 0.0125f * std::pow(t, 1.6f)) *
                 (1.0f - smooth(FaceLayout::kNoseRootV, FaceLayout::kNoseRootV + 0.03f, v));
        width = 0.048f + 0.030f * t;
    } else {
        // Both branches must meet at the tip or a step shows: there t is 1, so the ridge has
        // height 0.0025 + 0.0125 = 0.015 and width 0.048 + 0.030 = 0.078, the figures used here.
        height = 0.015f * smooth(FaceLayout::kNoseBaseV - 0.01f, FaceLayout::kNoseTipV, v);
    }
    float relief = height * gauss(u, 0.5f, width);
    relief += 0.003f * gauss2(g, {0.5f, 0.42f}, {0.035f, 0.025f});  // tip
    for (float side : {-1.0f, 1.0f})                                // wings
        relief += 0.004f * gauss2(g, {0.5f + side * 0.05f, 0.395f}, {0.026f, 0.022f});
    return relief;
}

}  // namespace

float FaceLayout::upperLidV(Side side, float u) {
    const float t = eyeT(side, u);
    // Outside the opening 1 - t * t is negative and pow would return NaN. Both lids return kEyeV
    // from the corners outwards, so the two curves meet there.
    if (std::abs(t) >= 1.0f) return kEyeV;
    return kEyeV + kUpperLidRise * std::pow(1.0f - t * t, 0.7f);
}

float FaceLayout::lowerLidV(Side side, float u) {
    const float t = eyeT(side, u);
    if (std::abs(t) >= 1.0f) return kEyeV;
    return kEyeV - kLowerLidDrop * std::pow(1.0f - t * t, 0.9f);
}

float FaceLayout::mouthProfile(float u) {
    const float d = std::abs(u - 0.5f) / kMouthHalfU;
    // The profile is full while d is below 0.8, so for u from 0.38 to 0.62, and fades out towards
    // the corners at 0.35 and 0.65.
    if (d >= 1.0f) return 0.0f;
    return 1.0f - smooth(0.8f, 1.0f, d);
}

float FaceLayout::lipProfile(float u) {
    return std::clamp(1.0f - sq((u - 0.5f) / 0.155f), 0.0f, 1.0f);
}

glm::vec2 FaceLayout::acneUV(int index) {
    static constexpr std::array<glm::vec2, kAcneCount> kSpots{{{0.40f, 0.80f},
                                                               {0.27f, 0.43f},
                                                               {0.62f, 0.79f},
                                                               {0.47f, 0.13f},
                                                               {0.73f, 0.44f},
                                                               {0.61f, 0.38f}}};
    return kSpots[static_cast<std::size_t>(std::clamp(index, 0, kAcneCount - 1))];
}

glm::vec2 FaceLayout::lashRange(int index) {
    const int i = std::clamp(index, 0, kLashCount - 1);
    const Side side = lashSide(i);
    // The three lashes share the middle 92 percent of the opening, clear of its corners. Lash 4 is
    // the second on the left eye: it starts at 0.607 + 0.0537, about 0.661, and ends near 0.714.
    const float left = eyeU(side) - kEyeHalfU * 0.92f;
    const float step = kEyeHalfU * 2.0f * 0.92f / 3.0f;
    const float start = left + step * static_cast<float>(i % 3);
    return {start, start + step};
}

glm::vec2 FaceLayout::geometricUV(glm::vec2 uv) {
    const float m = mouthProfile(uv.x);
    float v = uv.y;
    if (v >= kBandTopV) {
        // above the mouth nothing moves
    } else if (v >= kBandBottomV) {
        // With m at 1 the whole band lands on the seam at 0.31; with m at 0 it keeps its place.
        v = kBandTopV - (kBandTopV - v) * (1.0f - m);
    } else {
        // Stretches the skin below to close the gap. At v = 0.25 this adds 0.06 * m, matching the
        // band branch, and the shift shrinks to nothing at v = 0, so the lower border stays put.
        v = v + kBandHeight * m * (v / kBandBottomV);
    }
    return {uv.x, v};
}

glm::vec3 FaceLayout::shell(glm::vec2 g, float depth) {
    const glm::vec2 s = g * 2.0f - 1.0f;
    // Square to disc, so the border of the texture square is the head's outline.
    const float dx = s.x * std::sqrt(std::max(0.0f, 1.0f - s.y * s.y * 0.5f));
    const float dy = s.y * std::sqrt(std::max(0.0f, 1.0f - s.x * s.x * 0.5f));
    // On the border r2 is 1 and the depth 0, so the front and back shells meet. The limit matters
    // because normal samples slightly past the border, where 1 - r2 would go negative and pow
    // would return NaN.
    const float r2 = std::min(1.0f, dx * dx + dy * dy);
    const float jaw = 1.0f - 0.20f * sq(std::max(0.0f, -dy));
    return {kHalfWidth * dx * jaw, kHalfHeight * dy, depth * std::pow(1.0f - r2, 0.45f)};
}

float FaceLayout::relief(glm::vec2 g) {
    const float u = g.x;
    const float v = g.y;
    float forward = noseRelief(g);
    forward += 0.004f * gauss(v, 0.675f, 0.04f) * std::exp(-std::pow((u - 0.5f) / 0.28f, 4.0f));
    for (Side side : kSides) {
        forward -= 0.006f * gauss2(g, {eyeU(side), kEyeV}, {0.085f, 0.04f});
        forward += 0.005f * gauss2(g, {0.5f + sign(side) * 0.23f, 0.45f}, {0.08f, 0.06f});
    }
    const float lips = lipProfile(u);
    // These rows are geometric: at mid-mouth the lower lip's texture rows 0.215 to 0.25 land on
    // about 0.267 to 0.31, so its bump sits at 0.29.
    forward += lips * (0.0045f * gauss(v, 0.322f, 0.022f) + 0.005f * gauss(v, 0.29f, 0.02f));
    forward += 0.008f * gauss2(g, {0.5f, 0.12f}, {0.09f, 0.06f});
    return forward;
}

glm::vec3 FaceLayout::surface(glm::vec2 uv) {
    const glm::vec2 g = geometricUV(uv);
    glm::vec3 p = shell(g, -kFrontDepth);
    p.z -= relief(g);
    return p;
}

glm::vec3 FaceLayout::normal(glm::vec2 uv) {
    const glm::vec2 g = geometricUV(uv);
    // Differences are taken after the fold, so teeth band vertices get the normal of the seam
    // instead of a zero-length one. The order cross(dv, du) makes the result point out of the
    // face, towards -Z.
    auto at = [](glm::vec2 q) {
        glm::vec3 p = shell(q, -kFrontDepth);
        p.z -= relief(q);
        return p;
    };
    constexpr float h = 1e-3f;
    const glm::vec3 du = at(g + glm::vec2(h, 0.0f)) - at(g - glm::vec2(h, 0.0f));
    const glm::vec3 dv = at(g + glm::vec2(0.0f, h)) - at(g - glm::vec2(0.0f, h));
    const glm::vec3 n = glm::cross(dv, du);
    const float len = glm::length(n);
    return len > 1e-12f ? n / len : glm::vec3(0.0f, 0.0f, -1.0f);
}

glm::vec3 FaceLayout::backSurface(glm::vec2 uv) {
    return shell(geometricUV(uv), kBackDepth);
}

}  // namespace assets
