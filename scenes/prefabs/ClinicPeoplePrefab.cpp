/*
 * Assembles two object trees in code: a clinic person walked by a navigation agent, and the
 * player's figure with its camera, stick and arrow. Both take their model and animator states from
 * ClinicFigureBuilder, and the finished objects are then handed as raw pointers to the game
 * component on the tree's root. The two cameras made here divide the work by layer: the clinic
 * camera leaves out kStickLayer, while the stick camera draws nothing else. Component order
 * matters where a later step writes through a pointer set by an earlier one.
 */
#include "scenes/prefabs/ClinicPeoplePrefab.h"

#include <algorithm>
#include <string>

#include "assets/gen/MeshBuilder.h"
#include "assets/gen/SimpleMeshes.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/clinic/LookAtSmoothXZCode.h"
#include "game/clinic/WomanIdleAgentCode.h"
#include "game/clinic/WomanMyselfCode.h"
#include "scenes/clinic/ClinicBuilding.h"
#include "scenes/prefabs/ClinicFigureBuilder.h"

namespace scenes {

using engine::GameObject;
using glm::vec3;

namespace {

constexpr int kStickLayer = 8;  // drawn only by the stick's own camera
// The clinic camera rests behind and above the figure, looking down at 50 degrees.
// Far enough back that a portrait screen shows a room wall to wall.
constexpr vec3 kCamPos = clinic::kCamOffset;
// The camera is created at this pitch and the first tilt clip starts from it, so changing one
// without the other would make the view jump.
constexpr float kCameraDown = 50.0f;
constexpr float kCameraUp = 20.0f;
// Serves as both the clip length and the divisor in tiltClip, which keeps the tilt ending exactly
// on its target.
constexpr float kCameraClip = 1.0f;
constexpr float kStickBaseRadius = 0.9f;
constexpr float kStickKnobRadius = 0.38f;

// The disc's axis runs along z, the direction the stick camera looks, so its round face is what
// the player sees.
engine::MeshPtr discMesh(float radius) {
    assets::MeshBuilder b;
    assets::SimpleMeshes::addCylinder(b, {0, 0, 0}, {0, 0, 0.02f}, radius, radius, 32);
    return b.build("clinic_stick_disc");
}

// The arrow lies flat in the xz plane and points along +z. Its head has the tip at z 0.35 and the
// back corners at z 0.05, and is 0.05 thick, 0.025 either side of y 0.
engine::MeshPtr arrowMesh() {
    assets::MeshBuilder b;
    assets::SimpleMeshes::addBox(b, {0, 0, -0.15f}, {0.16f, 0.05f, 0.4f});
    const vec3 tip{0, 0, 0.35f};
    const vec3 l{-0.25f, 0, 0.05f}, r{0.25f, 0, 0.05f};
    const vec3 up{0, 0.025f, 0}, inside{0, 0, 0.15f};
    const int a = b.addVertex(tip + up), c = b.addVertex(l + up), d = b.addVertex(r + up);
    const int e = b.addVertex(tip - up), g = b.addVertex(l - up), h = b.addVertex(r - up);
    // The caps are only 0.025 from the inner point, so the reference moves 0.1 below it for the
    // top cap and 0.1 above it for the bottom one. That leaves no doubt which way each cap faces.
    b.addTriangleFacingAway(a, c, d, inside - up * 4.0f);
    b.addTriangleFacingAway(e, g, h, inside + up * 4.0f);
    b.addQuadFacingAway(a, c, g, e, inside);
    b.addQuadFacingAway(a, d, h, e, inside);
    b.addQuadFacingAway(c, d, h, g, inside);
    return b.build("clinic_arrow");
}

void draw(GameObject* go, const engine::MeshPtr& mesh, const engine::MaterialPtr& material) {
    go->AddComponent<engine::MeshFilter>()->setSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>()->setSharedMaterials({material});
}

// Only x is animated; y and z are read back each time, so a heading set elsewhere survives the
// clip. For the clip from 50 to 20, t = 0.25 gives a pitch of 42.5 degrees.
void tiltClip(engine::Animation& clips, const char* name, float from, float to) {
    clips.AddClip(name, kCameraClip, [from, to](GameObject& go, float t) {
        const vec3 e = go.transform().localEulerAngles();
        go.transform().setLocalEulerAngles(
            {engine::Mathf::Lerp(from, to, t / kCameraClip), e.y, e.z});
    });
}

// Parented to the figure's root, the camera follows the figure's position without code of its own.
GameObject* clinicCamera(GameObject* figure) {
    GameObject* go = GameObject::Create("Main Camera", figure);
    go->tag = "MainCamera";
    go->transform().localPosition = kCamPos;
    go->transform().setLocalEulerAngles({kCameraDown, 0.0f, 0.0f});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->fieldOfView = 55.0f;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color{0.93f, 0.90f, 0.86f, 1.0f};
    // Every layer bit except bit 8 is set, so the stick is not drawn a second time in the clinic
    // view.
    camera->cullingMask = ~(1 << kStickLayer);
    auto* clips = go->AddComponent<engine::Animation>();
    // Keeps the camera at its resting pitch until a clip is asked for by name.
    clips->playAutomatically = false;
    tiltClip(*clips, "anim_main_camera_x_50to20", kCameraDown, kCameraUp);
    tiltClip(*clips, "anim_main_camera_x_20to50", kCameraUp, kCameraDown);
    return go;
}

// An orthographic camera at the origin looking along +z: screen points map into
// its plane z = 5, where the stick is drawn over the clinic.
engine::Camera* stickCamera() {
    GameObject* go = GameObject::Create("Stick Camera");
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
    // Drawn after the clinic view. Clearing only depth keeps the clinic's colours on screen and
    // stops its geometry from hiding the stick.
    camera->depth = 10.0f;
    camera->clearFlags = engine::CameraClearFlags::Depth;
    camera->cullingMask = 1 << kStickLayer;
    return camera;
}

// Writes through parts.code, so the player's code component must exist before this is called.
void buildStick(ClinicDoctorParts& parts) {
    const ClinicFigureBuilder::Palette& p = ClinicFigureBuilder::palette();
    // Both meshes are made on the first call and shared by later ones.
    static const engine::MeshPtr base = discMesh(kStickBaseRadius);
    static const engine::MeshPtr knob = discMesh(kStickKnobRadius);
    parts.code->camera = stickCamera();
    GameObject* controller = GameObject::Create("Controller");
    controller->layer = kStickLayer;
    draw(controller, base, p.stickBase);
    GameObject* in = GameObject::Create("ControllerIn", controller);
    in->layer = kStickLayer;
    // The camera looks along +z, so a negative z puts the knob in front of its base.
    in->transform().localPosition = {0.0f, 0.0f, -0.05f};
    draw(in, knob, p.stickKnob);
    controller->SetActive(false);
    parts.code->objectController = controller;
    parts.code->objectControllerIn = in;
}

}  // namespace

// The agent is added before the figure is built so that the rig can be given it, and the materials
// and object lists are copied into the code component last.
GameObject* buildClinicPerson(vec3 at) {
    const ClinicFigureBuilder::Palette& p = ClinicFigureBuilder::palette();
    GameObject* go = GameObject::Create("prefabWoman");
    go->transform().localPosition = at;
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    agent->speed = 0.0f;  // not started until the clinic sends it walking
    agent->angularSpeed = 720.0f;
    ClinicFigureBuilder::Figure figure = ClinicFigureBuilder::buildPerson(go);
    // The rig needs the agent to keep the feet on the walking surface; a null agent marks the
    // player's doctor.
    figure.rig->agent = agent;
    ClinicFigureBuilder::addPersonStates(*go->AddComponent<engine::Animator>(), figure.rig);
    auto* look = go->AddComponent<game::LookAtSmoothXZCode>();
    look->baseTransform = &go->transform();
    auto* code = go->AddComponent<game::WomanIdleAgentCode>();
    figure.rig->person = code;
    code->materialHairs = p.hairs;
    code->materialSkins = p.skins;
    code->materialWears = p.wears;
    // These copies write into elements that already exist, so each destination must be at least as
    // long as its source list.
    std::ranges::copy(figure.hairs, code->objectHairs.begin());
    std::ranges::copy(figure.wears, code->objectWears.begin());
    std::ranges::copy(figure.accs, code->objectACCs.begin());
    return go;
}

// The root carries position and collision, while the turning is left to two children, "angle" and
// "Woman". The camera hangs on the root and so does not swing round when the figure turns.
ClinicDoctorParts buildPlayerDoctor(vec3 at, game::IdleCode* idle) {
    ClinicDoctorParts parts;
    parts.root = GameObject::Create("Myself");
    parts.root->transform().localPosition = at;
    auto* controller = parts.root->AddComponent<engine::CharacterController>();
    controller->radius = 0.3f;
    controller->height = 1.6f;
    // Half the height, so the capsule spans y 0 to 1.6 and its bottom is at the root's origin,
    // where the feet are.
    controller->center = {0.0f, 0.8f, 0.0f};
    parts.code = parts.root->AddComponent<game::WomanMyselfCode>();
    parts.code->idleCode = idle;
    parts.code->playerController = controller;

    // "angle" turns to the stick's heading; its "Look" then lies the way the figure walks.
    GameObject* angle = GameObject::Create("angle", parts.root);
    GameObject* look = GameObject::Create("Look", angle);
    // Being off the pivot is what gives it a direction: turning "angle" by 90 degrees about y
    // carries this point to (-1, 1, 0).
    look->transform().localPosition = {0.0f, 1.0f, -1.0f};
    // Marks the camera's resting offset under the same parent, independently of where the camera
    // itself is moved.
    GameObject* camPos = GameObject::Create("CamPos", parts.root);
    camPos->transform().localPosition = kCamPos;

    GameObject* woman = GameObject::Create("Woman", parts.root);
    ClinicFigureBuilder::Figure figure = ClinicFigureBuilder::buildDoctor(woman);
    ClinicFigureBuilder::addDoctorStates(*woman->AddComponent<engine::Animator>(), figure.rig);
    auto* turn = woman->AddComponent<game::LookAtSmoothXZCode>();
    turn->baseTransform = &woman->transform();
    // Aims at the point that "angle" swings round, so the model turns towards the stick's heading.
    turn->lookTransform = &look->transform();
    parts.code->objectWoman = woman;

    static const engine::MeshPtr arrow = arrowMesh();
    GameObject* arrowObject = GameObject::Create("Arrow", parts.root);
    // Just above the floor and ahead of the root, not of the model, so the model's turning leaves
    // it in place.
    arrowObject->transform().localPosition = {0.0f, 0.1f, 1.3f};
    draw(arrowObject, arrow, ClinicFigureBuilder::palette().arrow);
    arrowObject->SetActive(false);
    parts.code->objectArrow = arrowObject;

    parts.camera = clinicCamera(parts.root);
    parts.code->objectCamera = parts.camera;
    buildStick(parts);
    return parts;
}

}  // namespace scenes
