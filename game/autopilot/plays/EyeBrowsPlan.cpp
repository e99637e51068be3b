/*
 * Shaves the two brows in turn: plan() builds the path for the current brow, strokeStep feeds it
 * to the finger, and okStep leads to the wait for the second brow or to the end. browPath gets
 * pixels from BrowShavePath, converts them to texture coordinates and has FaceProbe turn those
 * into handle positions. brow_ must be set before plan() runs, because it picks the canvas and
 * decides whether the failing stroke is added.
 */
#include "game/autopilot/plays/EyeBrowsPlan.h"

#include "engine/core/ScriptedInput.h"
#include "engine/scene/GameObject.h"
#include "game/autopilot/plays/BrowShavePath.h"
#include "game/autopilot/plays/FaceProbe.h"
#include "game/autopilot/plays/PlanPhases.h"
#include "game/autopilot/plays/PlanSupport.h"
#include "game/facepainters/EraseCode.h"
#include "game/plays/Play2_EyeBrowsCode.h"
#include "game/plays/RayTouchCode.h"

namespace game {

bool EyeBrowsPlan::update(engine::ScriptedInput& input) {
    static constexpr std::array<PhaseStep<EyeBrowsPlan, Phase>, 4> kSteps{{
        {Phase::WaitForPlay, &EyeBrowsPlan::openStep},
        {Phase::Strokes, &EyeBrowsPlan::strokeStep},
        {Phase::PressOk, &EyeBrowsPlan::okStep},
        {Phase::WaitForRightBrow, &EyeBrowsPlan::waitStep},
    }};
    return PlanPhases::run(*this, phase_, input, kSteps, PlanPhases::Report::SameFrame);
}

// A brow's path is planned in the frame before its first stroke: planning casts
// a ray per point, which the frame that also starts erasing cannot spare.
void EyeBrowsPlan::openStep(engine::ScriptedInput& /*input*/) {
    PlanPhases::afterOpen<Play2_EyeBrowsCode>(phase_, Phase::Strokes);
    // This step belongs to WaitForPlay, so finding Strokes here means the phase has just changed
    // and the path is planned once.
    if (phase_ == Phase::Strokes) plan();
}

void EyeBrowsPlan::plan() {
    runner_.setPath(browPath(slot()));
}

int EyeBrowsPlan::slot() const {
    return brow_ == 0 ? Play2_EyeBrowsCode::LEFT_SLOT : Play2_EyeBrowsCode::RIGHT_SLOT;
}

void EyeBrowsPlan::strokeStep(engine::ScriptedInput& input) {
    if (!runner_.queueNext(input)) phase_ = Phase::PressOk;
}

// The OK button shows once the finger is up; the first press turns to the
// right brow, the second ends the play.
void EyeBrowsPlan::okStep(engine::ScriptedInput& input) {
    PlanPhases::tapOkThen(input, phase_, brow_ == 0 ? Phase::WaitForRightBrow : Phase::Done);
}

void EyeBrowsPlan::waitStep(engine::ScriptedInput& /*input*/) {
    const Play2_EyeBrowsCode* play = PlanSupport::firstComponent<Play2_EyeBrowsCode>();
    if (!play || play->mode != Play2_EyeBrowsCode::MODE_RIGHT || play->timer != 0.0f) return;
    // Counts the frames in which the play is in right mode with its timer at zero, and goes on at
    // number kSettleFrames. Frames that fail the test above neither count nor reset it.
    if (++settle_ < kSettleFrames) return;
    brow_ = 1;
    phase_ = Phase::Strokes;
    plan();
}

std::vector<glm::vec2> EyeBrowsPlan::browPath(int canvasSlot) const {
    const RayTouchCode* touch = PlanSupport::firstComponent<RayTouchCode>();
    engine::GameObject* handle = StrokeRunner::handle();
    // The slot indexes five canvases. Here and below, anything missing gives an empty path instead
    // of a partial one.
    if (!touch || !handle || canvasSlot < 0 || canvasSlot >= 5) return {};
    const EraseCode* brow = touch->eraseCode[static_cast<std::size_t>(canvasSlot)];
    if (!brow || !brow->keep_texture || !brow->success_texture) return {};
    const BrowShavePath::Masks masks =
        BrowShavePath::read(*brow->keep_texture, *brow->success_texture);
    if (masks.empty()) return {};

    const FaceProbe probe(*handle);
    const glm::vec3 rest = handle->transform().localPosition;
    const float size = static_cast<float>(masks.size);
    // The handle's resting place decides which end of the brow is shaved first. If the probe finds
    // no texture point there, a spot near the middle of the canvas stands in.
    const glm::vec2 fromUv = probe.uvAt({rest.x, rest.y}).value_or(glm::vec2(0.5f, 0.6f));
    const glm::vec2 from = fromUv * size;

    std::vector<glm::vec2> pixels = BrowShavePath::sparing(masks, from);
    // Failure spoils the first brow alone. The cut through the target is added after the normal
    // shave and begins at the target end nearest to where that shave stopped, which keeps the move
    // between them short.
    if (goal_ == Goal::Fail && brow_ == 0) {
        const glm::vec2 end = pixels.empty() ? from : pixels.back();
        for (const glm::vec2 p : BrowShavePath::through(masks, end)) pixels.push_back(p);
    }
    return probe.handlePath(BrowShavePath::toUv(pixels, masks.size), kPathStep);
}

}  // namespace game
