/*
 * Registers a builder for a tooth-brushing scene on the shared play rig. The builder pulls the
 * face camera in, adds a brush with three skins, mounts it and wires its handle to the painter,
 * then hangs foam particles on the mounted tool. The play controller comes last, because it takes
 * pointers to the tool, the foam, the handle and the hit marker made by the steps before it.
 */
#include "scenes/Play9TeethScene.h"

#include <glm/geometric.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/facepainters/FaceTexturePainterCode.h"
#include "game/plays/Play9_TeethCode.h"
#include "scenes/PainterToolRig.h"
#include "scenes/PlaySceneKit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;

// ---- the brush ------------------------------------------------------------------------------

// The bristles' ends at the tool's origin, the head behind them and the long
// handle reaching back and down to the left.
constexpr glm::vec3 kBristles{0.012f, 0.006f, 0.006f};
constexpr glm::vec3 kHead{0.016f, 0.008f, 0.003f};
constexpr float kStickLength = 0.12f;
constexpr float kStickRadius = 0.0035f;
const glm::vec3 kStickDirection = glm::normalize(glm::vec3(-0.35f, -0.45f, -1.0f));

void brushSkin(GameObject& skin, Color colour) {
    PlaySceneKit::meshObject(
        "Bristles", &skin,
        PainterToolRig::box({0.0f, 0.0f, -kBristles.z * 0.5f}, kBristles, "BrushBristles"),
        Color{0.97f, 0.97f, 1.0f, 1.0f});
    // The head's centre lies half its depth behind the bristles: -0.006 - 0.0015 = -0.0075, so it
    // spans -0.006 to -0.009 and touches them without overlap. The stick starts at this centre,
    // which buries its end in the head and leaves no gap.
    const glm::vec3 head{0.0f, 0.0f, -kBristles.z - kHead.z * 0.5f};
    PlaySceneKit::meshObject("Head", &skin, PainterToolRig::box(head, kHead, "BrushHead"), colour);
    PlaySceneKit::meshObject("Stick", &skin,
                             PainterToolRig::cylinder(head, head + kStickDirection * kStickLength,
                                                      kStickRadius, kStickRadius, "BrushStick"),
                             colour);
}

// White foam bubbles round the bristles, and a few finer ones.
GameObject* addFoam(GameObject* brush) {
    GameObject* foam = GameObject::Create("EffectTeeth", brush);
    PainterToolRig::particles(foam, 40.0f, 0.7f, 0.004f, Color{1.0f, 1.0f, 1.0f, 0.9f})
        ->gravityModifier = 0.01f;
    // A child of the first effect, so the single pointer returned leads to both particle systems.
    PainterToolRig::particles(GameObject::Create("Bubbles", foam), 25.0f, 0.5f, 0.002f,
                              Color{0.9f, 0.95f, 1.0f, 0.8f});
    return foam;
}

// ---- the scene -----------------------------------------------------------------------------

// The camera comes closer, level with the mouth.
constexpr glm::vec3 kCameraFromHead{0.0f, -0.04f, -0.42f};

void buildPlay9Teeth() {
    const PlaySceneKit::Rig rig = PlaySceneKit::build(game::Play9_TeethCode::TEETH_SLOT);
    // Replaces the position build() chose, 0.42 from the head centre instead of 0.55. The camera
    // has no parent, so a world position can be written as a local one. The tool root and touch
    // rig stay put, so the drag scale does not change.
    if (rig.camera && rig.customer.head)
        rig.camera->transform().localPosition =
            rig.customer.head->transform().position() + kCameraFromHead;
    GameObject* brush =
        PlaySceneKit::addTool(rig, "Blush", {"skin_blush_0", "skin_blush_1", "skin_blush_2"},
                              PlaySceneKit::standardSkins(), brushSkin);
    const PainterToolRig::Mount mount = PainterToolRig::mount(rig.toolRoot, brush);
    PlaySceneKit::wireHandle(rig, mount.handle);

    auto* play = GameObject::Create("Play9_TeethCode")->AddComponent<game::Play9_TeethCode>();
    play->rayTouchCode = rig.rayTouch;
    play->womanCode = rig.woman;
    play->objectBlush = mount.tool;
    play->objectEffectTeeth = addFoam(mount.tool);
    play->objectHandle = mount.handle;
    // Valid only once wireHandle has made the marker; null if there is no painter.
    play->objectHit = rig.painter ? rig.painter->objectHit : nullptr;
}

}  // namespace

void registerPlay9TeethScene() {
    engine::SceneManager::registerScene("play9_teeth", buildPlay9Teeth);
}

}  // namespace scenes
