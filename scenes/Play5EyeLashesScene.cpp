/*
 * Assembles the false-lash scene: a tray of lashes to pick up, tweezers to carry them and target
 * spots on the customer's eyes. Each lash index has an object on the tray and a hidden twin in the
 * tweezers' tips, and the controller's arrays for these, the targets and the customer's own lash
 * renderers are filled by that same index. The builder mounts the tweezers and creates the
 * controller first; the tray and held-lash helpers then fill its fields, while the sensors get a
 * pointer back to it.
 */
#include "scenes/Play5EyeLashesScene.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <memory>

#include "assets/gen/MeshBuilder.h"
#include "assets/gen/SimpleMeshes.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/customer/CreateSkinedMeshCollider3.h"
#include "game/facepainters/FaceTexturePainterCode.h"
#include "game/plays/EyeLashesGetTriggerCode.h"
#include "game/plays/EyeLashesOnTriggerCode.h"
#include "game/plays/Play5_EyeLashesCode.h"
#include "scenes/PainterToolRig.h"
#include "scenes/PlaySceneKit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using game::Play5_EyeLashesCode;

constexpr int kLashes = Play5_EyeLashesCode::LASHES;
const Color kLashColour{0.08f, 0.06f, 0.06f, 1.0f};

// ---- a false lash: a curved fringe facing the viewer -------------------------------------------

constexpr float kLashWidth = 0.012f;
constexpr float kLashHeight = 0.003f;

engine::MeshPtr lashMesh() {
    assets::MeshBuilder b;
    b.addGrid(
        8, 1,
        [](float s, float t) {
            // The sine lifts the middle and leaves both ends at zero. At s = 0.5 the lower edge is
            // at 1.5 mm and the upper edge at 4.5 mm.
            const float arc = 0.0015f * std::sin(glm::pi<float>() * s);
            return glm::vec3((s - 0.5f) * kLashWidth, arc + t * kLashHeight, 0.0f);
        },
        glm::vec3(0.0f, 0.0f, 1.0f));
    return b.build("FalseLash");
}

// The mesh is shared by the lashes of one group. The renderer is returned so that a caller can
// switch it off, as the held lashes need.
engine::MeshRenderer* addLashRenderer(GameObject* go, const engine::MeshPtr& mesh) {
    go->AddComponent<engine::MeshFilter>()->setSharedMesh(mesh);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->setSharedMaterial(engine::Material::Create("FalseLash", kLashColour));
    return renderer;
}

// ---- the tray ---------------------------------------------------------------------------------

// The tray stands in front of the customer's neck, below her chin, facing the
// tool plane, so the painter's ray from the handle meets it and the tips can
// reach down to its lashes.
constexpr glm::vec3 kTrayFromHead{0.0f, -0.165f, -0.125f};
constexpr glm::vec3 kTraySize{0.10f, 0.035f, 0.006f};
constexpr float kLashSpacing = 0.015f;

void buildTray(const PlaySceneKit::Rig& rig, Play5_EyeLashesCode& play) {
    // Without a head the tray is placed relative to the world origin. It has no parent, so its
    // local position is also its world position.
    const glm::vec3 head =
        rig.customer.head ? rig.customer.head->transform().position() : glm::vec3(0.0f);
    GameObject* tray = GameObject::Create("Tray");
    tray->transform().localPosition = head + kTrayFromHead;
    auto* skin = tray->AddComponent<engine::SkinnedMeshRenderer>();
    skin->setSharedMesh(assets::SimpleMeshes::box(kTraySize, "Tray"));
    skin->setSharedMaterial(engine::Material::Create("Tray", Color{0.92f, 0.93f, 0.96f, 1.0f}));
    // No mesh is given here, unlike on the lashes below: the component added next bakes the
    // collider from the skinned mesh.
    tray->AddComponent<engine::MeshCollider>();
    tray->AddComponent<game::CreateSkinedMeshCollider3>()->use_uv = true;
    play.smrTray = skin;

    const engine::MeshPtr lash = lashMesh();
    for (int i = 0; i < kLashes; ++i) {
        GameObject* on = GameObject::Create("objectEyeLashes" + std::to_string(i), tray);
        // The 2.5 centres a row of six: lash 0 sits at -37.5 mm and lash 5 at +37.5 mm, and with
        // half a lash width more they stay within the tray's 50 mm half width. Another lash count
        // needs another offset. In depth they float half a millimetre in front of the tray's face,
        // so the two surfaces do not coincide.
        on->transform().localPosition = {(static_cast<float>(i) - 2.5f) * kLashSpacing, -0.004f,
                                         -kTraySize.z * 0.5f - 0.0005f};
        addLashRenderer(on, lash);
        on->AddComponent<engine::MeshCollider>()->setSharedMesh(lash);
        play.objectEyeLashes[static_cast<std::size_t>(i)] = on;
    }
}

