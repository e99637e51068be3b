/*
 * Builds from generated meshes and stock UI pieces the objects that showcase scenes share, and
 * hands back plain pointers to them. A face comes first: its head centre turns face uv coordinates
 * into the world points and normals at which tools are placed. A tool is then created at its
 * resting place, and the slide-in clip takes that place as its end, so the tool has to stand there
 * before the clip is added. The screen ties its buttons and slider to the scene's DemoCode, which
 * must live as long as those buttons can be pressed.
 */
#include "scenes/ShowcaseSceneKit.h"

#include <algorithm>
#include <utility>

#include "assets/gen/BodyModelBuilder.h"
#include "assets/gen/CanvasPictures.h"
#include "assets/gen/CustomerPartsBuilder.h"
#include "assets/gen/CustomerTextures.h"
#include "assets/gen/FaceLayout.h"
#include "assets/gen/FaceModelBuilder.h"
#include "assets/gen/MeshBuilder.h"
#include "assets/gen/SimpleMeshes.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Mathf.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/raster/RasterMaterial.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/customer/CreateSkinedMeshCollider3.h"
#include "game/main/UtilityCode.h"
#include "game/showcase/DemoCode.h"
#include "scenes/PlaySceneKit.h"
#include "scenes/dayloop/DayLoopUi.h"
#include "scenes/prefabs/CustomerMaterials.h"

