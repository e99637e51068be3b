/*
 * Brings the nose to a height inside or outside the allowed band by vertical drags. dragStep
 * measures the height shown, works out the change still needed and queues one complete drag;
 * checkStep then reads the result and either asks for another drag or goes on to OK. Because each
 * drag starts from the height now shown, later ones correct what earlier ones missed. The band
 * comes from the play's own bandFor, so plan and play share the same limits.
 */
#include "game/autopilot/plays/NoseHeightPlan.h"

#include <glm/geometric.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/autopilot/plays/PlanPhases.h"
#include "game/autopilot/plays/PlanSupport.h"
#include "game/customer/WomanCode.h"
#include "game/plays/Play3_NoseHeightCode.h"
#include "game/plays/RayTouchCode.h"

namespace game {
namespace {

// The vertical drag on the touch plane times this is the height change.
constexpr float kSabunScale = 50.0f;
constexpr int kHoldFrames = 6;

bool succeeds(float height) {
    return Play3_NoseHeightCode::bandFor(PlanSupport::stepData()).contains(height);
}

}  // namespace

float NoseHeightPlan::targetHeight(int data, bool success) {
    const Play3_NoseHeightCode::Band band = Play3_NoseHeightCode::bandFor(data);
    // The middle leaves equal room for error on both sides: a band of 40 to 60 aims at 50.
    const float middle = 0.5f * static_cast<float>(band.lower + band.upper);
    if (success) return middle;
    if (band.upper == 0) return 30.0f;  // an empty band: any lift fails
    // Failure aims 15 above the band if that stays within 100, else 20 below it: 40 to 60 gives
    // 75, while 80 to 95 would give 110 and so gives 60.
    return static_cast<float>(band.upper) + 15.0f <= 100.0f
               ? static_cast<float>(band.upper) + 15.0f
               : static_cast<float>(band.lower) - 20.0f;
}

float NoseHeightPlan::shownHeight() {
    const Play3_NoseHeightCode* play = PlanSupport::firstComponent<Play3_NoseHeightCode>();
    const engine::GameObject* face =
        play && play->womanCode ? play->womanCode->objectFace : nullptr;
    const float high = PlanSupport::shapeWeight(face, "nose_high");
    const float low = PlanSupport::shapeWeight(face, "nose_low");
    // Two opposite shapes form one scale with 50 as neutral: nose_high at 40 reads as 70, nose_low
    // at 40 as 30. Low counts only while high is zero.
    return high > 0.0f ? 50.0f + high * 0.5f : 50.0f - low * 0.5f;
}

glm::vec2 NoseHeightPlan::dragFor(glm::vec2 from, float change) {
    const Play3_NoseHeightCode* play = PlanSupport::firstComponent<Play3_NoseHeightCode>();
    const engine::Camera* camera =
        play && play->rayTouchCode ? play->rayTouchCode->camera : nullptr;
    const engine::GameObject* plane = engine::GameObject::Find("Touch");
    // With no camera or plane the drag has no length, and the finger presses and lifts in one
    // place.
    if (!camera || !plane) return {0.0f, 0.0f};
    const engine::Transform& eye = camera->transform();
    // Depth is measured along the view axis, which is the distance ScreenToWorldPoint takes as its
    // third value.
    const float depth = glm::dot(plane->transform().position() - eye.position(), eye.forward());
    const glm::vec3 start = camera->ScreenToWorldPoint({from, depth});
    // A change of 25 is 0.5 units upwards on the plane; projecting that end point back gives the
    // drag in pixels for this camera.
    const glm::vec3 end = start + glm::vec3(0.0f, change / kSabunScale, 0.0f);
    return glm::vec2(camera->WorldToScreenPoint(end)) - from;
}

bool NoseHeightPlan::reached() const {
    const bool inBand = succeeds(shownHeight());
    // For failure any height outside the band will do, even if the drag fell short of its target.
    return goal_ == Goal::Success ? inBand : !inBand;
}

bool NoseHeightPlan::update(engine::ScriptedInput& input) {
    static constexpr std::array<PhaseStep<NoseHeightPlan, Phase>, 4> kSteps{{
        {Phase::WaitForPlay, &NoseHeightPlan::openStep},
        {Phase::Drag, &NoseHeightPlan::dragStep},
        {Phase::Check, &NoseHeightPlan::checkStep},
        {Phase::PressOk, &NoseHeightPlan::okStep},
    }};
    return PlanPhases::run(*this, phase_, input, kSteps, PlanPhases::Report::NextFrame);
}

void NoseHeightPlan::openStep(engine::ScriptedInput& /*input*/) {
    PlanPhases::afterOpen<Play3_NoseHeightCode>(phase_, Phase::Drag);
}

// A first touch is needed for OK even when the start height already does.
void NoseHeightPlan::checkStep(engine::ScriptedInput& /*input*/) {
    // The limit on drags ends the loop when the height never gets there; OK is then pressed with
    // whatever height is shown.
    phase_ = reached() || drags_ >= kMaxDrags ? Phase::PressOk : Phase::Drag;
}

void NoseHeightPlan::okStep(engine::ScriptedInput& input) {
    PlanPhases::tapOkThen(input, phase_, Phase::Done);
}

// One drag from the height shown to the target; the finger starts low for a
// lift and high for a drop so the drag stays on the screen.
void NoseHeightPlan::dragStep(engine::ScriptedInput& input) {
    // Signed: with a target of 75 and 70 shown, the second drag lifts by just 5, and a negative
    // value pulls down.
    const float change =
        targetHeight(PlanSupport::stepData(), goal_ == Goal::Success) - shownHeight();
    const glm::vec2 from = PlanSupport::freePoint(change >= 0.0f ? 0.35f : 0.75f);
    input.press(from);
    input.dragTo(from + dragFor(from, change), kDragFrames);
    // The finger rests at the end point for a few frames before it lifts.
    input.hold(kHoldFrames);
    input.release();
    ++drags_;
    phase_ = Phase::Check;
}

}  // namespace game
