/*
 * Builds the jaw-drilling scene in code: a drill model in three colours, a contact sensor and
 * sparks at its tip, and a pair of arrows over the jaw. The model, the sensor and the sparks all
 * take their depth from reach(), so they stay at one point when the face or the handle plane
 * moves. The scene manager gets the builder by name. The builder makes the shared rig first, hangs
 * the drill under its tool root, and creates the play controller before the sensor that points
 * back to it.
 */
#include "scenes/Play4FaceLineScene.h"

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "assets/gen/FaceLayout.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/plays/FaceLineTriggerCode.h"
#include "game/plays/Play4_FaceLineCode.h"
#include "scenes/PainterToolRig.h"
#include "scenes/PlaySceneKit.h"

namespace scenes {
namespace {

using assets::FaceLayout;
using engine::Color;
using engine::GameObject;

// ---- the drill ------------------------------------------------------------------------------

// At depth 0 the bit's tip reaches from the handle plane to the jaw's skin;
// the sensor around the tip's last centimetres tells which jaw area it is in.
float reach() {
    // The tool root stands kFrontDepth + kHandlePlaneGap before the head centre, and a jaw point
    // on that side has a negative z, so the sum is the distance left to the skin. With a root 0.15
    // in front and a jaw at z = -0.06, say, it gives 0.09. Only the left jaw is measured; the same
    // length serves both sides.
    return PlaySceneKit::kHandlePlaneGap + FaceLayout::kFrontDepth +
           FaceLayout::surface(FaceLayout::jawUV(FaceLayout::Side::Left)).z;
}
constexpr float kBitLength = 0.025f;
constexpr float kBodyLength = 0.10f;
constexpr float kBodyRadius = 0.009f;
constexpr glm::vec3 kSensorSize{0.006f, 0.006f, 0.035f};
const glm::vec3 kBodyDirection = glm::normalize(glm::vec3(0.3f, -0.45f, -1.0f));

// A pen-shaped rotary drill: a ball burr on a steel shank, a metal collar,
// a tapered nose, a body with rubber grip rings and a cable out of its end.
void drillBit(GameObject& skin, glm::vec3 tip, glm::vec3 chuck) {
    PlaySceneKit::meshObject("Bit", &skin,
                             PainterToolRig::cylinder(chuck, tip, 0.0012f, 0.0008f, "DrillBit"),
                             PainterToolRig::metal());
    // The ball's centre lies 1.6 mm behind the tip and its radius is 1.9 mm, so it stands 0.3 mm
    // past the tip and hides the end of the shank.
    PlaySceneKit::meshObject("Burr", &skin,
                             PainterToolRig::ellipsoid(tip - glm::vec3(0.0f, 0.0f, 0.0016f),
                                                       glm::vec3(0.0019f), "DrillBurr"),
                             PainterToolRig::steel());
    PlaySceneKit::meshObject("Collar", &skin,
                             PainterToolRig::cylinder(chuck - glm::vec3(0.0f, 0.0f, 0.004f), chuck,
                                                      0.0042f, 0.003f, "DrillCollar"),
                             PainterToolRig::metal());
}

// Runs once for each skin. Only the chuck, body and end take the skin's colour; metal, rubber and
// the blue switch are the same in all three. Measured back from the tip, the bit ends at 25 mm,
// the collar at 29 mm and the chuck at 41 mm.
void drillSkin(GameObject& skin, Color colour) {
    const glm::vec3 tip{0.0f, 0.0f, reach()};
    const glm::vec3 chuck = tip - glm::vec3(0.0f, 0.0f, kBitLength);
    drillBit(skin, tip, chuck);
    const glm::vec3 noseEnd = chuck - glm::vec3(0.0f, 0.0f, 0.004f);
    const glm::vec3 back = noseEnd - glm::vec3(0.0f, 0.0f, 0.012f);
    PlaySceneKit::meshObject(
        "Chuck", &skin,
        PainterToolRig::cylinder(back, noseEnd, kBodyRadius * 0.9f, 0.0042f, "DrillChuck"),
        PainterToolRig::darker(colour, 0.75f));
    // The parts below are laid out along this frame's +Y, from 0 at the back of the chuck to
    // kBodyLength. The straight bit keeps pointing at the face while the body tilts away from it.
    GameObject* body = PainterToolRig::along(skin, "BodyFrame", back, kBodyDirection);
    PlaySceneKit::meshObject(
        "Body", body,
        PainterToolRig::cylinder({0.0f, 0.0f, 0.0f}, {0.0f, kBodyLength, 0.0f}, kBodyRadius,
                                 kBodyRadius * 1.08f, "DrillBody"),
        colour);
    // The rings sit 12, 21 and 30 mm up the body, near the end that holds the bit.
    for (int i = 0; i < 3; ++i)
        PlaySceneKit::meshObject(
            "Grip" + std::to_string(i), body,
            PainterToolRig::ring({0.0f, 0.012f + 0.009f * static_cast<float>(i), 0.0f},
                                 {0.0f, 1.0f, 0.0f}, kBodyRadius * 0.98f, 0.0022f, "DrillGrip"),
            PainterToolRig::rubber());
    PlaySceneKit::meshObject("Switch", body,
                             PainterToolRig::ellipsoid({0.0f, 0.05f, -kBodyRadius},
                                                       {0.0025f, 0.006f, 0.0025f}, "DrillSwitch"),
                             Color{0.35f, 0.75f, 1.0f, 1.0f});
    // Its radius equals that of the body's far end, so the ball closes the tube without a step.
    // The cable starts at the ball's centre and leaves no gap.
    PlaySceneKit::meshObject("End", body,
                             PainterToolRig::ellipsoid({0.0f, kBodyLength, 0.0f},
                                                       glm::vec3(kBodyRadius * 1.08f), "DrillEnd"),
                             PainterToolRig::darker(colour, 0.75f));
    PlaySceneKit::meshObject(
        "Cable", body,
        PainterToolRig::cylinder({0.0f, kBodyLength, 0.0f}, {0.0f, kBodyLength + 0.05f, 0.0f},
                                 0.0022f, 0.0022f, "DrillCable"),
        PainterToolRig::rubber());
}

void addTipSensor(GameObject* drill, game::Play4_FaceLineCode* play) {
    GameObject* tip = GameObject::Create("DrillTip", drill);
    tip->transform().localPosition = {0.0f, 0.0f, reach()};
    // The box centre is at -17.5 + 8 = -9.5 mm from the tip, so the box runs from 27 mm behind it
    // to 8 mm beyond. That margin lets the sensor meet a jaw area lying slightly deeper than the
    // measured one.
    PainterToolRig::sensorBox(tip, {0.0f, 0.0f, -kSensorSize.z * 0.5f + 0.008f}, kSensorSize);
    tip->AddComponent<game::FaceLineTriggerCode>()->faceLineCode = play;
}

// White sparks fly off the bit where it grinds, with a few hot ones inside.
GameObject* addSparks(GameObject* drill) {
    // Hangs under the tool, not under a skin, so the same sparks serve whichever skin is shown.
    // The hot ones are a child of this object, which gives the play one reference for both.
    GameObject* sparks = GameObject::Create("EffectWhiteSpark", drill);
    sparks->transform().localPosition = {0.0f, 0.0f, reach()};
    PainterToolRig::particles(sparks, 60.0f, 0.3f, 0.0015f, Color{1.0f, 1.0f, 1.0f, 1.0f})
        ->startSpeed = 0.12f;
    PainterToolRig::particles(GameObject::Create("Hot", sparks), 20.0f, 0.2f, 0.002f,
                              Color{1.0f, 0.75f, 0.3f, 1.0f})
        ->startSpeed = 0.08f;
    return sparks;
}

// ---- tutorial arrows (this play keeps them hidden) -------------------------------------------

std::vector<GameObject*> addArrows(const PlaySceneKit::Rig& rig) {
    std::vector<GameObject*> arrows;
    for (const FaceLayout::Side side : {FaceLayout::Side::Left, FaceLayout::Side::Right}) {
        const glm::vec2 uv = FaceLayout::jawUV(side);
        const glm::vec3 skin = rig.customer.facePoint(uv);
        const glm::vec3 out = rig.customer.faceNormal(uv);
        // The far radius is 0, which makes the cylinder a cone pointing against the face normal,
        // towards the skin.
        GameObject* arrow = PlaySceneKit::meshObject(
            "Arrow" + std::to_string(arrows.size()), nullptr,
            PainterToolRig::cylinder(glm::vec3(0.0f), -out * 0.025f, 0.008f, 0.0f, "Arrow"),
            Color{1.0f, 0.85f, 0.1f, 1.0f});
        // The base stands 37 mm off the skin and the cone is 25 mm long, so its point stops 12 mm
        // short of the jaw.
        arrow->transform().localPosition = skin + out * 0.037f;
        arrow->SetActive(false);
        arrows.push_back(arrow);
    }
    return arrows;
}

// ---- the scene -----------------------------------------------------------------------------

void buildPlay4FaceLine() {
    const PlaySceneKit::Rig rig = PlaySceneKit::build(0);
    GameObject* drill =
        PlaySceneKit::addTool(rig, "Drill", {"skin_drill_0", "skin_drill_1", "skin_drill_2"},
                              PlaySceneKit::standardSkins(), drillSkin);
    // The mount supplies the handle, so it must come before wireHandle, which gives that handle to
    // the painter.
    const PainterToolRig::Mount mount = PainterToolRig::mount(rig.toolRoot, drill);
    PlaySceneKit::wireHandle(rig, mount.handle);

    auto* play = GameObject::Create("Play4_FaceLineCode")->AddComponent<game::Play4_FaceLineCode>();
    play->rayTouchCode = rig.rayTouch;
    play->womanCode = rig.woman;
    play->objectDrill = mount.tool;
    play->objectEffectWhiteSpark = addSparks(mount.tool);
    const auto arrows = addArrows(rig);
    play->objectArrow.assign(arrows.begin(), arrows.end());
    // Comes last because the sensor keeps a pointer to the controller, which has to exist by then.
    addTipSensor(mount.tool, play);
}

}  // namespace

void registerPlay4FaceLineScene() {
    engine::SceneManager::registerScene("play4_face_line", buildPlay4FaceLine);
}

}  // namespace scenes
