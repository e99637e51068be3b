/*
 * Builds the eyebrow-shaving play: a razor modelled from small primitives, a camera that glides
 * between the brows, and the controller that is given both. The razor's working edge lies at the
 * tool's origin, and its other parts are placed back from there. The rig must exist before the
 * razor is mounted and before the camera is re-parented, because both steps take objects from it.
 * The controller gets the handle and the razor separately, as they move independently.
 */
#include "scenes/Play2EyeBrowsScene.h"

#include <glm/geometric.hpp>
#include <string>

#include "assets/gen/FaceLayout.h"
#include "engine/anim/Animation.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/facepainters/FaceTexturePainterCode.h"
#include "game/plays/Play2_EyeBrowsCode.h"
#include "scenes/PainterToolRig.h"
#include "scenes/PlaySceneKit.h"

namespace scenes {
namespace {

using assets::FaceLayout;
using engine::Color;
using engine::GameObject;

// ---- the shaver -----------------------------------------------------------------------------

// An eyebrow razor: the blade across the tool's tip behind a fine guard
// comb, held by a slim handle with a soft grip that reaches back from it
// towards the lower right, as a hand holds it.
constexpr glm::vec3 kBladeSize{0.016f, 0.0035f, 0.0015f};
constexpr float kGripLength = 0.11f;
constexpr float kGripRadius = 0.0045f;
constexpr int kGuardTeeth = 7;
const glm::vec3 kGripDirection = glm::normalize(glm::vec3(0.35f, -0.6f, -1.0f));

void shaverHead(GameObject& skin, Color colour) {
    // The box is centred half its depth back, which puts the blade's front face exactly at z = 0,
    // the point that has to meet the skin.
    PlaySceneKit::meshObject(
        "Blade", &skin,
        PainterToolRig::box({0.0f, 0.0f, -kBladeSize.z * 0.5f}, kBladeSize, "ShaverBlade"),
        PainterToolRig::metal());
    for (int i = 0; i < kGuardTeeth; ++i) {
        // Spreads the teeth evenly over the blade's width: i = 0 gives -0.008, i = 3 gives 0 and i
        // = 6 gives +0.008. The cast keeps the division from being done in integers, and there
        // must be at least two teeth or it divides by zero.
        const float x = kBladeSize.x * (static_cast<float>(i) / (kGuardTeeth - 1) - 0.5f);
        PlaySceneKit::meshObject("Guard" + std::to_string(i), &skin,
                                 PainterToolRig::box({x, -kBladeSize.y * 0.55f, -0.0006f},
                                                     {0.0007f, 0.0016f, 0.0012f}, "ShaverGuard"),
                                 PainterToolRig::steel());
    }
    // Its depth runs from z = -0.0015 to -0.0045, so it starts where the blade ends.
    PlaySceneKit::meshObject(
        "Holder", &skin,
        PainterToolRig::box({0.0f, 0.0f, -kBladeSize.z - 0.0015f},
                            {kBladeSize.x + 0.002f, 0.006f, 0.003f}, "ShaverHolder"),
        colour);
}

void shaverSkin(GameObject& skin, Color colour) {
    shaverHead(skin, colour);
    // The frame starts at the holder's centre depth, so the neck grows out of the holder without a
    // gap.
    GameObject* grip = PainterToolRig::along(skin, "Handle", {0.0f, 0.0f, -0.003f}, kGripDirection);
    PlaySceneKit::meshObject("Neck", grip,
                             PainterToolRig::cylinder({0.0f, 0.0f, 0.0f}, {0.0f, 0.016f, 0.0f},
                                                      0.0016f, 0.0026f, "ShaverNeck"),
                             PainterToolRig::darker(colour, 0.8f));
    PlaySceneKit::meshObject(
        "Grip", grip,
        PainterToolRig::cylinder({0.0f, 0.016f, 0.0f}, {0.0f, kGripLength, 0.0f},
                                 kGripRadius * 0.75f, kGripRadius, "ShaverGrip"),
        colour);
    PlaySceneKit::meshObject(
        "Cap", grip,
        PainterToolRig::ellipsoid({0.0f, kGripLength, 0.0f}, glm::vec3(kGripRadius), "ShaverCap"),
        colour);
    // The rings sit at 0.035, 0.043, 0.051 and 0.059 along the grip. Their radius of about 0.0038
    // is close to the tapering grip's there (0.0036 to 0.0039), so they show as bands on its
    // surface.
    for (int i = 0; i < 4; ++i)
        PlaySceneKit::meshObject(
            "Ring" + std::to_string(i), grip,
            PainterToolRig::ring({0.0f, 0.035f + 0.008f * static_cast<float>(i), 0.0f},
                                 {0.0f, 1.0f, 0.0f}, kGripRadius * 0.85f, 0.0012f, "ShaverRing"),
            PainterToolRig::rubber());
}

// ---- the camera rig -------------------------------------------------------------------------

// The camera looks closely at one brow; the clip carries it across to the other.
constexpr float kCloseDistance = 0.30f;
constexpr float kTurnSeconds = 0.6f;

glm::vec3 browView(const PlaySceneKit::Rig& rig, FaceLayout::Side side) {
    const glm::vec3 brow =
        rig.customer.facePoint({FaceLayout::browU(side), FaceLayout::kBrowV - 0.04f});
    // Only z differs from the aimed point, so the camera stands straight in front of it.
    return {brow.x, brow.y, brow.z - kCloseDistance};
}

GameObject* buildCameraRig(const PlaySceneKit::Rig& rig) {
    const glm::vec3 left = browView(rig, FaceLayout::Side::Left);
    const glm::vec3 right = browView(rig, FaceLayout::Side::Right);
    GameObject* cameraRig = GameObject::Create("CameraRig");
    // Same position as the clip at time 0, so playing it starts without a jump.
    cameraRig->transform().localPosition = left;
    if (rig.camera) {
        rig.camera->gameObject().SetParent(cameraRig, false);
        // Clears the camera's own offset, which would otherwise be added to both brow views.
        // Without a camera the rig is still built and animated.
        rig.camera->transform().localPosition = glm::vec3(0.0f);
    }
    auto* animation = cameraRig->AddComponent<engine::Animation>();
    animation->playAutomatically = false;
    // The name is the controller's constant, so both sides agree on it. The two views are captured
    // by value because the clip runs after this function has returned.
    animation->AddClip(game::Play2_EyeBrowsCode::CAMERA_CLIP, kTurnSeconds,
                       [left, right](GameObject& go, float t) {
                           const float k = glm::clamp(t / kTurnSeconds, 0.0f, 1.0f);
                           // Smoothstep, slow at both ends: t = 0.15 gives k = 0.25 and 0.156 of
                           // the way, t = 0.3 exactly half. The clamp above holds the camera on
                           // the right brow for later times.
                           const float ease = k * k * (3.0f - 2.0f * k);
                           go.transform().localPosition = left + (right - left) * ease;
                       });
    return cameraRig;
}

// ---- the scene -----------------------------------------------------------------------------

void buildPlay2EyeBrows() {
    const PlaySceneKit::Rig rig = PlaySceneKit::build(game::Play2_EyeBrowsCode::LEFT_SLOT);
    GameObject* shaver =
        PlaySceneKit::addTool(rig, "Shaver", {"skin_shaver_0", "skin_shaver_1", "skin_shaver_2"},
                              PlaySceneKit::standardSkins(), shaverSkin);
    const PainterToolRig::Mount mount = PainterToolRig::mount(rig.toolRoot, shaver);
    // The mount's handle is wired, not the shaver, so that steering the handle leaves the shaver's
    // local z to the depth value.
    PlaySceneKit::wireHandle(rig, mount.handle);

    auto* play = GameObject::Create("Play2_EyeBrowsCode")->AddComponent<game::Play2_EyeBrowsCode>();
    play->rayTouchCode = rig.rayTouch;
    play->womanCode = rig.woman;
    play->objectCamera = buildCameraRig(rig);
    play->objectShaver = mount.tool;
    play->objectHandle = mount.handle;
    // A rig may come without a painter; the controller then gets a null hit object.
    play->objectHit = rig.painter ? rig.painter->objectHit : nullptr;
}

}  // namespace

void registerPlay2EyeBrowsScene() {
    engine::SceneManager::registerScene("play2_eye_brows", buildPlay2EyeBrows);
}

}  // namespace scenes
