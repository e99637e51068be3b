/*
 * Builds the demoD scene, where one looping clip drives both a swab and the face's blend shapes. A
 * single wave value, computed from the clip time, sets the swab's place and the shape weights, so
 * they cannot drift apart. The controller gets no tool or face pointers here.
 */
#include "scenes/DemoDScene.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/showcase/DemoDCode.h"
#include "scenes/ShowcaseSceneKit.h"
#include "scenes/ShowcaseToolModels.h"

namespace scenes {
namespace {

using engine::GameObject;
using Kit = ShowcaseSceneKit;

constexpr float kLoopSeconds = 3.0f;
constexpr float kTwoPi = 6.2831853f;
constexpr glm::vec2 kSweepFrom{0.66f, 0.46f};
constexpr glm::vec2 kSweepTo{0.74f, 0.30f};
constexpr float kContactGap = 0.003f;
const glm::vec3 kAxis = glm::normalize(glm::vec3(0.6f, -0.2f, -1.0f));

// Does nothing when the object has no skinned mesh, but skin itself must not be null.
void setShape(GameObject* skin, const char* shape, float weight) {
    if (auto* mesh = skin->GetComponent<engine::SkinnedMeshRenderer>())
        mesh->SetBlendShapeWeight(shape, weight);
}

// One loop: the swab sweeps down the cheek and back while the smile rises and falls.
void addLoop(const Kit::Face& face) {
    const glm::vec3 from = face.point(kSweepFrom) + Kit::Face::normal(kSweepFrom) * kContactGap;
    const glm::vec3 to = face.point(kSweepTo) + Kit::Face::normal(kSweepTo) * kContactGap;
    GameObject* swab = Kit::tool("Swab", ShowcaseToolModels::dressMenbo, from, kAxis);
    // The clip outlives the caller's local face, so the callback copies the pointers and points it
    // needs instead of keeping the reference.
    GameObject* skin = face.skin;
    auto* animation = face.root->AddComponent<engine::Animation>();
    auto& state = animation->AddClip(
        "anim_demoD_loop", kLoopSeconds,
        [swab, skin, from, to](GameObject&, float time) {
            // A raised cosine: 0 at 0 s, 0.5 at 0.75 s, 1 at 1.5 s and 0 again at 3 s. It starts
            // and ends at the same value with zero speed, so the loop has no visible seam.
            const float wave = 0.5f - 0.5f * std::cos(kTwoPi * time / kLoopSeconds);
            Kit::placeTip(*swab, from + (to - from) * wave);
            setShape(skin, "Mouth_Smile", 100.0f * wave);
            setShape(skin, "Wide", 40.0f * wave);
        },
        engine::WrapMode::Loop);
    // Also makes the added loop the component's own clip, besides its named state.
    animation->clip = state.clip;
}

void buildDemoD() {
    const Kit::Face face = Kit::buildFace();
    addLoop(face);
    auto* code = GameObject::Create("DemoDCode")->AddComponent<game::DemoDCode>();
    Kit::buildScreen(*code, "demoD");
}

}  // namespace

void registerDemoDScene() {
    engine::SceneManager::registerScene(std::string(game::DemoDCode::kScene), buildDemoD);
}

}  // namespace scenes
