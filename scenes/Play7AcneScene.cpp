#include "scenes/Play7AcneScene.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "assets/gen/MeshBuilder.h"
#include "assets/gen/SimpleMeshes.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/customer/WomanCode.h"
#include "game/plays/AcneTriggerCode.h"
#include "game/plays/Play7_AcneCode.h"
#include "scenes/PlaySceneKit.h"
#include "scenes/TutorialArrow.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;

// ---- the pusher ----------------------------------------------------------------------------

// The pusher hangs under a mount near the face; one mount unit is kMountUnit
// metres, so the play's parking offset (0, 0, -1.5) keeps it 1.5 cm in front.
constexpr float kMountUnit = 0.01f;
constexpr float kMountForward = 0.085f;
// The tip's trigger: thin across, deep enough to reach the skin from the handle plane.
constexpr glm::vec3 kTipSize{0.004f, 0.004f, 0.2f};

engine::MeshPtr pusherMesh() {
    assets::MeshBuilder b;
    // Along +Y from the loop at the tip (origin): the loop, a thin rod, the grip.
    assets::SimpleMeshes::addTorus(b, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 0.5f, 0.08f, 16, 6);
    assets::SimpleMeshes::addCylinder(b, {0.0f, 0.0f, 0.0f}, {0.0f, 3.5f, 0.0f}, 0.12f, 0.2f, 8);
    assets::SimpleMeshes::addCylinder(b, {0.0f, 3.5f, 0.0f}, {0.0f, 7.5f, 0.0f}, 0.4f, 0.4f, 12);
    return b.build("pusher");
}

void pusherSkin(GameObject& skin, Color colour) {
    static const engine::MeshPtr mesh = pusherMesh();
    PlaySceneKit::meshObject("Model", &skin, mesh, colour);
}

// The tip's trigger moves with the handle, not with the pusher model, so the
// contact ends when the finger drags off a pimple while the model stays snapped on.
GameObject* addTipTrigger(GameObject* handle, game::Play7_AcneCode* play) {
    GameObject* tip = GameObject::Create("PusherTip", handle);
    tip->layer = CustomerPrefab::kIgnoreRaycastLayer;
    auto* box = tip->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = kTipSize;
    box->center = {0.0f, 0.0f, kTipSize.z * 0.5f};
    tip->AddComponent<game::AcneTriggerCode>()->acneCode = play;
    return tip;
}

// ---- pus splashes ----------------------------------------------------------------------------

engine::ParticleSystem* addBurst(GameObject* go, int count, float speed, float size, Color colour) {
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->loop = false;
    ps->duration = 0.6f;
    ps->rateOverTime = 0.0f;
    ps->bursts = {{0.0f, count}};
    ps->startLifetime = 0.5f;
    ps->startSpeed = speed;
    ps->startSize = size;
    ps->startColor = colour;
    ps->shapeRadius = 0.002f;
    ps->gravityModifier = 0.05f;
    return ps;
}

// A splash just in front of each pimple, with droplets as its child.
engine::ParticleSystem* addSplash(int index, const GameObject& pimple) {
    GameObject* go = GameObject::Create("EffectUmi" + std::to_string(index));
    go->transform().setPosition(pimple.transform().position() + pimple.transform().up() * 0.004f);
    engine::ParticleSystem* splash =
        addBurst(go, 16, 0.04f, 0.003f, Color{1.0f, 0.97f, 0.8f, 0.9f});
    addBurst(GameObject::Create("Drops", go), 8, 0.08f, 0.0015f, Color{0.95f, 0.9f, 0.6f, 1.0f});
    return splash;
}

// ---- tutorial arrows -----------------------------------------------------------------------

constexpr float kArrowLength = 0.025f;
// The tutorial day's pimples (the first pattern).
constexpr int kTutorialPimples[] = {1, 4};

// An arrow from below and outside the face, its tip on the pimple.
GameObject* addArrow(int index, const GameObject& pimple, glm::vec3 faceCentre) {
    const float side = pimple.transform().position().x < faceCentre.x ? -1.0f : 1.0f;
    return TutorialArrow::create("Arrow" + std::to_string(index), pimple.transform().position(),
                                 {side * 0.6f, -0.8f}, kArrowLength);
}

// ---- the scene -----------------------------------------------------------------------------

void buildPlay7Acne() {
    const PlaySceneKit::Rig rig = PlaySceneKit::build(0);
    GameObject* handle = GameObject::Create("PusherHandle", rig.toolRoot);
    PlaySceneKit::wireHandle(rig, handle);
    GameObject* mount = GameObject::Create("PusherMount", handle);
    mount->transform().localPosition = {0.0f, 0.0f, kMountForward};
    mount->transform().localScale = glm::vec3(kMountUnit);

    GameObject* pusher =
        PlaySceneKit::addTool(rig, "Pusher", {"skin_pusher_0", "skin_pusher_1", "skin_pusher_2"},
                              PlaySceneKit::standardSkins(), pusherSkin);
    pusher->SetParent(mount, false);
    pusher->transform().localPosition = {0.0f, 0.0f, game::Play7_AcneCode::PARKED_Z};

    auto* play = GameObject::Create("Play7_AcneCode")->AddComponent<game::Play7_AcneCode>();
    play->rayTouchCode = rig.rayTouch;
    play->womanCode = rig.woman;
    play->objectPusher = pusher;
    addTipTrigger(handle, play);
    for (int i = 0; i < game::Play7_AcneCode::ACNE_MAX; ++i) {
        GameObject* pimple = rig.woman->objectAcnes[static_cast<std::size_t>(i)];
        play->objectAcne[static_cast<std::size_t>(i)] = pimple;
        if (pimple) play->effectUmi[static_cast<std::size_t>(i)] = addSplash(i, *pimple);
    }
    for (const int i : kTutorialPimples)
        if (GameObject* pimple = play->objectAcne[static_cast<std::size_t>(i)])
            play->objectArrow.push_back(
                addArrow(i, *pimple, rig.customer.head->transform().position()));
    for (GameObject* arrow : play->objectArrow) arrow->SetActive(false);
}

}  // namespace

void registerPlay7AcneScene() {
    engine::SceneManager::registerScene("play7_acne", buildPlay7Acne);
}

}  // namespace scenes