// ---- the tweezers -------------------------------------------------------------------------------

// Two prongs from the tips at the tool's origin back towards the lower right;
// "Key 1" brings the tips together.
constexpr float kProngLength = 0.085f;
constexpr float kTipGap = 0.0025f;
constexpr float kBackGap = 0.006f;
constexpr float kProngRadius = 0.0012f;
const glm::vec3 kProngDirection = glm::normalize(glm::vec3(0.3f, -0.5f, -1.0f));

// Perpendicular to both the prongs and the vertical, so the gap opens level, mostly along X. Mesh
// and closing shape both use it and must agree on it.
glm::vec3 prongSide() {
    return glm::normalize(glm::cross(kProngDirection, glm::vec3(0.0f, 1.0f, 0.0f)));
}

engine::MeshPtr tweezersMesh() {
    const glm::vec3 side = prongSide();
    assets::MeshBuilder b;
    for (const float s : {-1.0f, 1.0f}) {
        // The prong centres are 5 mm apart at the tips and 12 mm apart at the back.
        const glm::vec3 tip = side * (s * kTipGap);
        const glm::vec3 back = kProngDirection * kProngLength + side * (s * kBackGap);
        assets::SimpleMeshes::addCylinder(b, tip, back, kProngRadius * 0.6f, kProngRadius, 6);
    }
    engine::MeshPtr mesh = b.build("Tweezers");
    std::vector<glm::vec3> close(mesh->vertices.size());
    for (std::size_t v = 0; v < mesh->vertices.size(); ++v) {
        const glm::vec3 p = mesh->vertices[v];
        // 0 at the tips and 1 at the back end. The clamp keeps vertices that lie slightly past
        // either end from being moved too far or the wrong way.
        const float along = glm::clamp(glm::dot(p, kProngDirection) / kProngLength, 0.0f, 1.0f);
        // The sign tells which prong a vertex belongs to. This works because the prongs are
        // thinner than their distance from the middle, so no vertex crosses it.
        const float s = glm::dot(p, side) >= 0.0f ? 1.0f : -1.0f;
        // Blend shape frames hold offsets, not positions. A tip moves 2.1 mm inwards and keeps 0.4
        // mm from the middle, a point halfway along moves 1.05 mm, and the back end stays still.
        close[v] = -side * (s * (kTipGap - 0.0004f) * (1.0f - along));
    }
    mesh->AddBlendShapeFrame(Play5_EyeLashesCode::GRAB_SHAPE, close);
    return mesh;
}

void tweezersSkin(GameObject& skin, Color colour) {
    // A skinned renderer, because the closing movement is a blend shape.
    auto* renderer = skin.AddComponent<engine::SkinnedMeshRenderer>();
    renderer->setSharedMesh(tweezersMesh());
    renderer->setSharedMaterial(engine::Material::Create("Tweezers", colour));
}

// The sensors run from the tips forward through the gap to the surface below,
// so a lash or a target under the tweezers is felt from the tool plane on.
constexpr glm::vec3 kGetSensor{0.004f, 0.004f, 0.09f};
constexpr glm::vec3 kOnSensor{0.004f, 0.004f, 0.14f};

