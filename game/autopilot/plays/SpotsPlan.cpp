/*
 * Plays the spots scene by queueing one handle stroke at a time along a path and then tapping OK.
 * update() hands the current phase to PlanPhases, which runs its step once the finger's queue is
 * empty, so the score and the handle's position are read between strokes, not during them.
 * strokeStep builds the path once, then moves next_ forward by what each stroke reached. A stroke
 * that makes no progress counts in stalls_.
 */
#include "game/autopilot/plays/SpotsPlan.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ScriptedInput.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/autopilot/plays/HandleStrokePlanner.h"
#include "game/autopilot/plays/PlanPhases.h"
#include "game/autopilot/plays/PlanSupport.h"
#include "game/facepainters/EraseCode.h"
#include "game/facepainters/FaceTexturePainterCode.h"
#include "game/main/MainCode.h"
#include "game/plays/Play0_SpotsCode.h"
#include "game/plays/RayTouchCode.h"

namespace game {
namespace {

// Strokes that cannot get closer to the next point before the plan skips it.
constexpr int kMaxStalls = 4;
// Room kept between strokes and the OK button.
constexpr float kOkMargin = 40.0f;

engine::GameObject* okButton() {
    const MainCode* main = PlanSupport::firstComponent<MainCode>();
    return main ? main->objectUIOkButton : nullptr;
}

EraseCode* spotsCanvas(const RayTouchCode& touch) {
    return touch.eraseCode[static_cast<std::size_t>(Play0_SpotsCode::SPOTS_SLOT)];
}

}  // namespace

SpotsPlan::SpotsPlan(Goal goal) : goal_(goal) {}

bool SpotsPlan::update(engine::ScriptedInput& input) {
    static constexpr std::array<PhaseStep<SpotsPlan, Phase>, 3> kSteps{{
        {Phase::WaitForPlay, &SpotsPlan::openStep},
        {Phase::Strokes, &SpotsPlan::strokeStep},
        {Phase::PressOk, &SpotsPlan::okStep},
    }};
    // phase_ is passed by reference, so the frame in which okStep sets Done already returns false,
    // with the tap still waiting in the input queue.
    return PlanPhases::run(*this, phase_, input, kSteps, PlanPhases::Report::SameFrame);
}

// A player waits for the scene to open before touching.
void SpotsPlan::openStep(engine::ScriptedInput& /*input*/) {
    PlanPhases::afterOpen<Play0_SpotsCode>(phase_, Phase::Strokes);
}

void SpotsPlan::strokeStep(engine::ScriptedInput& input) {
    const RayTouchCode* touch = PlanSupport::firstComponent<RayTouchCode>();
    engine::GameObject* handle = touch && touch->faceTexturePainterCode
                                     ? touch->faceTexturePainterCode->objectHandle
                                     : nullptr;
    // Without a painter or handle nothing is queued and the phase stays, so the step is tried
    // again next frame.
    if (!touch || !handle) return;
    HandleStrokePlanner planner(*touch, *handle);
    if (engine::GameObject* ok = okButton())
        if (auto* rect = ok->GetComponent<engine::RectTransform>()) {
            engine::Rect area = planner.freeArea();
            // Raises the floor of the stroke area above the OK button, so that no stroke ends on
            // it. With the area starting at 100 and the button's top at 200, strokes stay above
            // 240.
            const float bottom = std::max(area.yMin(), rect->screenRect().yMax() + kOkMargin);
            planner.setFreeArea(
                engine::Rect::MinMaxRect(area.xMin(), bottom, area.xMax(), area.yMax()));
        }

    if (path_.empty()) {
        // The failure path depends on where the handle rests now, so it can't be built before the
        // handle exists.
        path_ = goal_ == Goal::Success ? sweepPath() : shortStroke(planner.handleRest());
        next_ = 0;
    }
    const EraseCode* spots = spotsCanvas(*touch);
    const bool enough = goal_ == Goal::Success && spots && spots->score >= kEnoughScore;
    // Success can end the sweep early; a failure run ignores the score and ends when its two
    // points are used up. OK is tried in this same frame, and again later if it does not show yet.
    if (enough || next_ >= path_.size()) {
        phase_ = Phase::PressOk;
        okStep(input);
        return;
    }
    const std::size_t reached = planner.queueStroke(input, path_, next_);
    if (reached == next_) {
        // Four strokes without progress are retried; the fifth gives the point up, so an
        // unreachable point can't hold the plan forever.
        if (++stalls_ > kMaxStalls) {
            ++next_;
            stalls_ = 0;
        }
        return;
    }
    next_ = reached;
    stalls_ = 0;
}

// OK shows once the finger is up after the first touch.
void SpotsPlan::okStep(engine::ScriptedInput& input) {
    PlanPhases::tapOkThen(input, phase_, Phase::Done);
}

// The box in four patches (top left, top right, bottom right, bottom left),
// each swept in rows, so that one stroke covers a patch.
std::vector<glm::vec2> SpotsPlan::sweepPath() {
    const glm::vec2 lo = Play0_SpotsCode::REST_BOX_MIN + glm::vec2(0.005f);
    const glm::vec2 hi = Play0_SpotsCode::REST_BOX_MAX - glm::vec2(0.005f);
    const glm::vec2 mid = (lo + hi) * 0.5f;
    const float overlap = kRowStep;
    struct Patch {
        float x0, x1, yTop, yBottom;
    };
    // Left and right patches overlap by two row steps around the middle, which leaves no unswept
    // seam there.
    const Patch patches[] = {{lo.x, mid.x + overlap, hi.y, mid.y},
                             {mid.x - overlap, hi.x, hi.y, mid.y},
                             {mid.x - overlap, hi.x, mid.y, lo.y},
                             {lo.x, mid.x + overlap, mid.y, lo.y}};
    std::vector<glm::vec2> path;
    for (const Patch& p : patches) {
        const float step = p.yTop > p.yBottom ? -kRowStep : kRowStep;
        // The division is cut to a whole number and the first row is added. A patch 0.03 high
        // gives 7.5, so 7 + 1 = 8 rows, the last one 0.028 below the top.
        const int rows = static_cast<int>(std::fabs(p.yTop - p.yBottom) / kRowStep) + 1;
        // Start each patch on the side nearest to where the last one ended.
        bool towardsX1 =
            path.empty() || std::fabs(path.back().x - p.x0) <= std::fabs(path.back().x - p.x1);
        for (int r = 0; r < rows; ++r) {
            const float y = p.yTop + step * static_cast<float>(r);
            path.emplace_back(towardsX1 ? p.x0 : p.x1, y);
            path.emplace_back(towardsX1 ? p.x1 : p.x0, y);
            towardsX1 = !towardsX1;
        }
    }
    return path;
}

std::vector<glm::vec2> SpotsPlan::shortStroke(glm::vec2 rest) {
    // Both points lie towards x = 0, so the stroke heads inward: from a rest at x 0.05 it visits
    // 0.04 and 0.03. A rest at exactly 0 goes to the positive side.
    const float dir = rest.x > 0.0f ? -1.0f : 1.0f;
    return {rest + glm::vec2(0.01f * dir, 0.0f), rest + glm::vec2(0.02f * dir, 0.0f)};
}

}  // namespace game
