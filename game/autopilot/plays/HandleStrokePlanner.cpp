/*
 * Plans finger strokes backwards from the handle positions they should produce. Each handle target
 * becomes a drag on the touch plane and then a screen offset from the press point. queueStroke
 * collects offsets in path order while their bounding box fits the free area, and queueDrags picks
 * the press point that centres the box and queues the gesture. Callers pass the returned index
 * back in as the next start, and the handle's rest is read again for each stroke.
 */
#include "game/autopilot/plays/HandleStrokePlanner.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Screen.h"
#include "engine/core/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/plays/RayTouchCode.h"

namespace game {
namespace {

// Starts at the origin and only grows, so it also covers the press point when all offsets lie to
// one side of it.
struct Box {
    glm::vec2 lo{0.0f};
    glm::vec2 hi{0.0f};
    void add(glm::vec2 p) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    [[nodiscard]] glm::vec2 size() const { return hi - lo; }
    [[nodiscard]] glm::vec2 centre() const { return (lo + hi) * 0.5f; }
};

int framesFor(float distance) {
    // A distance of 0.03 gives 2.5, rounded up to 3 frames; the minimum of 1 covers a target the
    // handle is already on.
    return std::max(1, static_cast<int>(std::ceil(distance / HandleStrokePlanner::kHandleSpeed)));
}

}  // namespace

HandleStrokePlanner::HandleStrokePlanner(const RayTouchCode& touch, engine::GameObject& handle)
    : touch_(touch), handle_(handle) {
    const auto w = static_cast<float>(engine::Screen::width);
    const auto h = static_cast<float>(engine::Screen::height);
    // On a 1000 by 2000 screen this is x 50 to 950 and y 500 to 1600.
    free_ = engine::Rect::MinMaxRect(0.05f * w, 0.25f * h, 0.95f * w, 0.8f * h);
}

glm::vec2 HandleStrokePlanner::handleRest() const {
    const glm::vec3 p = handle_.transform().localPosition;
    return {p.x, p.y};
}

// The drag the touch component reads is measured between its markers in their
// parent's space; the screen point of such a drag comes from the touch camera.
glm::vec2 HandleStrokePlanner::screenOfPlanePoint(glm::vec2 offsetFromCentre) const {
    const engine::Camera* camera = touch_.camera;
    // Without a camera each offset becomes zero, so the finger would stay at its press point.
    if (!camera) return {0.0f, 0.0f};
    const glm::vec2 centre{static_cast<float>(camera->pixelWidth()) * 0.5f,
                           static_cast<float>(camera->pixelHeight()) * 0.5f};
    const engine::Ray ray = camera->ScreenPointToRay({centre, 0.0f});
    const engine::GameObject* plane = engine::GameObject::Find("Touch");
    const glm::vec3 forward = camera->transform().forward();
    // Dividing the depth of the plane by the cosine between ray and view axis gives the distance
    // along the ray. Without the plane object a distance of 10 is used.
    const float along = plane ? glm::dot(plane->transform().position() - ray.origin, forward) /
                                    glm::dot(ray.direction, forward)
                              : 10.0f;
    const glm::vec3 centreOnPlane = ray.origin + ray.direction * along;
    glm::vec3 world = centreOnPlane + glm::vec3(offsetFromCentre, 0.0f);
    // The offset is added in the parent's space because the drag is measured there: under a parent
    // scaled by 2, an offset of 0.1 is 0.2 in the world.
    if (touch_.objectTouchMark)
        if (engine::Transform* parent = touch_.objectTouchMark->transform().parent())
            world = parent->TransformPoint(parent->InverseTransformPoint(centreOnPlane) +
                                           glm::vec3(offsetFromCentre, 0.0f));
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    // Taking the centre away leaves a pure offset, which can then be added to whichever press
    // point is chosen.
    return glm::vec2(screen) - centre;
}

glm::vec2 HandleStrokePlanner::fingerOffset(glm::vec2 rest, glm::vec2 target) const {
    // The handle moves by the drag times kHandleScale, so the wanted move is divided by it to get
    // the drag.
    return screenOfPlanePoint((target - rest) / RayTouchCode::kHandleScale);
}

std::size_t HandleStrokePlanner::queueStroke(engine::ScriptedInput& input,
                                             const std::vector<glm::vec2>& path,
                                             std::size_t from) const {
    const glm::vec2 rest = handleRest();
    Box box;  // finger offsets from the press point; the press itself is at 0
    std::vector<glm::vec2> offsets;
    std::size_t end = from;
    for (; end < path.size(); ++end) {
        const glm::vec2 o = fingerOffset(rest, path[end]);
        // The point is tried on a copy, so one that does not fit leaves box as it was. The loop
        // stops there even if later points would fit, which keeps the path in order.
        Box grown = box;
        grown.add(o);
        // Only the size matters, since the press point is still free: offsets of -100 and 300 need
        // a width of 400 wherever they lie.
        if (grown.size().x > free_.width || grown.size().y > free_.height) break;
        box = grown;
        offsets.push_back(o);
    }
    if (offsets.empty()) {
        // Too far for one stroke: go part of the way; the next stroke goes on from there.
        if (from >= path.size()) return from;
        const glm::vec2 o = fingerOffset(rest, path[from]);
        // With a free width of 900 and an offset of 1800 the ratio is 0.5, so the handle goes 0.45
        // of the way. An axis without movement counts as 1 and avoids a division by zero.
        const float fit = 0.9f * std::min(o.x != 0.0f ? free_.width / std::fabs(o.x) : 1.0f,
                                          o.y != 0.0f ? free_.height / std::fabs(o.y) : 1.0f);
        const glm::vec2 partial = rest + (path[from] - rest) * std::min(fit, 1.0f);
        queueDrags(input, rest, {partial}, {fingerOffset(rest, partial)});
        return from;
    }
    queueDrags(input, rest,
               std::vector<glm::vec2>(path.begin() + static_cast<std::ptrdiff_t>(from),
                                      path.begin() + static_cast<std::ptrdiff_t>(end)),
               offsets);
    return end;
}

// Press so that the stroke sits in the middle of the free area, drag through
// the points at the handle speed, lift.
void HandleStrokePlanner::queueDrags(engine::ScriptedInput& input, glm::vec2 rest,
                                     const std::vector<glm::vec2>& targets,
                                     const std::vector<glm::vec2>& offsets) const {
    Box box;
    for (const glm::vec2 o : offsets) box.add(o);
    // For offsets from 0 to 400 across, the press lands 200 left of the area's centre and the
    // stroke ends 200 right of it.
    const glm::vec2 press = free_.center() - box.centre();
    input.press(press);
    glm::vec2 handleAt = rest;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        // Offsets count from the press point, not from the previous point, while the frame count
        // uses the handle's travel between neighbouring targets. Both lists must therefore match
        // index by index.
        input.dragTo(press + offsets[i], framesFor(glm::length(targets[i] - handleAt)));
        handleAt = targets[i];
    }
    input.release();
}

}  // namespace game