void addSensors(GameObject* tweezers, Play5_EyeLashesCode* play) {
    GameObject* get = GameObject::Create("GetSensor", tweezers);
    // Centring the box at half its length makes it start exactly at the tips and run 90 mm
    // forward; the other sensor does the same over 140 mm.
    PainterToolRig::sensorBox(get, {0.0f, 0.0f, kGetSensor.z * 0.5f}, kGetSensor);
    get->AddComponent<game::EyeLashesGetTriggerCode>()->eyeLashesCode = play;
    GameObject* on = GameObject::Create("OnSensor", tweezers);
    PainterToolRig::sensorBox(on, {0.0f, 0.0f, kOnSensor.z * 0.5f}, kOnSensor);
    on->AddComponent<game::EyeLashesOnTriggerCode>()->eyeLashesCode = play;
}

void addHeldLashes(GameObject* tweezers, Play5_EyeLashesCode& play) {
    const engine::MeshPtr lash = lashMesh();
    for (int i = 0; i < kLashes; ++i) {
        GameObject* held = GameObject::Create("objectGrab" + std::to_string(i), tweezers);
        // The held lashes share one spot, so they would overlap if several were shown. The small
        // drop puts the fringe around the tips, from 2 mm below to 2.5 mm above.
        held->transform().localPosition = {0.0f, -0.002f, -0.0005f};
        // Only the renderer is off; the object itself stays active.
        addLashRenderer(held, lash)->enabled = false;
        play.objectGrab[static_cast<std::size_t>(i)] = held;
    }
}

// ---- the scene -----------------------------------------------------------------------------

// The camera steps back and down so that the tray shows below the face.
constexpr glm::vec3 kCameraFromHead{0.0f, -0.07f, -0.62f};

void buildPlay5EyeLashes() {
    const PlaySceneKit::Rig rig = PlaySceneKit::build(0);
    // A world position goes into the local one, which relies on the camera having no displaced
    // parent. If camera or head is missing, the kit's own view stays.
    if (rig.camera && rig.customer.head)
        rig.camera->transform().localPosition =
            rig.customer.head->transform().position() + kCameraFromHead;
    GameObject* tweezers = PlaySceneKit::addTool(
        rig, "Tweezers", {"skin_tweezers_0", "skin_tweezers_1", "skin_tweezers_2"},
        PlaySceneKit::standardSkins(), tweezersSkin);
    const PainterToolRig::Mount mount = PainterToolRig::mount(rig.toolRoot, tweezers);
    PlaySceneKit::wireHandle(rig, mount.handle);

    auto* play =
        GameObject::Create("Play5_EyeLashesCode")->AddComponent<game::Play5_EyeLashesCode>();
    play->rayTouchCode = rig.rayTouch;
    play->womanCode = rig.woman;
    play->materialEyeLashesGreen =
        engine::Material::Create("EyeLashesGreen", Color{0.2f, 0.85f, 0.35f, 1.0f});
    play->objectTweezers = mount.tool;
    play->objectHandle = mount.handle;
    play->objectHit = rig.painter ? rig.painter->objectHit : nullptr;
    for (int i = 0; i < kLashes; ++i) {
        const auto k = static_cast<std::size_t>(i);
        play->objectOn[k] = rig.customer.eyeLashTargets[k];
        // A missing customer script, a shorter list or an empty slot leaves this renderer entry at
        // its default, while the target above is still set.
        if (rig.woman && k < rig.woman->objectEyeLashes.size() && rig.woman->objectEyeLashes[k])
            play->smrEyeLashes[k] =
                rig.woman->objectEyeLashes[k]->GetComponent<engine::SkinnedMeshRenderer>();
    }
    buildTray(rig, *play);
    addHeldLashes(mount.tool, *play);
    addSensors(mount.tool, play);
}

}  // namespace

void registerPlay5EyeLashesScene() {
    engine::SceneManager::registerScene("play5_eye_lashes", buildPlay5EyeLashes);
}

}  // namespace scenes
