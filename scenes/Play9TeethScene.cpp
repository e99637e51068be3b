/*
 * Builds the tooth-brushing scene in code: a brush model in three colours, foam at its bristles
 * and a camera moved close to the mouth. The shared rig supplies the customer, the painter and the
 * touch input. The brush is mounted and its handle wired to the painter before the play controller
 * is filled in, because the controller borrows the hit object which that wiring creates. The scene
 * manager gets the builder by name.
 */
#include "scenes/Play9TeethScene.h"

#include <glm/geometric.hpp>
#include <string>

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

// A toothbrush: tufts of bristles whose ends meet the teeth at the tool's
// origin, on a rounded head, a slim neck and a long handle with a soft grip
// inlay, reaching back and down to the left.
constexpr int kTuftColumns = 5;
// The row offset in bristles() subtracts 0.5, which centres exactly two rows; the column formula
// centres any count.
constexpr int kTuftRows = 2;
constexpr float kTuftLength = 0.006f;
constexpr float kStickLength = 0.12f;
constexpr float kStickRadius = 0.0035f;
const glm::vec3 kStickDirection = glm::normalize(glm::vec3(-0.35f, -0.45f, -1.0f));

void bristles(GameObject& skin) {
    for (int row = 0; row < kTuftRows; ++row)
        for (int column = 0; column < kTuftColumns; ++column) {
            // Columns 0 to 4 give x = -10, -5, 0, 5 and 10 mm, and the two rows give y = -1.3 and
            // 1.3 mm. All the ends lie at z = 0, the plane that touches the teeth.
            const glm::vec3 end{0.0025f * static_cast<float>(column * 2 - (kTuftColumns - 1)),
                                0.0026f * (static_cast<float>(row) - 0.5f), 0.0f};
            PlaySceneKit::meshObject(
                "Tuft" + std::to_string(row * kTuftColumns + column), &skin,
                PainterToolRig::cylinder(end - glm::vec3(0.0f, 0.0f, kTuftLength), end, 0.0011f,
                                         0.0012f, "BrushTuft"),
                column % 2 == 0 ? Color{0.97f, 0.97f, 1.0f, 1.0f}
                                : Color{0.55f, 0.82f, 1.0f, 1.0f});
        }
}

void brushSkin(GameObject& skin, Color colour) {
    bristles(skin);
    // The head is 1.8 mm thick on each side of this centre at z = -7.6 mm, so its front reaches
    // -5.8 mm in the middle. The tufts there start at -6 mm and are sunk slightly into it.
    const glm::vec3 head{0.0f, 0.0f, -kTuftLength - 0.0016f};
    PlaySceneKit::meshObject(
        "Head", &skin, PainterToolRig::ellipsoid(head, {0.0095f, 0.0046f, 0.0018f}, "BrushHead"),
        colour);
    // The handle's parts run along this frame's +Y, starting at the head's centre so that no gap
    // opens between them.
    GameObject* stick = PainterToolRig::along(skin, "Handle", head, kStickDirection);
    PlaySceneKit::meshObject(
        "Stick", stick,
        PainterToolRig::cylinder({0.0f, 0.0f, 0.0f}, {0.0f, kStickLength, 0.0f},
                                 kStickRadius * 0.6f, kStickRadius * 1.2f, "BrushStick"),
        colour);
    // Centred 84 mm up the stick and reaching 21.6 mm each way, it covers about 62 to 106 mm. At
    // its middle it is 4.55 mm wide from the axis against the stick's 3.57 mm, so it shows as a
    // swelling.
    PlaySceneKit::meshObject(
        "Grip", stick,
        PainterToolRig::ellipsoid({0.0f, kStickLength * 0.7f, 0.0f},
                                  {kStickRadius * 1.3f, kStickLength * 0.18f, kStickRadius * 1.3f},
                                  "BrushGrip"),
        Color{0.35f, 0.75f, 1.0f, 1.0f});
    PlaySceneKit::meshObject("End", stick,
                             PainterToolRig::ellipsoid({0.0f, kStickLength, 0.0f},
                                                       glm::vec3(kStickRadius * 1.2f), "BrushEnd"),
                             colour);
}

// White foam bubbles round the bristles, and a few finer ones.
GameObject* addFoam(GameObject* brush) {
    // No offset is needed, since the tool's origin is already where the bristles end.
    GameObject* foam = GameObject::Create("EffectTeeth", brush);
    PainterToolRig::particles(foam, 40.0f, 0.7f, 0.004f, Color{1.0f, 1.0f, 1.0f, 0.9f})
        ->gravityModifier = 0.01f;
    PainterToolRig::particles(GameObject::Create("Bubbles", foam), 25.0f, 0.5f, 0.002f,
                              Color{0.9f, 0.95f, 1.0f, 0.8f});
    return foam;
}

// ---- the scene -----------------------------------------------------------------------------

// The camera comes closer, level with the mouth.
constexpr glm::vec3 kCameraFromHead{0.0f, -0.04f, -0.42f};

void buildPlay9Teeth() {
    const PlaySceneKit::Rig rig = PlaySceneKit::build(game::Play9_TeethCode::TEETH_SLOT);
    // Replaces the position that build() gave the camera and leaves its direction alone. The
    // camera has no parent, so the head's world position can be used as a local one. Without a
    // camera or a head, the default view stays.
    if (rig.camera && rig.customer.head)
        rig.camera->transform().localPosition =
            rig.customer.head->transform().position() + kCameraFromHead;
    GameObject* brush =
        PlaySceneKit::addTool(rig, "Blush", {"skin_blush_0", "skin_blush_1", "skin_blush_2"},
                              PlaySceneKit::standardSkins(), brushSkin);
    const PainterToolRig::Mount mount = PainterToolRig::mount(rig.toolRoot, brush);
    // Must run before objectHit is read below, because this call creates the painter's "Hit"
    // object. With no painter it does nothing, and the play gets a null objectHit.
    PlaySceneKit::wireHandle(rig, mount.handle);

    auto* play = GameObject::Create("Play9_TeethCode")->AddComponent<game::Play9_TeethCode>();
    play->rayTouchCode = rig.rayTouch;
    play->womanCode = rig.woman;
    play->objectBlush = mount.tool;
    play->objectEffectTeeth = addFoam(mount.tool);
    play->objectHandle = mount.handle;
    play->objectHit = rig.painter ? rig.painter->objectHit : nullptr;
}

}  // namespace

void registerPlay9TeethScene() {
    engine::SceneManager::registerScene("play9_teeth", buildPlay9Teeth);
}

}  // namespace scenes
