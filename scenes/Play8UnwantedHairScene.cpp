/*
 * Registers a builder that puts a three-skin shaver on the shared play rig and hands its parts to
 * a play controller. The rig supplies the customer, cameras, touch code and tool root. The tool is
 * then mounted, and its handle is given to the painter. That wiring also creates the hit markers
 * and the "Angle" object, so it has to run before the lean is set and before the marker pointers
 * are copied.
 */
#include "scenes/Play8UnwantedHairScene.h"

#include <glm/geometric.hpp>

#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/facepainters/FaceTexturePainterCode.h"
#include "game/plays/Play8_UnwantedHairCode.h"
#include "scenes/PainterToolRig.h"
#include "scenes/PlaySceneKit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;

// ---- the face shaver ------------------------------------------------------------------------

// A round head whose face lies on the skin at the tool's origin, and a grip
// reaching back and down from it.
constexpr float kHeadRadius = 0.011f;
// Depths run towards the camera along -Z: the foil fills 0 to -0.001, the head -0.001 to -0.006,
// and the grip starts at the head's back.
constexpr float kHeadDepth = 0.006f;
constexpr float kGripLength = 0.10f;
constexpr float kGripRadius = 0.007f;
const glm::vec3 kGripDirection = glm::normalize(glm::vec3(0.0f, -0.7f, -1.0f));
// The shaver leans a little, as a hand holds it against the cheek.
constexpr float kLean = -20.0f;

void faceShaverSkin(GameObject& skin, Color colour) {
    PlaySceneKit::meshObject(
        "Foil", &skin,
        PainterToolRig::cylinder({0.0f, 0.0f, -0.001f}, {0.0f, 0.0f, 0.0f}, kHeadRadius * 0.9f,
                                 kHeadRadius * 0.9f, "FaceShaverFoil"),
        Color{0.8f, 0.82f, 0.86f, 1.0f});
    const glm::vec3 back{0.0f, 0.0f, -kHeadDepth};
    PlaySceneKit::meshObject("Head", &skin,
                             PainterToolRig::cylinder(back, {0.0f, 0.0f, -0.001f}, kHeadRadius,
                                                      kHeadRadius, "FaceShaverHead"),
                             PainterToolRig::darker(colour, 0.7f));
    PlaySceneKit::meshObject(
        "Grip", &skin,
        PainterToolRig::cylinder(back, back + kGripDirection * kGripLength, kGripRadius,
                                 kGripRadius * 0.8f, "FaceShaverGrip"),
        colour);
}

// ---- the scene -----------------------------------------------------------------------------

void buildPlay8UnwantedHair() {
    const PlaySceneKit::Rig rig = PlaySceneKit::build(game::Play8_UnwantedHairCode::HAIR_SLOT);
    GameObject* shaver = PlaySceneKit::addTool(
        rig, "FaceShaver", {"skin_faceshaver_0", "skin_faceshaver_1", "skin_faceshaver_2"},
        PlaySceneKit::standardSkins(), faceShaverSkin);
    const PainterToolRig::Mount mount = PainterToolRig::mount(rig.toolRoot, shaver);
    PlaySceneKit::wireHandle(rig, mount.handle);
    // Found by name because wireHandle keeps no pointer to it. Without a painter wireHandle
    // returns before creating it, hence the test.
    if (GameObject* angle = GameObject::Find("Angle"))
        angle->transform().localRotation = engine::Quaternion::Euler(0.0f, 0.0f, kLean);

    auto* play =
        GameObject::Create("Play8_UnwantedHairCode")->AddComponent<game::Play8_UnwantedHairCode>();
    play->rayTouchCode = rig.rayTouch;
    play->womanCode = rig.woman;
    play->objectFaceShaver = mount.tool;
    play->objectHandle = mount.handle;
    // Read after wireHandle, which creates both markers; earlier the controller would miss the new
    // objects. They stay null when the customer has no painter.
    play->objectHit = rig.painter ? rig.painter->objectHit : nullptr;
    play->objectHitAngle = rig.painter ? rig.painter->objectHitAngle : nullptr;
}

}  // namespace

void registerPlay8UnwantedHairScene() {
    engine::SceneManager::registerScene("play8_unwanted_hair", buildPlay8UnwantedHair);
}

}  // namespace scenes
