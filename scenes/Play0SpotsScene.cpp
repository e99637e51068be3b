/*
 * Builds the spot-removal play around a laser that is its own handle. The kit's rig comes first,
 * since the laser, the arrows and the controller all take parts from it. The pen, beam, probe and
 * smoke are laid out from the same tip point in the laser's local space, so they stay lined up
 * when the laser moves, while the arrows stand apart from it by the customer's cheeks. The builder
 * ends by handing these objects to the play controller through its pointers.
 */
#include "scenes/Play0SpotsScene.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "assets/gen/MeshBuilder.h"
#include "assets/gen/SimpleMeshes.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/plays/LaserRayCode.h"
#include "game/plays/Play0_SpotsCode.h"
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
constexpr glm::vec3 kTip{0.0f, 0.0f, kTipForward};
const glm::vec3 kPenDirection = glm::normalize(glm::vec3(0.55f, -0.8f, -0.45f));

engine::MeshPtr cylinder(glm::vec3 from, glm::vec3 to, float r0, float r1, const char* name) {
    assets::MeshBuilder b;
    assets::SimpleMeshes::addCylinder(b, from, to, r0, r1);
    return b.build(name);
}

Color darker(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// One skin of the laser: the pen and its nozzle in the skin's colours.
void laserSkin(GameObject& skin, Color colour) {
    // The nozzle takes the first 0.016 behind the tip and the pen the next 0.13, so the model
    // reaches 0.146 back. Both cylinders share this point and the radius 0.007 there, which closes
    // the joint; the nozzle then narrows to 0.0021 at the tip.
    const glm::vec3 nozzleBase = kTip + kPenDirection * kNozzleLength;
    PlaySceneKit::meshObject("Pen", &skin,
                             cylinder(nozzleBase, nozzleBase + kPenDirection * kPenLength,
                                      kPenRadius, kPenRadius, "LaserPen"),
                             colour);
    PlaySceneKit::meshObject(
        "Nozzle", &skin, cylinder(nozzleBase, kTip, kPenRadius, kPenRadius * 0.3f, "LaserNozzle"),
        darker(colour, 0.55f));
}

// The probe looks backwards along its own axis, so it is turned to face the laser's way.
game::LaserRayCode* addTipProbe(GameObject* laser) {
    GameObject* tip = GameObject::Create("LaserTip", laser);
    tip->transform().localPosition = kTip;
    // Half a turn about Y sends local -Z to the laser's +Z, the direction the beam runs, and keeps
    // up as up.
    tip->transform().localRotation = glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f));
    return tip->AddComponent<game::LaserRayCode>();
}

GameObject* addBeam(GameObject* laser) {
    GameObject* beam =
        PlaySceneKit::meshObject("Beam", laser,
                                 cylinder(kTip, kTip + glm::vec3(0.0f, 0.0f, kBeamLength),
                                          kBeamRadius, kBeamRadius, "LaserBeam"),
                                 Color{1.0f, 0.15f, 0.2f, 0.85f});
    // The beam starts hidden and has to be activated through the pointer the controller gets.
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
    // 0.03 + 0.08 x 0.8 = 0.094, a little short of the beam's far end at 0.11.
    smoke->transform().localPosition = {0.0f, 0.0f, kTipForward + kBeamLength * 0.8f};
    // The negative multiplier turns gravity into a slight lift.
    addParticles(smoke, 30.0f, 0.8f, 0.012f, Color{0.9f, 0.9f, 0.9f, 0.5f})->gravityModifier =
        -0.02f;
    // The controller receives only the smoke object, so sparks and glow hang below it to be
    // reachable from that one pointer.
    addParticles(GameObject::Create("Sparks", smoke), 40.0f, 0.25f, 0.002f,
                 Color{1.0f, 0.8f, 0.3f, 1.0f});
    addParticles(GameObject::Create("Glow", smoke), 10.0f, 0.3f, 0.02f,
                 Color{1.0f, 0.3f, 0.3f, 0.4f});
    return smoke;
}

// ---- tutorial arrows -----------------------------------------------------------------------

constexpr float kArrowLength = 0.03f;
constexpr float kArrowGap = 0.012f;
constexpr float kArrowBob = 0.008f;
constexpr float kArrowPeriod = 0.8f;

void addBob(GameObject* arrow, glm::vec3 out) {
    // The resting place is read once, here, so the arrow must already be in position when this is
    // called. The clip writes rest plus offset each time and so never drifts.
    const glm::vec3 rest = arrow->transform().localPosition;
    auto* anim = arrow->AddComponent<engine::Animation>();
    anim->AddClip(
        "anim_arrow", kArrowPeriod,
        [rest, out](GameObject& go, float t) {
            // One full sine per period, so the loop closes without a jump. At t = 0.2 the arrow is
            // 0.008 out along `out`, at 0.4 back at rest, at 0.6 it is 0.008 the other way.
            const float phase = 2.0f * glm::pi<float>() * t / kArrowPeriod;
            go.transform().localPosition = rest + out * (kArrowBob * std::sin(phase));
        },
        engine::WrapMode::Loop);
    anim->clip = anim->GetClip("anim_arrow");
}

// Arrows point at both cheeks, where the spots gather, coming in from below
// and outside so that they read as arrows from the camera.
std::vector<GameObject*> addArrows(const CustomerPrefab::Parts& customer) {
    std::vector<GameObject*> arrows;
    const glm::vec2 cheeks[] = {{0.29f, 0.43f}, {0.71f, 0.43f}};
    for (int i = 0; i < 2; ++i) {
        const float side = cheeks[i].x < 0.5f ? -1.0f : 1.0f;  // the viewer's left or right
        // For x = 0.29 side is -1 and the x part becomes +0.5; for 0.71 it is -0.5, so the two
        // arrows mirror each other and lean in towards the middle of the face.
        const glm::vec3 towards = glm::normalize(glm::vec3(-side * 0.5f, 0.4f, 0.75f));
        // This is the arrow's tail, since its mesh runs from the origin to the point: 0.03 + 0.012
        // = 0.042 back from the cheek leaves the point 0.012 short of the skin.
        const glm::vec3 base = customer.facePoint(cheeks[i]) - towards * (kArrowLength + kArrowGap);
        GameObject* arrow = PlaySceneKit::meshObject(
            "Arrow" + std::to_string(i), nullptr,
            cylinder(glm::vec3(0.0f), towards * kArrowLength, 0.006f, 0.0f, "Arrow"),
            Color{1.0f, 0.85f, 0.1f, 1.0f});
        arrow->transform().localPosition = base;
        // Bobbing against the pointing direction changes the gap between 0.020 and 0.004, so the
        // point never reaches the cheek.
        addBob(arrow, -towards);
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
    // Tool and handle are the same object here: there is no depth frame, and moving the handle
    // takes beam, probe and smoke along.
    play->objectHandle = laser;
    play->objectBeam = addBeam(laser);
    play->objectEffectSmoke = addSmoke(laser);
    const auto arrows = addArrows(rig.customer);
    play->objectArrow.assign(arrows.begin(), arrows.end());
}

}  // namespace

void registerPlay0SpotsScene() {
    engine::SceneManager::registerScene("play0_spots", buildPlay0Spots);
}

}  // namespace scenes
