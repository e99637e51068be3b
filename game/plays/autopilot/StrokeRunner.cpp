/*
 * Feeds a stored path to the stroke planner piece by piece, keeping its place between calls.
 * setPath() starts a path from its first point, and each queueNext() looks up the play's tool
 * afresh, queues one stroke and moves next_ on. The caller repeats queueNext() whenever the
 * pointer is idle, until it returns false.
 */
#include "game/plays/autopilot/StrokeRunner.h"

#include <algorithm>

#include "engine/core/ScriptedInput.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/facepainters/FaceTexturePainterCode.h"
#include "game/main/MainCode.h"
#include "game/plays/RayTouchCode.h"
#include "game/plays/autopilot/HandleStrokePlanner.h"
#include "game/plays/autopilot/PlanSupport.h"

namespace game {

void StrokeRunner::setPath(std::vector<glm::vec2> path) {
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
    // The place in the path is kept, so a later call can go on once the tool exists.
    if (!touch || !tool) return false;
    HandleStrokePlanner planner(*touch, *tool);
    const MainCode* main = PlanSupport::firstComponent<MainCode>();
    if (engine::GameObject* ok = main ? main->objectUIOkButton : nullptr)
        if (auto* rect = ok->GetComponent<engine::RectTransform>()) {
            const engine::Rect area = planner.freeArea();
            // Screen y grows upwards here, so keeping clear of the button means raising the lower
            // edge.
            const float bottom = std::max(area.yMin(), rect->screenRect().yMax() + kOkMargin);
            planner.setFreeArea(
                engine::Rect::MinMaxRect(area.xMin(), bottom, area.xMax(), area.yMax()));
        }
    const std::size_t reached = planner.queueStroke(input, path_, next_);
    if (reached == next_) {
        // The fifth stroke in a row without progress skips the point. The call still returns true,
        // even if that was the last point; the next call then reports the end.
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

}  // namespace game
