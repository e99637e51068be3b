/*
 * Turns a path of handle positions into finger strokes and keeps the place reached in it. setPath
 * starts a path, then each queueNext call plans one stroke from the handle's present position and
 * moves next_ to the first point not yet reached. Nothing here checks whether earlier pointer
 * steps have played out, so the caller waits for that between calls. dragHandleOver is separate:
 * it uses no path and leaves the finger down.
 */
#include "game/autopilot/plays/StrokeRunner.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/ScriptedInput.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/autopilot/plays/HandleStrokePlanner.h"
#include "game/autopilot/plays/PlanSupport.h"
#include "game/facepainters/FaceTexturePainterCode.h"
#include "game/main/MainCode.h"
#include "game/plays/RayTouchCode.h"

namespace game {

void StrokeRunner::setPath(std::vector<glm::vec2> path) {
    // next_ and stalls_ refer to the old path, so they restart with the new one.
    path_ = std::move(path);
    next_ = 0;
    stalls_ = 0;
}

engine::GameObject* StrokeRunner::handle() {
    const RayTouchCode* touch = PlanSupport::firstComponent<RayTouchCode>();
    return touch && touch->faceTexturePainterCode ? touch->faceTexturePainterCode->objectHandle
                                                  : nullptr;
}

bool StrokeRunner::queueNext(engine::ScriptedInput& input) {
    if (done()) return false;
    const RayTouchCode* touch = PlanSupport::firstComponent<RayTouchCode>();
    engine::GameObject* tool = handle();
    if (!touch || !tool) return false;
    HandleStrokePlanner planner(*touch, *tool);
    const MainCode* main = PlanSupport::firstComponent<MainCode>();
    if (engine::GameObject* ok = main ? main->objectUIOkButton : nullptr)
        if (auto* rect = ok->GetComponent<engine::RectTransform>()) {
            const engine::Rect area = planner.freeArea();
            const float bottom = std::max(area.yMin(), rect->screenRect().yMax() + kOkMargin);
            planner.setFreeArea(
                engine::Rect::MinMaxRect(area.xMin(), bottom, area.xMax(), area.yMax()));
        }
    const std::size_t reached = planner.queueStroke(input, path_, next_);
    if (reached == next_) {
        // A stalled stroke still returns true, since the path is not finished. The fifth one in a
        // row skips the point.
        if (++stalls_ > kMaxStalls) {
            ++next_;
            stalls_ = 0;
        }
        return true;
    }
    next_ = reached;
    stalls_ = 0;
    return true;
}

bool StrokeRunner::dragHandleOver(engine::ScriptedInput& input, const engine::GameObject& target) {
    const RayTouchCode* touch = PlanSupport::firstComponent<RayTouchCode>();
    engine::GameObject* handle = StrokeRunner::handle();
    if (!touch || !handle) return false;
    const engine::Transform* plane = handle->transform().parent();
    const glm::vec3 world = target.transform().position();
    // The planner works in the coordinates of the handle's parent, so the target is brought into
    // that space first and its depth is dropped.
    const glm::vec3 local = plane ? plane->InverseTransformPoint(world) : world;
    const HandleStrokePlanner planner(*touch, *handle);
    const glm::vec2 rest = planner.handleRest();
    const glm::vec2 goal{local.x, local.y};
    const glm::vec2 offset = planner.fingerOffset(rest, goal);
    // Centres the drag in the free area. With the centre at (540, 960) and an offset of (200,
    // -100), the finger goes from (440, 1010) to (640, 910).
    const glm::vec2 press = planner.freeArea().center() - offset * 0.5f;
    // Rounded up, so the handle isn't asked to exceed kHandleSpeed; a target already under the
    // handle still gets one frame.
    const int frames = std::max(1, static_cast<int>(std::ceil(glm::distance(rest, goal) /
                                                              HandleStrokePlanner::kHandleSpeed)));
    input.press(press);
    input.dragTo(press + offset, frames);
    return true;
}

}  // namespace game
