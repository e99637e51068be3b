#include "scenes/Play8UnwantedHairScene.h"

#include <glm/geometric.hpp>
#include <string>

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

// An electric face shaver: three round foil heads in a head frame, with a
// rounded body and a power button below it. The play's camera looks at the
// tool from in front of the face, so the heads face that camera and stand
// proud of their frame, and the body hangs down from the frame's lower edge
// instead of lying over the heads; the tool's origin stays on the skin.
constexpr float kFoilRadius = 0.0058f;
constexpr float kFrameDepth = 0.004f;
constexpr float kFoilProud = 0.0035f;
constexpr float kGripLength = 0.09f;
const glm::vec3 kGripOrigin{0.0f, -0.016f, -0.003f};
const glm::vec3 kGripDirection = glm::normalize(glm::vec3(0.0f, -1.0f, -0.25f));
// The shaver leans a little, as a hand holds it against the cheek.
constexpr float kLean = -20.0f;

void foilHeads(GameObject& skin) {
    const glm::vec3 centres[] = {
        {-0.0066f, 0.0040f, 0.0f}, {0.0066f, 0.0040f, 0.0f}, {0.0f, -0.0068f, 0.0f}};
    const float back = -kFrameDepth * 1.75f;
    const float face = back - kFoilProud;
    int i = 0;
    for (const glm::vec3& c : centres) {
        const std::string n = std::to_string(i++);
        PlaySceneKit::meshObject(
            "Foil" + n, &skin,
            PainterToolRig::cylinder(c + glm::vec3(0.0f, 0.0f, back),
                                     c + glm::vec3(0.0f, 0.0f, face), kFoilRadius,
                                     kFoilRadius * 0.92f, "FaceShaverFoil"),
            PainterToolRig::metal());
        PlaySceneKit::meshObject(
            "FoilRing" + n, &skin,
            PainterToolRig::ring(c + glm::vec3(0.0f, 0.0f, face - 0.0002f), {0.0f, 0.0f, 1.0f},
                                 kFoilRadius * 0.55f, 0.0005f, "FaceShaverFoilRing"),
            PainterToolRig::steel());
    }
}

void faceShaverSkin(GameObject& skin, Color colour) {
    foilHeads(skin);
    PlaySceneKit::meshObject(
        "Head", &skin,
        PainterToolRig::ellipsoid({0.0f, 0.0f, -kFrameDepth}, {0.0155f, 0.0150f, kFrameDepth},
                                  "FaceShaverHead"),
        PainterToolRig::darker(colour, 0.7f));
    GameObject* body = PainterToolRig::along(skin, "BodyFrame", kGripOrigin, kGripDirection);
    PlaySceneKit::meshObject(
        "Grip", body,
        PainterToolRig::ellipsoid({0.0f, kGripLength * 0.5f, 0.0f},
                                  {0.0125f, kGripLength * 0.55f, 0.0070f}, "FaceShaverGrip"),
        colour);
    PlaySceneKit::meshObject(
        "Button", body,
        PainterToolRig::ellipsoid({0.0f, kGripLength * 0.25f, 0.0068f}, {0.0035f, 0.0035f, 0.0015f},
                                  "FaceShaverButton"),
        Color{0.35f, 0.75f, 1.0f, 1.0f});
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
