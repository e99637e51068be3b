/*
 * Converts between handle positions and texture coordinates on the face by casting rays. uvAt
 * gives the forward direction, from handle to face, and the constructor uses it to fill a coarse
 * grid of known pairs. handleFor inverts it with Newton steps, starting from a guess or from the
 * closest grid pair. handlePath chains such searches along a polyline, each starting from the
 * previous result. The handle itself is never moved.
 */
#include "game/autopilot/plays/FaceProbe.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/core/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"

namespace game {
namespace {

// Newton steps towards a texture coordinate: the finite-difference step, the
// accepted error and the largest handle move per step.
constexpr float kDelta = 0.0005f;
// Below kExact the search stops early; a result up to the ten times looser kGoodEnough is still
// accepted at the end.
constexpr float kExact = 0.0002f;
constexpr float kGoodEnough = 0.002f;
constexpr float kMaxMove = 0.01f;
constexpr int kIterations = 10;
constexpr float kRayLength = 10.0f;

}  // namespace

// Keeps a reference, so the handle must outlive the probe. The grid is taken once, while uvAt
// reads the handle's depth and direction anew on each call.
FaceProbe::FaceProbe(const engine::GameObject& handle) : handle_(handle) {
    sampleGrid();
}

std::optional<glm::vec2> FaceProbe::uvAt(glm::vec2 local) const {
    const engine::Transform& t = handle_.transform();
    // The position is in the parent's space with the handle's present depth, so the ray starts
    // where the handle would be if it were moved there.
    const glm::vec3 at{local.x, local.y, t.localPosition.z};
    const glm::vec3 origin = t.parent() ? t.parent()->TransformPoint(at) : at;
    const glm::vec3 forward = t.forward();
    // A zero-length axis cannot be normalised.
    if (glm::length(forward) < 1e-5f) return std::nullopt;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(engine::Ray(origin, glm::normalize(forward)), hit, kRayLength))
        return std::nullopt;
    if (!hit.collider || hit.collider->gameObject().name != kFace) return std::nullopt;
    return hit.textureCoord;
}

void FaceProbe::sampleGrid() {
    // Roughly 70 rows of 50 rays, so building a probe is costly compared with a single query.
    // Positions whose ray misses the face leave no sample.
    for (float y = kGridLow; y <= kGridHigh; y += kGridStep)
        for (float x = -kGridHalfWidth; x <= kGridHalfWidth; x += kGridStep)
            if (const auto uv = uvAt({x, y})) grid_.push_back({{x, y}, *uv});
}

glm::vec2 FaceProbe::nearestSample(glm::vec2 uv) const {
    glm::vec2 best{0.0f};
    float bestDistance = std::numeric_limits<float>::max();
    for (const Sample& s : grid_) {
        const glm::vec2 d = s.uv - uv;
        // Squared distance is enough for comparing. An empty grid would yield the origin, which is
        // why handleFor rules that out first.
        const float distance = glm::dot(d, d);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = s.local;
        }
    }
    return best;
}

std::optional<glm::vec2> FaceProbe::handleFor(glm::vec2 uv, std::optional<glm::vec2> guess) const {
    if (grid_.empty()) return std::nullopt;
    glm::vec2 x = guess ? *guess : nearestSample(uv);
    float error = std::numeric_limits<float>::max();
    for (int i = 0; i < kIterations; ++i) {
        const auto here = uvAt(x);
        if (!here) break;
        const glm::vec2 miss = uv - *here;
        error = glm::length(miss);
        if (error < kExact) break;
        const auto alongX = uvAt(x + glm::vec2(kDelta, 0.0f));
        const auto alongY = uvAt(x + glm::vec2(0.0f, kDelta));
        if (!alongX || !alongY) break;
        // dx and dy tell how the texture coordinate changes per unit of handle travel along each
        // axis, estimated from two extra rays.
        const glm::vec2 dx = (*alongX - *here) / kDelta;
        const glm::vec2 dy = (*alongY - *here) / kDelta;
        const float det = dx.x * dy.y - dy.x * dx.y;
        // Near zero, both axes shift the texture coordinate in the same direction or hardly at
        // all, and the division below would blow up.
        if (std::fabs(det) < 1e-6f) break;
        // Solves the two linear equations for the move that cancels the miss. With dx (2, 0), dy
        // (0, 4) and miss (0.01, 0.02), det is 8 and the move is (0.005, 0.005).
        glm::vec2 move{(miss.x * dy.y - dy.x * miss.y) / det,
                       (dx.x * miss.y - miss.x * dx.y) / det};
        const float length = glm::length(move);
        // Keeps the direction but shortens the step: a move of 0.04 becomes 0.01, so a poor
        // estimate cannot throw the ray off the face in one jump.
        if (length > kMaxMove) move *= kMaxMove / length;
        x += move;
    }
    // When the iterations run out, x has moved once more since error was measured, so the final
    // position gets its own check before it is rejected.
    if (error >= kGoodEnough) {
        const auto here = uvAt(x);
        if (!here || glm::length(uv - *here) >= kGoodEnough) return std::nullopt;
    }
    return x;
}

std::vector<glm::vec2> FaceProbe::handlePath(const std::vector<glm::vec2>& uvPath,
                                             float maxStep) const {
    std::vector<glm::vec2> path;
    std::optional<glm::vec2> last;
    for (std::size_t i = 0; i < uvPath.size(); ++i) {
        const glm::vec2 from = i == 0 ? uvPath[i] : uvPath[i - 1];
        const glm::vec2 to = uvPath[i];
        // The first point stands alone. A segment 0.02 long with maxStep 0.006 gives 4 steps of
        // 0.005.
        const int steps =
            i == 0 ? 1
                   : std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / maxStep)));
        for (int k = 1; k <= steps; ++k) {
            const glm::vec2 uv =
                from + (to - from) * (static_cast<float>(k) / static_cast<float>(steps));
            auto local = handleFor(uv, last);
            // The previous position can be a bad start, for example across a gap, so the search is
            // repeated from the grid. Without a previous position the first call already began
            // there.
            if (!local && last) local = handleFor(uv);
            if (!local) continue;
            path.push_back(*local);
            last = local;
        }
    }
    return path;
}

}  // namespace game
