/*
 * Builds the demoB scene with two syringes, each as an entry object and a slide object. The cheek
 * syringe has one slide state, while the step syringe has one object with a state per injection
 * point. Both go through inject(), which takes a resting tip, an axis and a value v and moves
 * needle and plunger together. The axes point out of the face, so a needle goes in along the
 * negative axis.
 */
#include "scenes/DemoBScene.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>

#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/showcase/DemoBCode.h"
#include "scenes/ShowcaseSceneKit.h"
#include "scenes/ShowcaseToolModels.h"

namespace scenes {
namespace {

using engine::GameObject;
using Kit = ShowcaseSceneKit;

// The mode-0 clip: the needle reaches the cheek as the controller's wait
// ends, then the plunger goes in.
constexpr float kSyringeInSeconds = 3.5f;
// A fraction of the clip, not seconds: 2.5 / 3.5 is about 0.714. The plunger callback compares it
// with t.
constexpr float kNeedleArrives = 2.5f / kSyringeInSeconds;
constexpr float kStepInSeconds = 1.0f;
constexpr float kNeedleDepth = 0.006f;
constexpr float kRestGap = 0.004f;
constexpr glm::vec2 kCheekUV{0.70f, 0.40f};
// The injection points of "face_2", "face_4", "face_3" and "face_7".
constexpr std::array<glm::vec2, game::DemoBCode::kSteps> kStepUV{
    glm::vec2{0.30f, 0.40f}, glm::vec2{0.70f, 0.40f}, glm::vec2{0.50f, 0.12f},
    glm::vec2{0.50f, 0.80f}};
const glm::vec3 kInFrom{0.25f, -0.2f, -0.2f};
const engine::Color kSyringeColour{0.85f, 0.92f, 1.0f, 1.0f};
const engine::Color kStepSyringeColour{1.0f, 0.80f, 0.90f, 1.0f};

// The needle comes in along the face's normal, tilted to the viewer's right and down.
glm::vec3 axisAt(glm::vec2 uv) {
    // The sum is normalized so that the gap and depth multiplied by this axis stay true distances.
    return glm::normalize(Kit::Face::normal(uv) + glm::vec3(0.35f, -0.30f, -0.2f));
}

// The waiting position, 0.004 out from the surface point along the tilted axis, not along the bare
// normal.
glm::vec3 restTip(const Kit::Face& face, glm::vec2 uv) {
    return face.point(uv) + axisAt(uv) * kRestGap;
}

void dressSyringe(GameObject& model) {
    ShowcaseToolModels::dressSyringe(model, kSyringeColour);
}

void dressStepSyringe(GameObject& model) {
    ShowcaseToolModels::dressSyringe(model, kStepSyringeColour);
}

// Needle depth and plunger with v: the tool's tip goes in, the plunger follows.
void inject(GameObject& tool, glm::vec3 rest, glm::vec3 axis, float v) {
    // The travel is gap plus depth, 0.010 in all. At v = 0.4 the tip has moved 0.004 and meets the
    // surface point; at v = 1 it is 0.006 past it.
    Kit::placeTip(tool, rest - axis * ((kRestGap + kNeedleDepth) * v));
    // A tool without a "Model" child still moves, only its plunger stays put.
    if (GameObject* model = tool.FindChild("Model")) ShowcaseToolModels::pushSyringe(*model, v);
}

void syringe(const Kit::Face& face, game::DemoBCode& code) {
    const glm::vec3 rest = restTip(face, kCheekUV);
    const glm::vec3 axis = axisAt(kCheekUV);
    GameObject* in = Kit::tool("SyringeIn", dressSyringe, rest, axis);
    // The extra callback drives the plunger during entry. Until t passes about 0.714 the result is
    // negative and is held at 0; at t = 0.857 the plunger is half in, and at t = 1 fully.
    Kit::addInClip(in, game::DemoBCode::kSyringeInClip, kSyringeInSeconds, rest + kInFrom,
                   [](GameObject& go, float t) {
                       if (GameObject* model = go.FindChild("Model"))
                           ShowcaseToolModels::pushSyringe(
                               *model,
                               std::max(0.0f, (t - kNeedleArrives) / (1.0f - kNeedleArrives)));
                   });
    GameObject* slide = Kit::tool("SyringeSlide", dressSyringe, rest, axis);
    Kit::addSlideState(slide, std::string(game::DemoBCode::kSlideState),
                       [rest, axis](GameObject& go, float v) { inject(go, rest, axis, v); });
    code.objectSyringeIn = in;
    code.objectSyringeSlide = slide;
}

// The entry clip always goes to the first injection point. The other points are reached only
// through the slide states.
void stepSyringe(const Kit::Face& face, game::DemoBCode& code) {
    const glm::vec3 first = restTip(face, kStepUV[0]);
    GameObject* in = Kit::tool("StepSyringeIn", dressStepSyringe, first, axisAt(kStepUV[0]));
    Kit::addInClip(in, game::DemoBCode::kStepSyringeInClip, kStepInSeconds, first + kInFrom);
    GameObject* slide = Kit::tool("StepSyringeSlide", dressStepSyringe, first, axisAt(kStepUV[0]));
    // kSteps sizes kStepUV and also bounds this loop, so a new step needs a new point in the
    // array, or it is left at UV zero.
    for (int step = 0; step < game::DemoBCode::kSteps; ++step) {
        const glm::vec2 uv = kStepUV[static_cast<std::size_t>(step)];
        const glm::vec3 rest = restTip(face, uv);
        const glm::vec3 axis = axisAt(uv);
        // rest and axis are captured by value because they end with each pass of the loop, while
        // the states run later.
        Kit::addSlideState(slide, game::DemoBCode::stepSlideState(step),
                           [rest, axis](GameObject& go, float v) {
                               // The states share one object that was built facing the first
                               // point's axis. Without this turn, the other points would be
                               // entered at the first one's tilt.
                               go.transform().setRotation(engine::Quaternion::LookRotation(axis));
                               inject(go, rest, axis, v);
                           });
    }
    code.objectStepSyringeIn = in;
    code.objectStepSyringeSlide = slide;
}

void buildDemoB() {
    const Kit::Face face = Kit::buildFace();
    auto* code = GameObject::Create("DemoBCode")->AddComponent<game::DemoBCode>();
    code->utilityCode = Kit::buildUtility();
    code->objectSkin = face.skin;
    syringe(face, *code);
    stepSyringe(face, *code);
    code->objectEmitter =
        Kit::buildEmitter("Emitter", face.point(kCheekUV), {1.0f, 0.85f, 0.95f, 1.0f});
    // The two callbacks are for the mode 1 button and the step button, in that order.
    Kit::buildScreen(
        *code, "demoB", [code] { code->pushedMode1Button(); },
        [code] { code->pushedStepButton(); });
}

}  // namespace

void registerDemoBScene() {
    engine::SceneManager::registerScene(std::string(game::DemoBCode::kScene), buildDemoB);
}

}  // namespace scenes
