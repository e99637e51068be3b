#include "scenes/Play0SpotsScene.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>
#include <vector>

#include "assets/gen/FaceLayout.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/plays/LaserRayCode.h"
#include "game/plays/Play0_SpotsCode.h"
#include "scenes/PlayModels.h"
#include "scenes/PlaySceneKit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;

// ---- the laser -----------------------------------------------------------------------------

// The tip sits in front of the handle, on the painter's ray; the pen reaches
// back from it towards the lower right, as a hand holds it.
constexpr float kTipForward = 0.03f;
constexpr float kPenLength = 0.13f;
constexpr float kPenRadius = 0.007f;
constexpr float kNozzleLength = 0.016f;
constexpr float kBeamLength = 0.08f;
constexpr float kBeamRadius = 0.0012f;
const glm::vec3 kPenDirection = glm::normalize(glm::vec3(0.45f, -0.55f, -1.0f));

glm::quat turnForwardTo(glm::vec3 direction) {
    return glm::rotation(glm::vec3(0.0f, 0.0f, 1.0f), glm::normalize(direction));
}

Color darker(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// One skin of the laser: the pen and its nozzle in the skin's colours.
void laserSkin(GameObject& skin, Color colour) {
    const glm::vec3 nozzleBase = glm::vec3(0.0f, 0.0f, kTipForward) + kPenDirection * kNozzleLength;
    GameObject* pen =
        PlayModels::meshObject("Pen", &skin, PlayModels::tube(kPenRadius, kPenLength), colour);
    pen->transform().localPosition = nozzleBase;
    pen->transform().localRotation = turnForwardTo(kPenDirection);
    GameObject* nozzle = PlayModels::meshObject(
        "Nozzle", &skin, PlayModels::cone(kPenRadius, kNozzleLength), darker(colour, 0.55f));
    nozzle->transform().localPosition = nozzleBase;
    nozzle->transform().localRotation = turnForwardTo(-kPenDirection);
}

// The probe looks backwards along its own axis, so it is turned to face the laser's way.
game::LaserRayCode* addTipProbe(GameObject* laser) {
    GameObject* tip = GameObject::Create("LaserTip", laser);
    tip->transform().localPosition = {0.0f, 0.0f, kTipForward};
    tip->transform().localRotation = turnForwardTo({0.0f, 0.0f, -1.0f});
    return tip->AddComponent<game::LaserRayCode>();
}

GameObject* addBeam(GameObject* laser) {
    GameObject* beam =
        PlayModels::meshObject("Beam", laser, PlayModels::tube(kBeamRadius, kBeamLength, 6),
                               Color{1.0f, 0.15f, 0.2f, 0.85f});
    beam->transform().localPosition = {0.0f, 0.0f, kTipForward};
    beam->SetActive(false);
    return beam;
}

engine::ParticleSystem* addParticles(GameObject* go, float rate, float life, float size,
                                     Color colour) {
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->loop = true;
    ps->rateOverTime = rate;
    ps->startLifetime = life;
    ps->startSize = size;
    ps->startSpeed = 0.03f;
    ps->shapeRadius = 0.004f;
    ps->startColor = colour;
    return ps;
}

// Smoke rises where the beam meets the skin, with sparks and a glow inside it.
GameObject* addSmoke(GameObject* laser) {
    GameObject* smoke = GameObject::Create("EffectSmoke", laser);
    smoke->transform().localPosition = {0.0f, 0.0f, kTipForward + kBeamLength * 0.8f};
    addParticles(smoke, 30.0f, 0.8f, 0.012f, Color{0.9f, 0.9f, 0.9f, 0.5f})->gravityModifier =
        -0.02f;
    addParticles(GameObject::Create("Sparks", smoke), 40.0f, 0.25f, 0.002f,
                 Color{1.0f, 0.8f, 0.3f, 1.0f});
    addParticles(GameObject::Create("Glow", smoke), 10.0f, 0.3f, 0.02f,
                 Color{1.0f, 0.3f, 0.3f, 0.4f});
    return smoke;
}

// ---- tutorial arrows -----------------------------------------------------------------------

constexpr float kArrowLength = 0.025f;
constexpr float kArrowGap = 0.012f;
constexpr float kArrowBob = 0.008f;
constexpr float kArrowPeriod = 0.8f;

void addBob(GameObject* arrow) {
    const glm::vec3 rest = arrow->transform().localPosition;
    auto* anim = arrow->AddComponent<engine::Animation>();
    anim->AddClip(
        "anim_arrow", kArrowPeriod,
        [rest](GameObject& go, float t) {
            const float phase = 2.0f * 3.14159265f * t / kArrowPeriod;
            go.transform().localPosition =
                rest - glm::vec3(0.0f, 0.0f, kArrowBob * std::sin(phase));
        },
        engine::WrapMode::Loop);
    anim->clip = anim->GetClip("anim_arrow");
}

// Arrows point at both cheeks, where the spots gather.
std::vector<GameObject*> addArrows() {
    std::vector<GameObject*> arrows;
    const glm::vec2 cheeks[] = {{0.30f, 0.45f}, {0.70f, 0.45f}};
    for (int i = 0; i < 2; ++i) {
        const glm::vec3 skin = PlaySceneKit::kHeadCentre + assets::FaceLayout::surface(cheeks[i]);
        GameObject* arrow = PlayModels::meshObject("Arrow" + std::to_string(i), nullptr,
                                                   PlayModels::cone(0.008f, kArrowLength),
                                                   Color{1.0f, 0.85f, 0.1f, 1.0f});
        arrow->transform().localPosition = skin - glm::vec3(0.0f, 0.0f, kArrowLength + kArrowGap);
        addBob(arrow);
        arrows.push_back(arrow);
    }
    return arrows;
}

// ---- the scene -----------------------------------------------------------------------------

void buildPlay0Spots() {
    const PlaySceneKit::Rig rig = PlaySceneKit::build(game::Play0_SpotsCode::SPOTS_SLOT);
    GameObject* laser =
        PlaySceneKit::addTool(rig, "Laser", {"skin_laser_0", "skin_laser_1", "skin_laser_2"},
                              PlaySceneKit::standardSkins(), laserSkin);
    PlaySceneKit::wireHandle(rig, laser);

    auto* play = GameObject::Create("Play0_SpotsCode")->AddComponent<game::Play0_SpotsCode>();
    play->rayTouchCode = rig.rayTouch;
    play->womanCode = rig.woman;
    play->laserRayCode = addTipProbe(laser);
    play->objectHandle = laser;
    play->objectBeam = addBeam(laser);
    play->objectEffectSmoke = addSmoke(laser);
    play->objectArrow = addArrows();
}

}  // namespace

void registerPlay0SpotsScene() {
    engine::SceneManager::registerScene("play0_spots", buildPlay0Spots);
}

}  // namespace scenes
