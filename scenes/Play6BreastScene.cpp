/*
 * Lays out the breast filler scene as a start and an end pose for each of two moving objects, the
 * camera rig and the syringe. The builder takes both breast centres from the customer's body,
 * derives the poses from them, places both objects at the left side and gives each a clip that
 * leads to the right one. The clips do not start by themselves; the controller receives both
 * objects. Length and easing are shared, so clips started together stay in step.
 */
#include "scenes/Play6BreastScene.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "assets/gen/BodyModelBuilder.h"
#include "engine/anim/Animation.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/plays/Play6_BreastCode.h"
#include "game/plays/SyringeMechanics.h"
#include "scenes/PlaySceneKit.h"
#include "scenes/SyringeToolModel.h"

namespace scenes {
namespace {

using engine::GameObject;

constexpr float kMoveSeconds = 1.0f;
// The camera looks at a breast from in front and a little above.
constexpr glm::vec3 kViewOffset{0.0f, 0.06f, -0.55f};
// The syringe reaches out from the breast towards the outer side and the viewer.
constexpr glm::vec3 kOutward{0.8f, 0.3f, -0.6f};

struct Pose {
    glm::vec3 position{0.0f};
    // glm takes w first, so this is the identity rotation.
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// Starts and ends with zero speed: 0.25 gives about 0.16 and 0.5 gives 0.5. It expects t within 0
// to 1, which apply() ensures by clamping.
float ease(float t) {
    return t * t * (3.0f - 2.0f * t);
}

void apply(GameObject& go, const Pose& a, const Pose& b, float time) {
    const float t = ease(glm::clamp(time / kMoveSeconds, 0.0f, 1.0f));
    go.transform().setPosition(glm::mix(a.position, b.position, t));
    go.transform().setRotation(engine::Quaternion::Slerp(a.rotation, b.rotation, t));
}

// A clip that moves an object from one pose to another.
void addMoveClip(GameObject& go, const char* clip, const Pose& from, const Pose& to) {
    // Adds a new Animation on each call, so call it once per object.
    auto* animation = go.AddComponent<engine::Animation>();
    animation->playAutomatically = false;
    // The poses are captured by value because the clip outlives the builder's locals.
    animation->AddClip(clip, kMoveSeconds, [from, to](GameObject& target, float time) {
        apply(target, from, to, time);
    });
}

Pose viewOf(glm::vec3 breast) {
    // The eye is 55 cm in front and 6 cm above, so the view tilts down by about 6 degrees.
    const glm::vec3 eye = breast + kViewOffset;
    return {eye, engine::Quaternion::LookRotation(breast - eye)};
}

// The needle at the breast's centre; mirrored for the right side.
Pose syringeAt(glm::vec3 breast, float side) {
    // Only X changes sign with the side; height and depth stay the same.
    const glm::vec3 axis = glm::normalize(glm::vec3(kOutward.x * side, kOutward.y, kOutward.z));
    // The rest gap is in model units, so it is scaled by kUnit to match the syringe's own scale.
    return {breast + axis * (SyringeToolModel::kRestGap * SyringeToolModel::kUnit),
            engine::Quaternion::FromToRotation({0.0f, 0.0f, 1.0f}, axis)};
}

GameObject* buildCameraRig(const PlaySceneKit::Rig& rig, const Pose& left, const Pose& right) {
    GameObject* cameraRig = GameObject::Create("CameraRig");
    cameraRig->transform().setPosition(left.position);
    cameraRig->transform().setRotation(left.rotation);
    GameObject& eye = rig.camera->gameObject();
    // The camera drops its old pose and takes the rig's exactly, so moving the rig moves the view.
    // This needs a camera in the rig.
    eye.SetParent(cameraRig, false);
    eye.transform().localPosition = glm::vec3(0.0f);
    eye.transform().localRotation = engine::Quaternion::identity();
    addMoveClip(*cameraRig, game::Play6_BreastCode::CAMERA_CLIP, left, right);
    return cameraRig;
}

void buildPlay6Breast() {
    const PlaySceneKit::Rig rig = PlaySceneKit::build(0);
    GameObject* handle = GameObject::Create("SyringeHandle", rig.toolRoot);
    PlaySceneKit::wireHandle(rig, handle);

    // The customer's own left (+X) is filled first.
    GameObject* body = rig.customer.model ? rig.customer.model->FindChild("Body") : nullptr;
    // Without a body the model's points are used unchanged as world positions.
    const auto onBody = [body](glm::vec3 p) {
        return body ? body->transform().TransformPoint(p) : p;
    };
    const glm::vec3 left = onBody(assets::BodyModelBuilder::kBreastLeft);
    const glm::vec3 right = onBody(assets::BodyModelBuilder::kBreastRight);
    GameObject* cameraRig = buildCameraRig(rig, viewOf(left), viewOf(right));

    GameObject* syringe = PlaySceneKit::addTool(
        rig, "Syringe",
        {game::SyringeMechanics::skinPath(0), game::SyringeMechanics::skinPath(1),
         game::SyringeMechanics::skinPath(2)},
        PlaySceneKit::standardSkins(), SyringeToolModel::dress);
    const Pose first = syringeAt(left, 1.0f);
    // The clip writes only position and rotation, so this scale lasts through the move.
    syringe->transform().localScale = glm::vec3(SyringeToolModel::kUnit);
    syringe->transform().setPosition(first.position);
    syringe->transform().setRotation(first.rotation);
    addMoveClip(*syringe, game::Play6_BreastCode::SYRINGE_CLIP, first, syringeAt(right, -1.0f));

    auto* play = GameObject::Create("Play6_BreastCode")->AddComponent<game::Play6_BreastCode>();
    play->rayTouchCode = rig.rayTouch;
    play->womanCode = rig.woman;
    play->objectSyringe = syringe;
    play->objectCamera = cameraRig;
}

}  // namespace

void registerPlay6BreastScene() {
    engine::SceneManager::registerScene("play6_breast", buildPlay6Breast);
}

}  // namespace scenes
