#include "scenes/PlaySceneKit.h"

#include "assets/gen/FaceLayout.h"
#include "assets/gen/ItemPictures.h"
#include "assets/gen/SimpleMeshes.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/facepainters/EraseCode.h"
#include "game/facepainters/FaceTexturePainterCode.h"
#include "game/juice/ScreenShake.h"
#include "game/juice/SuccessJuice.h"
#include "game/plays/RayTouchCode.h"
#include "scenes/dayloop/DayLoopUi.h"

namespace scenes {
namespace {

using engine::GameObject;

// The touch plane is far larger than the touch camera's view, so every
// touch ray meets it.
constexpr float kTouchPlaneSize = 100.0f;
constexpr float kTouchCameraBack = 10.0f;
constexpr float kCursorSize = 0.006f;
constexpr int kUiLayer = 5;

// The callers in this kit pass no parent, so their local positions are also world positions.
GameObject* at(const std::string& name, glm::vec3 position, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().localPosition = position;
    return go;
}

}  // namespace

// The touch rig comes first so that, in every frame, the finger has moved the
// tool before the painter casts its ray from it.
PlaySceneKit::Rig PlaySceneKit::build(int eraseIndex) {
    Rig rig;
    rig.rayTouch = buildTouchRig();
    rig.customer = CustomerPrefab::Build(nullptr, "PLAY");
    rig.woman = rig.customer.womanCode;
    rig.painter = rig.customer.painter;
    if (rig.painter) rig.painter->ERASE_INDEX = eraseIndex;
    rig.rayTouch->faceTexturePainterCode = rig.painter;
    rig.rayTouch->eraseCode = rig.customer.eraseCode;
    const glm::vec3 head =
        rig.customer.head ? rig.customer.head->transform().position() : glm::vec3(0.0f);
    rig.camera = buildCamera(head);
    rig.toolRoot = buildToolRoot(head);
    addSuccessJuice(rig, head);
    return rig;
}

// A won play shakes the view a little and throws confetti in front of the face.
void PlaySceneKit::addSuccessJuice(const Rig& rig, glm::vec3 headCentre) {
    GameObject* go = at("SuccessJuice", headCentre + glm::vec3(0.0f, 0.0f, -kConfettiAhead));
    // The day loop's burst, scaled down to a face seen from half a metre.
    auto confetti = [](GameObject* host, engine::Color colour) {
        engine::ParticleSystem* burst = dayloop::addEffect("Confetti", host, {}, colour, 30);
        burst->startSpeed = 0.35f;
        burst->startSize = 0.012f;
        burst->shapeRadius = 0.03f;
        burst->gravityModifier = 0.05f;
        return burst;
    };
    engine::ParticleSystem* burst = confetti(go, {1.0f, 0.82f, 0.3f, 1.0f});
    confetti(&burst->gameObject(), {1.0f, 0.5f, 0.75f, 1.0f});
    auto* juice = go->AddComponent<game::SuccessJuice>();
    juice->burst = burst;
    if (rig.camera) juice->shake = rig.camera->gameObject().AddComponent<game::ScreenShake>();
}

// ---- camera ------------------------------------------------------------------------------

engine::Camera* PlaySceneKit::buildCamera(glm::vec3 headCentre) {
    // The viewer's side of the face is -Z. The tool root is offset the same way, so the tool lies
    // between camera and face as long as its offset is less than this distance.
    GameObject* go = at("Main Camera", headCentre + glm::vec3(0.0f, 0.0f, -kCameraDistance));
    go->tag = "MainCamera";
    auto* camera = go->AddComponent<engine::Camera>();
    camera->fieldOfView = kCameraFieldOfView;
    camera->nearClipPlane = 0.05f;
    camera->farClipPlane = 20.0f;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color{0.93f, 0.88f, 0.90f, 1.0f};
    // Clears two bits and leaves the rest set; layer 5 is the bit 1 << 5 = 32. Objects on the
    // paint layer, such as the brush cursor, therefore never show in the face view.
    camera->cullingMask = ~((1 << CustomerPrefab::kPaintLayer) | (1 << kUiLayer));
    return camera;
}

// ---- touch rig ---------------------------------------------------------------------------

// The finger touches a plane of its own, seen by a camera that draws nothing,
// so the drag scale does not depend on how close the face camera sits.
game::RayTouchCode* PlaySceneKit::buildTouchRig() {
    GameObject* eye = at("TouchCamera", kTouchRigOrigin + glm::vec3(0.0f, 0.0f, -kTouchCameraBack));
    auto* camera = eye->AddComponent<engine::Camera>();
    // With no perspective, the 10 units between camera and plane do not affect the scale; only the
    // half height does. A drag over half the screen height covers 4 units of plane.
    camera->orthographic = true;
    camera->orthographicSize = kTouchViewHalfHeight;
    // An empty mask and no clearing leave the picture untouched, and the low depth puts this
    // camera before those with a higher one.
    camera->cullingMask = 0;
    camera->clearFlags = engine::CameraClearFlags::Nothing;
    camera->depth = -10.0f;

    auto* plane = at("Touch", kTouchRigOrigin)->AddComponent<engine::BoxCollider>();
    plane->size = {kTouchPlaneSize, kTouchPlaneSize, 0.01f};

    auto* touch = GameObject::Create("RayTouchCode")->AddComponent<game::RayTouchCode>();
    touch->camera = camera;
    // The three markers start together at the plane's centre, so there is no offset between them
    // before the first touch.
    touch->objectTouchDown = at("TouchDown", kTouchRigOrigin);
    touch->objectTouchMark = at("TouchMark", kTouchRigOrigin);
    touch->objectTouchLate = at("TouchLate", kTouchRigOrigin);
    return touch;
}

// ---- tool plane and tools ---------------------------------------------------------------

GameObject* PlaySceneKit::buildToolRoot(glm::vec3 headCentre) {
    // Measured from the head centre: the depth of the face's front plus the gap, negated below to
    // go towards the camera.
    const float front = assets::FaceLayout::kFrontDepth + kHandlePlaneGap;
    return at("ToolRoot", headCentre + glm::vec3(0.0f, 0.0f, -front));
}

GameObject* PlaySceneKit::addTool(const Rig& rig, const std::string& name,
                                  const std::array<std::string, 3>& skinPaths,
                                  const SkinColours& colours, const SkinModel& skinModel) {
    GameObject* tool = GameObject::Create(name, rig.toolRoot);
    for (std::size_t i = 0; i < skinPaths.size(); ++i) {
        // A path such as "body/skin_pliers_0" puts the skins under a shared part.
        GameObject* parent = tool;
        // A working copy, eaten from the left. For "body/skin_pliers_0" the loop takes "body",
        // creates it under the tool and leaves "skin_pliers_0" as the skin's name. The next path
        // finds the same "body" again, so the skins share one part. A path without a slash skips
        // the loop.
        std::string rest = skinPaths[i];
        for (auto slash = rest.find('/'); slash != std::string::npos; slash = rest.find('/')) {
            const std::string part = rest.substr(0, slash);
            GameObject* next = parent->FindChild(part);
            parent = next ? next : GameObject::Create(part, parent);
            rest = rest.substr(slash + 1);
        }
        GameObject* skin = GameObject::Create(rest, parent);
        // An empty std::function would throw when called, so a tool may go without a model and
        // keep bare skin objects.
        if (skinModel) skinModel(*skin, colours[i]);
        // Only skin 0 starts visible. The parts built by the model are children of the skin, so
        // they show and hide with it.
        skin->SetActive(i == 0);
    }
    return tool;
}

// Call it once per rig, after build() and before anything copies the painter's marker pointers:
// each call creates a new set of objects. With no painter it creates nothing at all.
void PlaySceneKit::wireHandle(const Rig& rig, GameObject* handle) {
    game::FaceTexturePainterCode* painter = rig.painter;
    if (!painter) return;
    painter->objectHandle = handle;
    painter->objectHit = GameObject::Create("Hit");
    painter->objectHitAngle = GameObject::Create("HitAngle");
    // No pointer is kept; a scene that wants to turn it looks it up by this name, so the name must
    // not change.
    GameObject::Create("Angle");
    // The cursor is drawn over the canvases, in the painter's own space.
    painter->brushContainer = GameObject::Create("BrushContainer", rig.customer.facePainter);
    GameObject* cursor =
        meshObject("BrushCursor", nullptr, assets::SimpleMeshes::sphere(kCursorSize),
                   engine::Color{1.0f, 1.0f, 1.0f, 0.6f});
    cursor->layer = CustomerPrefab::kPaintLayer;
    // Starts hidden, with the painter holding the pointer to it.
    cursor->SetActive(false);
    painter->brushCursor = cursor;
}

PlaySceneKit::SkinColours PlaySceneKit::standardSkins() {
    // The item pictures show the same colours.
    using assets::ItemPictures;
    return {engine::Color::from32(ItemPictures::skinColour(0)),
            engine::Color::from32(ItemPictures::skinColour(1)),
            engine::Color::from32(ItemPictures::skinColour(2))};
}

GameObject* PlaySceneKit::meshObject(const std::string& name, GameObject* parent,
                                     engine::MeshPtr mesh, engine::Color color) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<engine::MeshFilter>()->setSharedMesh(std::move(mesh));
    go->AddComponent<engine::MeshRenderer>()->setSharedMaterial(
        engine::Material::Create(name, color));
    return go;
}

}  // namespace scenes
