#include "scenes/Play3NoseHeightScene.h"

#include <array>
#include <glm/geometric.hpp>
#include <string>

#include "assets/gen/MeshBuilder.h"
#include "assets/gen/SimpleMeshes.h"
#include "engine/anim/Animation.h"
#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/plays/Play3_NoseHeightCode.h"
#include "game/plays/PliersRayCode.h"
#include "scenes/PlaySceneKit.h"

namespace scenes {
namespace {

using engine::GameObject;

// The probe sits this far in front of the handle, nearer the face; its ray
// (0.2 long) reaches the nose from there.
constexpr float kProbeForward = 0.06f;
// The pliers reach back from the nose towards the viewer's lower right.
const glm::vec3 kPliersAxis = glm::normalize(glm::vec3(0.45f, -0.55f, -1.0f));
constexpr float kJawLength = 0.035f;
constexpr float kArmLength = 0.07f;
constexpr float kOpenDegrees = 14.0f;
constexpr float kClosedDegrees = 2.0f;
constexpr float kClipSeconds = 0.15f;

engine::MeshPtr armMesh() {
    assets::MeshBuilder b;
    // The jaw runs from the tip (origin) back along -Z, then the arm carries on.
    assets::SimpleMeshes::addBox(b, {0.0f, 0.0f, -kJawLength * 0.5f}, {0.003f, 0.004f, kJawLength});
    assets::SimpleMeshes::addCylinder(b, {0.0f, 0.0f, -kJawLength},
                                      {0.0f, 0.0f, -kJawLength - kArmLength}, 0.0035f, 0.005f, 8);
    return b.build("pliers_arm");
}

// A jaw opens away from the other one, turning about the pivot behind it.
void poseJaws(GameObject& skin, float degrees) {
    for (const char* name : {"JawL", "JawR"}) {
        GameObject* jaw = skin.FindChild(name);
        if (!jaw) continue;
        const float side = name[3] == 'L' ? 1.0f : -1.0f;
        jaw->transform().localRotation = engine::Quaternion::Euler(0.0f, side * degrees, 0.0f);
    }
}

void addJawClip(engine::Animation& animation, const std::string& name, float from, float to) {
    animation.AddClip(name, kClipSeconds, [from, to](GameObject& skin, float time) {
        poseJaws(skin, from + (to - from) * glm::clamp(time / kClipSeconds, 0.0f, 1.0f));
    });
}

// The skin's index is in its name: skin 0 has the plain clips, 1 and 2 the "2" clips.
void pliersSkin(GameObject& skin, engine::Color colour) {
    static const engine::MeshPtr arm = armMesh();
    for (const char* name : {"JawL", "JawR"}) {
        GameObject* jaw = GameObject::Create(name, &skin);
        jaw->transform().localPosition = {0.0f, 0.0f, 0.0f};
        PlaySceneKit::meshObject("Arm", jaw, arm, colour)->transform().localPosition = {
            name[3] == 'L' ? 0.002f : -0.002f, 0.0f, 0.0f};
    }
    poseJaws(skin, kOpenDegrees);
    const int index = skin.name.back() - '0';
    auto* animation = skin.AddComponent<engine::Animation>();
    animation->playAutomatically = false;
    addJawClip(*animation, game::Play3_NoseHeightCode::clipName(index, true), kOpenDegrees,
               kClosedDegrees);
    addJawClip(*animation, game::Play3_NoseHeightCode::clipName(index, false), kClosedDegrees,
               kOpenDegrees);
}

// The probe's ray goes along its own down axis: turned so that down looks into the face.
game::PliersRayCode* addProbe(GameObject* handle) {
    GameObject* probe = GameObject::Create("PliersProbe", handle);
    probe->transform().localPosition = {0.0f, 0.0f, kProbeForward};
    probe->transform().localRotation =
        engine::Quaternion::FromToRotation({0.0f, -1.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    return probe->AddComponent<game::PliersRayCode>();
}

void buildPlay3NoseHeight() {
    const PlaySceneKit::Rig rig = PlaySceneKit::build(0);
    GameObject* handle = GameObject::Create("PliersHandle", rig.toolRoot);
    PlaySceneKit::wireHandle(rig, handle);
    game::PliersRayCode* probe = addProbe(handle);

    GameObject* pliers = PlaySceneKit::addTool(
        rig, "Pliers", {"body/skin_pliers_0", "body/skin_pliers_1", "body/skin_pliers_2"},
        PlaySceneKit::standardSkins(), pliersSkin);
    pliers->transform().setRotation(
        engine::Quaternion::FromToRotation({0.0f, 0.0f, -1.0f}, kPliersAxis));
    // Until the probe first meets the nose the pliers wait where it looks.
    probe->pos = probe->transform().position();
    pliers->transform().setPosition(probe->pos);

    auto* play =
        GameObject::Create("Play3_NoseHeightCode")->AddComponent<game::Play3_NoseHeightCode>();
    play->rayTouchCode = rig.rayTouch;
    play->womanCode = rig.woman;
    play->pliersRayCode = probe;
    play->objectPliers = pliers;
}

}  // namespace

void registerPlay3NoseHeightScene() {
    engine::SceneManager::registerScene("play3_nose_height", buildPlay3NoseHeight);
}

}  // namespace scenes
