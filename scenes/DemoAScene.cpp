/*
 * Builds the demoA scene: a face, a hook and a swab, and the controller that receives pointers to
 * them. Each tool is made twice, once with a timed entry clip and once with a state driven by a
 * value v. Both copies get the same starting tip and axis, so one can take the other's place
 * without a jump. The face comes first because its surface points place the tools and the emitter.
 */
#include "scenes/DemoAScene.h"

#include <glm/geometric.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/showcase/DemoACode.h"
#include "scenes/ShowcaseSceneKit.h"
#include "scenes/ShowcaseToolModels.h"

namespace scenes {
namespace {

using engine::GameObject;
using Kit = ShowcaseSceneKit;

constexpr float kInSeconds = 1.0f;
// The hook waits under the nose tip, the swab beside the right side of the nose.
constexpr glm::vec2 kHookUV{0.5f, 0.385f};
constexpr glm::vec2 kMenboTopUV{0.455f, 0.56f};
constexpr glm::vec2 kMenboBottomUV{0.455f, 0.42f};
constexpr float kHookLift = 0.012f;
// Added along the surface normal, so a tool tip rests just off the skin instead of in it.
constexpr float kContactGap = 0.003f;
// Normalized once here, so the raw numbers matter only by their ratio.
const glm::vec3 kHookAxis = glm::normalize(glm::vec3(0.25f, -0.45f, -1.0f));
const glm::vec3 kMenboAxis = glm::normalize(glm::vec3(-0.55f, -0.35f, -1.0f));
const glm::vec3 kInFrom{0.25f, -0.25f, -0.15f};

struct Pair {
    GameObject* in = nullptr;
    GameObject* slide = nullptr;
};

// The entry clip starts at kInFrom from the resting tip.
Pair hook(const Kit::Face& face) {
    const glm::vec3 tip = face.point(kHookUV) + Kit::Face::normal(kHookUV) * kContactGap;
    Pair p;
    p.in = Kit::tool("HookIn", ShowcaseToolModels::dressHook, tip, kHookAxis);
    Kit::addInClip(p.in, game::DemoACode::kHookInClip, kInSeconds, tip + kInFrom);
    p.slide = Kit::tool("HookSlide", ShowcaseToolModels::dressHook, tip, kHookAxis);
    Kit::addSlideState(p.slide, std::string(game::DemoACode::kSlideState),
                       [tip](GameObject& go, float v) {
                           // The lift is added to the captured resting tip, not to the current
                           // position, so moving v back and forth never adds up. At v = 0.5 the
                           // tip is 0.006 higher.
                           Kit::placeTip(go, tip + glm::vec3(0.0f, kHookLift * v, 0.0f));
                       });
    return p;
}

Pair menbo(const Kit::Face& face) {
    const glm::vec3 top = face.point(kMenboTopUV) + Kit::Face::normal(kMenboTopUV) * kContactGap;
    const glm::vec3 bottom =
        face.point(kMenboBottomUV) + Kit::Face::normal(kMenboBottomUV) * kContactGap;
    Pair p;
    p.in = Kit::tool("MenboIn", ShowcaseToolModels::dressMenbo, top, kMenboAxis);
    // The sideways part of kInFrom is negated, so the swab enters from the opposite side to the
    // hook, with the same height and depth offset.
    Kit::addInClip(p.in, game::DemoACode::kMenboInClip, kInSeconds,
                   top + glm::vec3(-kInFrom.x, kInFrom.y, kInFrom.z));
    p.slide = Kit::tool("MenboSlide", ShowcaseToolModels::dressMenbo, top, kMenboAxis);
    // The swab rubs down the side of the nose as the slider goes up.
    Kit::addSlideState(
        p.slide, std::string(game::DemoACode::kSlideState),
        [top, bottom](GameObject& go, float v) { Kit::placeTip(go, top + (bottom - top) * v); });
    return p;
}

void buildDemoA() {
    const Kit::Face face = Kit::buildFace();
    auto* code = GameObject::Create("DemoACode")->AddComponent<game::DemoACode>();
    code->utilityCode = Kit::buildUtility();
    code->createSkinedMeshCollider3 = face.collider;
    code->objectSkin = face.skin;
    const Pair h = hook(face);
    code->objectHookIn = h.in;
    code->objectHookSlide = h.slide;
    const Pair m = menbo(face);
    code->objectMenboIn = m.in;
    code->objectMenboSlide = m.slide;
    code->objectEmitter =
        Kit::buildEmitter("Emitter", face.point(kMenboBottomUV), {1.0f, 0.95f, 0.55f, 1.0f});
    // The callback keeps the raw controller pointer, so it may only run while that component
    // exists.
    Kit::buildScreen(*code, "demoA", [code] { code->pushedMode1Button(); });
}

}  // namespace

void registerDemoAScene() {
    engine::SceneManager::registerScene(std::string(game::DemoACode::kScene), buildDemoA);
}

}  // namespace scenes