namespace scenes {
namespace {

using assets::CustomerPartsBuilder;
using assets::FaceLayout;
using engine::GameObject;

// Each index from 0 to 5 gives one child object and one eyeLash mesh, so raising this needs a mesh
// for the new index too.
constexpr int kLashes = 6;
// The screen's layout, in canvas units of the 640 x 1136 reference screen.
constexpr glm::vec2 kButtonSize{140.0f, 72.0f};
// Negative because the offset is taken from the top edge (anchor y 1) and y grows upwards. The
// title uses 2.5 times this, -150, which puts it below the button row.
constexpr float kButtonTop = -60.0f;
constexpr glm::vec2 kSliderSize{520.0f, 44.0f};
// Measured up from the bottom edge. The step button adds 90 to it and so sits at 210.
constexpr float kSliderBottom = 120.0f;
constexpr float kHandleSize = 64.0f;

GameObject* child(const std::string& name, GameObject* parent, glm::vec3 at = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().localPosition = at;
    return go;
}

void drawMesh(GameObject* go, engine::MeshPtr mesh, engine::MaterialPtr material) {
    go->AddComponent<engine::MeshFilter>()->setSharedMesh(std::move(mesh));
    go->AddComponent<engine::MeshRenderer>()->setSharedMaterials({std::move(material)});
}

void drawSkin(GameObject* go, engine::MeshPtr mesh, std::vector<engine::MaterialPtr> materials) {
    auto* skin = go->AddComponent<engine::SkinnedMeshRenderer>();
    skin->setSharedMesh(std::move(mesh));
    skin->setSharedMaterials(std::move(materials));
}

// The skin shows the face base with the two brows over it; nothing here
// erases or paints, so no paint rig is needed.
engine::MaterialPtr browedSkin(const CustomerMaterials& m) {
    const assets::CanvasPictures& pictures = assets::CanvasPictures::shared();
    // This copies the pointer, not the material, so the overlays set below land on the material
    // that the passed set holds.
    engine::MaterialPtr skin = m.paintedSkin;
    // Overlay slot numbers and picture numbers differ: slots 0 and 1 take brow pictures 0 and 2.
    skin->SetTexture(engine::RasterMaterial::overlayProperty(0),
                     pictures.eyeBrow[0].sprite->texture());
    skin->SetTexture(engine::RasterMaterial::overlayProperty(1),
                     pictures.eyeBrow[2].sprite->texture());
    return skin;
}

void buildHeadParts(GameObject* head, const CustomerMaterials& m) {
    drawMesh(child("Eyes", head), CustomerPartsBuilder::eyeballs(), m.eyes[0]);
    drawSkin(child("Hair", head), CustomerPartsBuilder::hair(1), {m.hairs[2]});
    for (int i = 0; i < kLashes; ++i)
        drawSkin(child("EyeLash" + std::to_string(i), head), CustomerPartsBuilder::eyeLash(i),
                 {m.eyeLashesNormal});
}

// Neck and shoulders under the head, in the treatment gown.
void buildShoulders(GameObject* root, const CustomerMaterials& m) {
    // The same point that buildFace() gives the head object. Neck and gown hang on the root
    // instead of the head, so their meshes have to carry this offset themselves.
    const glm::vec3 head = assets::BodyModelBuilder::kHeadCentre;
    assets::MeshBuilder neck;
    // It starts inside the head, so only the part below the jaw shows.
    assets::SimpleMeshes::addCylinder(neck, head + glm::vec3(0.0f, -0.19f, 0.03f),
                                      head + glm::vec3(0.0f, -0.06f, 0.03f), 0.050f, 0.042f, 20);
    drawMesh(child("Neck", root), neck.build("showcase_neck"),
             engine::Material::Create(
                 "Neck", engine::Color::from32(assets::CustomerTextures::skinTone(0))));
    assets::MeshBuilder gown;
    // The gown's centre lies 0.11 below the neck's lower end (-0.30 against -0.19). Its height has
    // to reach up past that end, or a gap shows between neck and gown.
    assets::SimpleMeshes::addSphere(gown, head + glm::vec3(0.0f, -0.30f, 0.02f),
                                    {0.20f, 0.14f, 0.11f}, 24);
    drawMesh(child("Gown", root), gown.build("showcase_gown"), m.gowns[0]);
}

GameObject* sliderObject(GameObject* canvas) {
    GameObject* go =
        dayloop::rect("Slider", canvas, {0.5f, 0.0f}, {0.0f, kSliderBottom}, kSliderSize);
    dayloop::addImage(go, dayloop::solidSprite("SliderBack", {255, 255, 255, 170}), true);
    GameObject* fillArea = dayloop::stretched("Fill Area", go);
    GameObject* fill = dayloop::stretched("Fill", fillArea);
    dayloop::addImage(fill, dayloop::solidSprite("SliderFill", {240, 120, 160, 230}));
    GameObject* handleArea = dayloop::stretched("Handle Slide Area", go);
    GameObject* handle =
        dayloop::rect("Handle", handleArea, {0.0f, 0.5f}, {0.0f, 0.0f}, {kHandleSize, kHandleSize});
    dayloop::addImage(handle, dayloop::discSprite("SliderHandle", {255, 255, 255, 255}));
    auto* slider = go->AddComponent<engine::Slider>();
    // The slider moves these two rects to show its value, so both objects have to exist before it
    // is wired.
    slider->fillRect = fill->GetComponent<engine::RectTransform>();
    slider->handleRect = handle->GetComponent<engine::RectTransform>();
    // Sets the starting value without calling value listeners, so building the screen doesn't
    // count as a drag.
    slider->SetValueWithoutNotify(0.0f);
    return go;
}

GameObject* screenButton(const std::string& name, GameObject* canvas, glm::vec2 anchor,
                         glm::vec2 position, const std::string& caption,
                         std::function<void()> onClick) {
    return dayloop::button(name, canvas, anchor, position, kButtonSize, {90, 90, 120, 220}, caption,
                           std::move(onClick));
}

// Cubic ease: fast at first, slowing to a stop at 1. At t = 0.5, u is 0.5 and the result is 1 -
// 0.125 = 0.875. Clamping t keeps the result within 0..1.
float easeOut(float t) {
    const float u = 1.0f - std::clamp(t, 0.0f, 1.0f);
    return 1.0f - u * u * u;
}

}  // namespace

glm::vec3 ShowcaseSceneKit::Face::point(glm::vec2 uv) const {
    // The surface offset is relative to the head centre. No transform is read, so the result
    // doesn't follow a head that is moved or turned later.
    return head + FaceLayout::surface(uv);
}

glm::vec3 ShowcaseSceneKit::Face::normal(glm::vec2 uv) {
    // A direction needs no head position, which is why this can be static while point() can't.
    return FaceLayout::normal(uv);
}

ShowcaseSceneKit::Face ShowcaseSceneKit::buildFace() {
    const CustomerMaterials m;
    Face face;
    face.root = GameObject::Create("Woman");
    face.head = assets::BodyModelBuilder::kHeadCentre;
    // The root is left where it was created, and face.head serves both as the head's local
    // position and as the world centre in point(). Moving the root would part the two.
    GameObject* head = child("Head", face.root, face.head);
    // The face mesh carries the showcase shapes besides the customer's.
    face.skin = child("Face", head);
    // Renderer and collider get the same mesh, so at rest a hit on the collider matches the drawn
    // surface.
    const engine::MeshPtr mesh = assets::FaceModelBuilder::faceMesh();
    drawSkin(face.skin, mesh, {browedSkin(m)});
    face.skin->AddComponent<engine::MeshCollider>()->setSharedMesh(mesh);
    face.collider = face.skin->AddComponent<game::CreateSkinedMeshCollider3>();
    face.collider->auto_ = false;
    face.collider->use_uv = true;
    buildHeadParts(head, m);
    buildShoulders(face.root, m);
    PlaySceneKit::buildCamera(face.head);
    return face;
}

game::UtilityCode* ShowcaseSceneKit::buildUtility() {
    return GameObject::Create("UtilityCode")->AddComponent<game::UtilityCode>();
}

ShowcaseSceneKit::Screen ShowcaseSceneKit::buildScreen(game::DemoCode& code,
                                                       const std::string& title,
                                                       std::function<void()> onMode1,
                                                       std::function<void()> onStep) {
    Screen screen;
    screen.canvas = dayloop::sceneCanvas("Canvas");
    GameObject* caption = dayloop::rect("Title", screen.canvas, {0.5f, 1.0f},
                                        {0.0f, kButtonTop * 2.5f}, {400.0f, 60.0f});
    dayloop::addText(caption, title, 40.0f, {0.35f, 0.25f, 0.35f, 1.0f});
    screen.slider = sliderObject(screen.canvas);
    code.objectUISlider = screen.slider;
    // The button callbacks run long after this call returns, so they capture a pointer to the
    // DemoCode by value. It must outlive the canvas.
    game::DemoCode* c = &code;
    // The two mode buttons are placed 160 apart (90 and 250) and are 140 wide, which leaves 20
    // units between them.
    screenButton("Mode0Button", screen.canvas, {0.0f, 1.0f}, {90.0f, kButtonTop}, "MODE 0",
                 [c] { c->pushedMode0Button(); });
    // An empty std::function tests false, so a scene that passes no callback gets no button.
    // Without onStep, stepButton stays null and callers have to check it.
    if (onMode1)
        screenButton("Mode1Button", screen.canvas, {0.0f, 1.0f}, {250.0f, kButtonTop}, "MODE 1",
                     std::move(onMode1));
    // The step button sits over the slider it works with.
    if (onStep)
        screen.stepButton = screenButton("StepButton", screen.canvas, {0.5f, 0.0f},
                                         {0.0f, kSliderBottom + 90.0f}, "STEP", std::move(onStep));
    screenButton("SceneButton", screen.canvas, {1.0f, 1.0f}, {-90.0f, kButtonTop}, "NEXT",
                 [c] { c->pushedSceneButton(); });
    return screen;
}

GameObject* ShowcaseSceneKit::tool(const std::string& name, const Dress& dress, glm::vec3 tip,
                                   glm::vec3 outward) {
    GameObject* go = GameObject::Create(name);
    // Turns local +Z onto the outward direction. A zero vector can't be normalized and would give
    // a rotation of NaNs, so `outward` must have a length.
    go->transform().setRotation(engine::Quaternion::LookRotation(glm::normalize(outward)));
    go->transform().setPosition(tip);
    // The look goes on a child so that a dress function can scale or pose it without touching the
    // tool's own transform, whose origin is the tip. With an empty `dress` there is no "Model"
    // child at all.
    if (dress) dress(*child("Model", go));
    return go;
}

void ShowcaseSceneKit::placeTip(GameObject& tool, glm::vec3 tip) {
    // The tool's origin is its tip, so no offset is needed, and the rotation given by tool() is
    // kept.
    tool.transform().setPosition(tip);
}

void ShowcaseSceneKit::addInClip(GameObject* tool, std::string_view clip, float seconds,
                                 glm::vec3 from, const Pose& extra) {
    // The clip ends where the tool stands now. The last line of this method moves the tool to
    // `from`, so a second clip added without placing the tool again would end at the first clip's
    // start.
    const glm::vec3 to = tool->transform().position();
    auto* animation = tool->GetComponent<engine::Animation>();
    // An Animation already on the tool is reused, so one tool can carry several clips.
    if (!animation) animation = tool->AddComponent<engine::Animation>();
    animation->playAutomatically = false;
    // Everything is captured by value, because the clip runs after this call has returned. Only
    // the position is eased; `extra` receives the plain linear t.
    const Pose pose = [from, to, extra](GameObject& go, float t) {
        go.transform().setPosition(from + (to - from) * easeOut(t));
        if (extra) extra(go, t);
    };
    // Turns seconds into 0..1, so `seconds` must be above zero. In a clip of 0.5 s, time 0.25
    // gives t = 0.5, and the tool has covered 0.875 of the way.
    animation->AddClip(std::string(clip), seconds, [pose, seconds](GameObject& go, float time) {
        pose(go, std::clamp(time / seconds, 0.0f, 1.0f));
    });
    // Poses the tool at the start at once, so it doesn't show at its resting place before the clip
    // is played.
    pose(*tool, 0.0f);
}

void ShowcaseSceneKit::addSlideState(GameObject* tool, const std::string& state, const Pose& pose) {
    auto* animator = tool->GetComponent<engine::Animator>();
    if (!animator) animator = tool->AddComponent<engine::Animator>();
    // Length 1: the state's time is its normalized time.
    engine::AnimatorController::State& s = animator->addState(
        state, 1.0f, false,
        [pose](GameObject& go, float time) { pose(go, std::clamp(time, 0.0f, 1.0f)); });
    // Playing time never advances this state; it moves when its normalized time is set. The speed
    // belongs to the state, so other states on the same animator keep theirs.
    s.speed = 0.0f;
}

GameObject* ShowcaseSceneKit::buildEmitter(const std::string& name, glm::vec3 position,
                                           engine::Color colour) {
    // With no parent, the local position is also the world position.
    GameObject* go = child(name, nullptr, position);
    auto* effect = go->AddComponent<engine::ParticleSystem>();
    effect->playOnAwake = true;
    effect->loop = true;
    effect->duration = 1.0f;
    // At 40 particles a second, each living 0.9 s, about 36 are alive at once when the effect is
    // running steadily.
    effect->rateOverTime = 40.0f;
    effect->startLifetime = 0.9f;
    effect->startSpeed = 0.05f;
    effect->startSize = 0.006f;
    effect->startColor = colour;
    effect->shapeRadius = 0.015f;
    // Hidden last, after the setup. Since playOnAwake is set, showing the object is enough to
    // start the effect.
    go->SetActive(false);
    return go;
}

}  // namespace scenes
