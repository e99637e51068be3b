/*
 * Builds the demoC scene: a face, one lip syringe as an entry and a slide object, an emitter and
 * the screen. A single fixed axis serves the resting position, both objects and the needle's path.
 * The slide state splits its value in two, so the plunger starts only when the needle is fully in.
 */
#include "scenes/DemoCScene.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/showcase/DemoCCode.h"
#include "scenes/ShowcaseSceneKit.h"
#include "scenes/ShowcaseToolModels.h"

namespace scenes {
namespace {

using engine::GameObject;
using Kit = ShowcaseSceneKit;

constexpr float kInSeconds = 1.0f;
constexpr glm::vec2 kLipUV{0.56f, 0.33f};
constexpr float kRestGap = 0.004f;
constexpr float kNeedleDepth = 0.005f;
// Points away from the lip: adding it backs the needle off, subtracting it pushes the needle in.
const glm::vec3 kAxis = glm::normalize(glm::vec3(0.45f, -0.35f, -1.0f));
const glm::vec3 kInFrom{0.25f, -0.2f, -0.2f};
const engine::Color kSyringeColour{1.0f, 0.75f, 0.80f, 1.0f};

void dressSyringe(GameObject& model) {
    ShowcaseToolModels::dressSyringe(model, kSyringeColour);
}

void buildDemoC() {
    const Kit::Face face = Kit::buildFace();
    auto* code = GameObject::Create("DemoCCode")->AddComponent<game::DemoCCode>();
    code->utilityCode = Kit::buildUtility();
    code->objectSkin = face.skin;
    // Both objects start from this tip, so the slide object at v = 0 stands where the entry object
    // was placed.
    const glm::vec3 rest = face.point(kLipUV) + kAxis * kRestGap;
    code->objectSyringeIn = Kit::tool("SyringeIn", dressSyringe, rest, kAxis);
    Kit::addInClip(code->objectSyringeIn, game::DemoCCode::kSyringeInClip, kInSeconds,
                   rest + kInFrom);
    code->objectSyringeSlide = Kit::tool("SyringeSlide", dressSyringe, rest, kAxis);
    // The needle goes in over the first half, the plunger over the second.
    Kit::addSlideState(code->objectSyringeSlide, std::string(game::DemoCCode::kSlideState),
                       [rest](GameObject& go, float v) {
                           // Reaches 1 at v = 0.5 and stays there. At v = 0.25 the needle is
                           // halfway, 0.0045 along its 0.009 path, with the plunger still at 0; at
                           // v = 0.75 the needle is fully in and the plunger half pushed.
                           const float depth = std::min(v * 2.0f, 1.0f);
                           Kit::placeTip(go, rest - kAxis * ((kRestGap + kNeedleDepth) * depth));
                           if (GameObject* model = go.FindChild("Model"))
                               ShowcaseToolModels::pushSyringe(*model,
                                                               std::max(0.0f, v * 2.0f - 1.0f));
                       });
    code->objectEmitter =
        Kit::buildEmitter("Emitter", face.point(kLipUV), {1.0f, 0.8f, 0.85f, 1.0f});
    // No mode or step callback is passed, unlike in a scene with several modes.
    Kit::buildScreen(*code, "demoC");
}

}  // namespace

void registerDemoCScene() {
    engine::SceneManager::registerScene(std::string(game::DemoCCode::kScene), buildDemoC);
}

}  // namespace scenes
