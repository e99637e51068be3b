/*
 * Makes clinic figures out of primitive shapes and gives an animator the states that move them.
 * buildPerson and buildDoctor both start from buildFrame, which makes the body, limbs and head and
 * a ClinicFigureRig, then add clothes, hair and accessories and register the clothes with the rig.
 * While a state plays, its pose function turns the state's time into a Pose and the rig applies
 * it. Materials live in one palette for the whole program, while the meshes are held by the rigs
 * and go when the last rig does. A figure must be built before its states are added, because the
 * states need its rig.
 */
#include "scenes/prefabs/ClinicFigureBuilder.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "assets/gen/MeshBuilder.h"
#include "assets/gen/SimpleMeshes.h"
#include "engine/anim/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace scenes {

using assets::MeshBuilder;
using assets::SimpleMeshes;
using engine::Color;
using engine::GameObject;
using engine::MaterialPtr;
using engine::MeshPtr;
using glm::vec3;

namespace {

// ---- proportions (metres, feet at 0, facing +z) ----------------------------------------------
constexpr float kHip = 0.8f;
// Side offsets are measured from the middle: the left joint goes to +x and the right to -x, which
// are the figure's left and right as it faces +z.
constexpr float kHipSide = 0.08f;
constexpr float kShoulder = 1.27f;
constexpr float kShoulderSide = 0.215f;
constexpr float kHead = 1.49f;
// Sub-mesh numbers, which are also positions in a piece's material list. The rig copies an
// outfit's materials to the limbs by these positions, so outfits must keep skin at 0 and cloth at
// 1.
constexpr int kSkin = 0;
constexpr int kCloth = 1;

MaterialPtr paint(const char* name, float r, float g, float b) {
    return engine::Material::Create(name, Color{r, g, b, 1.0f});
}

ClinicFigureBuilder::Palette makePalette() {
    ClinicFigureBuilder::Palette p;
    const float hair[10][3] = {{0.08f, 0.07f, 0.07f}, {0.25f, 0.15f, 0.09f}, {0.45f, 0.28f, 0.15f},
                               {0.55f, 0.25f, 0.12f}, {0.62f, 0.18f, 0.10f}, {0.90f, 0.76f, 0.45f},
                               {0.92f, 0.90f, 0.82f}, {0.95f, 0.55f, 0.70f}, {0.75f, 0.10f, 0.15f},
                               {0.55f, 0.55f, 0.60f}};
    // The loop runs over the palette's array, not the table, so the table needs a row for each
    // entry of hairs. The same holds for the skins below.
    for (std::size_t i = 0; i < p.hairs.size(); ++i)
        p.hairs[i] =
            paint(("clinic_hair" + std::to_string(i)).c_str(), hair[i][0], hair[i][1], hair[i][2]);
    const float skin[5][3] = {{1.00f, 0.86f, 0.76f},
                              {0.96f, 0.78f, 0.64f},
                              {0.86f, 0.66f, 0.50f},
                              {0.68f, 0.48f, 0.34f},
                              {0.46f, 0.31f, 0.22f}};
    for (std::size_t i = 0; i < p.skins.size(); ++i)
        p.skins[i] =
            paint(("clinic_skin" + std::to_string(i)).c_str(), skin[i][0], skin[i][1], skin[i][2]);
    p.wears[0] = paint("clinic_wear0", 0.95f, 0.45f, 0.50f);
    p.wears[1] = paint("clinic_wear1", 0.45f, 0.55f, 0.92f);
    p.wears[2] = paint("clinic_wear_doctor", 0.20f, 0.65f, 0.62f);
    p.gown = paint("clinic_gown", 0.72f, 0.86f, 0.95f);
    p.coat = paint("clinic_coat", 0.97f, 0.97f, 0.98f);
    p.shoe = paint("clinic_shoe", 0.20f, 0.16f, 0.16f);
    p.eye = paint("clinic_eye", 0.10f, 0.08f, 0.10f);
    p.mouth = paint("clinic_mouth", 0.85f, 0.35f, 0.40f);
    p.glasses = paint("clinic_glasses", 0.15f, 0.15f, 0.20f);
    p.ribbon = paint("clinic_ribbon", 0.95f, 0.20f, 0.35f);
    p.gold = paint("clinic_gold", 0.95f, 0.78f, 0.30f);
    p.stethoscope = paint("clinic_stethoscope", 0.18f, 0.20f, 0.25f);
    p.stickBase = engine::Material::Create("clinic_stick_base", Color{1.0f, 1.0f, 1.0f, 0.35f});
    // The stick's materials have an alpha below 1, so they are moved to the transparent queue to
    // blend over what is already drawn.
    p.stickBase->renderQueue = engine::Material::kTransparentQueue;
    p.stickKnob = engine::Material::Create("clinic_stick_knob", Color{1.0f, 1.0f, 1.0f, 0.8f});
    p.stickKnob->renderQueue = engine::Material::kTransparentQueue;
    p.arrow = paint("clinic_arrow", 1.0f, 0.80f, 0.15f);
    return p;
}

// ---- meshes ------------------------------------------------------------------------------------

MeshBuilder withSubMeshes(int count) {
    // The sub-meshes are made up front so that the add calls can address them by number; the count
    // must cover the highest number used.
    MeshBuilder b;
    b.subMeshes.resize(static_cast<std::size_t>(count));
    return b;
}

// The mesh hangs down from its origin, which buildFrame places at the hip, so turning the object
// swings the leg from there. The shoe takes the second sub-mesh, and buildFrame gives that one the
// shoe material instead of cloth.
MeshPtr legMesh() {
    MeshBuilder b = withSubMeshes(2);
    SimpleMeshes::addCylinder(b, {0, 0, 0}, {0, -0.72f, 0}, 0.065f, 0.048f, 10, kSkin);
    SimpleMeshes::addBox(b, {0, -0.75f, 0.04f}, {0.1f, 0.07f, 0.2f}, kCloth);
    return b.build("clinic_leg");
}

// The origin is the shoulder joint. The sleeve covers the arm down to 0.21 and bare skin goes on
// from there, so changing only the second material recolours the sleeve.
MeshPtr armMesh() {
    MeshBuilder b = withSubMeshes(2);
    SimpleMeshes::addSphere(b, {0, 0, 0}, vec3(0.062f), 10, 6, kCloth);
    SimpleMeshes::addCylinder(b, {0, 0, 0}, {0, -0.21f, 0}, 0.058f, 0.05f, 10, kCloth);
    SimpleMeshes::addCylinder(b, {0, -0.21f, 0}, {0, -0.41f, 0}, 0.044f, 0.037f, 10, kSkin);
    SimpleMeshes::addSphere(b, {0, -0.45f, 0}, vec3(0.048f), 10, 6, kSkin);
    return b.build("clinic_arm");
}

// Skin, eyes, mouth.
MeshPtr headMesh() {
    // Unlike the limbs, the head is modelled at its height above the feet, so its object stays at
    // the body's origin. Outfits, hair and accessories are modelled the same way.
    MeshBuilder b = withSubMeshes(3);
    SimpleMeshes::addCylinder(b, {0, kShoulder, 0}, {0, kHead - 0.08f, 0}, 0.05f, 0.05f, 10, 0);
    SimpleMeshes::addSphere(b, {0, kHead, 0}, {0.15f, 0.16f, 0.15f}, 18, 12, 0);
    for (float side : {-1.0f, 1.0f}) {
        SimpleMeshes::addSphere(b, {side * 0.055f, kHead + 0.01f, 0.132f}, vec3(0.024f), 10, 6, 1);
        SimpleMeshes::addSphere(b, {side * 0.15f, kHead, 0.0f}, {0.02f, 0.035f, 0.025f}, 8, 5, 0);
    }
    SimpleMeshes::addBox(b, {0, kHead - 0.075f, 0.138f}, {0.055f, 0.014f, 0.012f}, 2);
    return b.build("clinic_head");
}

// Runs from just below the hip to just above the shoulder, with a flattened sphere closing the top
// as shoulders. The sphere is 0.05 wider than the chest at each side, so with a chest of 0.165 it
// reaches 0.215, the arm joint's own offset.
void addTorso(MeshBuilder& b, float waistR, float chestR) {
    SimpleMeshes::addCylinder(b, {0, kHip - 0.03f, 0}, {0, kShoulder + 0.02f, 0}, waistR, chestR,
                              14, kCloth);
    SimpleMeshes::addSphere(b, {0, kShoulder + 0.02f, 0}, {chestR + 0.05f, 0.07f, chestR - 0.01f},
                            14, 6, kCloth);
}

// Both heights are measured from the feet, not from the hip; r0 is the radius at the waist and r1
// at the hem. Callers start the skirt above the torso's lower end, so the two overlap and no gap
// shows.
void addSkirt(MeshBuilder& b, float top, float bottom, float r0, float r1) {
    SimpleMeshes::addCylinder(b, {0, top, 0}, {0, bottom, 0}, r0, r1, 16, kCloth);
}

// Outfits 0..5 and the gown (6): the torso pieces of each, skin (0) and cloth (1).
MeshPtr outfitMesh(int outfit) {
    // Each case fills both sub-meshes or leaves skin empty, but the number of sub-meshes stays at
    // two so that one material list fits all outfits.
    MeshBuilder b = withSubMeshes(2);
    switch (outfit) {
        case 0:  // sleeveless dress to the knee, bare shoulders
            SimpleMeshes::addCylinder(b, {0, kHip - 0.03f, 0}, {0, kShoulder - 0.04f, 0}, 0.15f,
                                      0.165f, 14, kCloth);
            SimpleMeshes::addSphere(b, {0, kShoulder + 0.01f, 0}, {0.21f, 0.07f, 0.15f}, 14, 6,
                                    kSkin);
            addSkirt(b, kHip + 0.05f, 0.46f, 0.16f, 0.27f);
            break;
        case 1:  // long dress to the ankle
            addTorso(b, 0.14f, 0.165f);
            addSkirt(b, kHip + 0.05f, 0.12f, 0.15f, 0.31f);
            break;
        case 2:  // tee and short skirt
            addTorso(b, 0.155f, 0.17f);
            addSkirt(b, kHip + 0.02f, 0.6f, 0.165f, 0.24f);
            break;
        case 3:  // tunic with a v-neck
            addTorso(b, 0.17f, 0.175f);
            addSkirt(b, kHip + 0.02f, 0.6f, 0.175f, 0.19f);
            SimpleMeshes::addBox(b, {0, kShoulder - 0.03f, 0.165f}, {0.08f, 0.09f, 0.012f}, kSkin);
            break;
        case 4:  // long cardigan with a collar
            addTorso(b, 0.165f, 0.175f);
            addSkirt(b, kHip + 0.05f, 0.38f, 0.175f, 0.22f);
            SimpleMeshes::addTorus(b, {0, kShoulder + 0.06f, 0}, {0, 1, 0}, 0.075f, 0.025f, 16, 6,
                                   kCloth);
            break;
        case 5:  // top and a puffed skirt
            addTorso(b, 0.14f, 0.165f);
            // A wide, flattened sphere around the hips stands in for the skirt, so this outfit has
            // no hem and leaves the legs bare below it.
            SimpleMeshes::addSphere(b, {0, kHip - 0.07f, 0}, {0.26f, 0.15f, 0.26f}, 16, 8, kCloth);
            break;
        default:  // the treatment gown: loose, to below the knee
            addTorso(b, 0.18f, 0.185f);
            addSkirt(b, kHip + 0.05f, 0.33f, 0.19f, 0.25f);
            SimpleMeshes::addBox(b, {0, kShoulder - 0.02f, 0.18f}, {0.1f, 0.07f, 0.012f}, kSkin);
            break;
    }
    return b.build("clinic_outfit" + std::to_string(outfit));
}

// The player's coat: skin (0), coat (1), scrubs showing at the neck (2).
MeshPtr coatMesh() {
    // Skin gets no geometry here, yet its place is kept: the rig reads the material at 0 for the
    // limbs and head and the one at 1 for the sleeves.
    MeshBuilder b = withSubMeshes(3);
    addTorso(b, 0.165f, 0.175f);
    addSkirt(b, kHip + 0.05f, 0.3f, 0.175f, 0.25f);
    SimpleMeshes::addBox(b, {0, kShoulder - 0.04f, 0.17f}, {0.1f, 0.1f, 0.012f}, 2);
    SimpleMeshes::addBox(b, {0.1f, kHip + 0.1f, 0.19f}, {0.07f, 0.07f, 0.012f}, 2);
    return b.build("clinic_coat");
}

// The cap sits higher and further back than the head, which leaves the face open: with no growth
// its front reaches z = 0.137, while the head reaches 0.15. A negative grow draws the cap in on
// all sides.
void addHairCap(MeshBuilder& b, float grow) {
    SimpleMeshes::addSphere(b, {0, kHead + 0.05f, -0.025f},
                            {0.165f + grow, 0.13f + grow, 0.162f + grow}, 16, 10);
}

// Hair has a single material, so no sub-mesh number is passed. Any style outside 0 to 3 becomes
// the short crop.
MeshPtr hairMesh(int style) {
    MeshBuilder b;
    switch (style) {
        case 0:  // bob
            addHairCap(b, 0.0f);
            SimpleMeshes::addBox(b, {0, kHead - 0.06f, -0.07f}, {0.32f, 0.2f, 0.16f});
            break;
        case 1:  // long, down the back
            addHairCap(b, 0.0f);
            SimpleMeshes::addBox(b, {0, kHead - 0.2f, -0.11f}, {0.3f, 0.48f, 0.08f});
            break;
        case 2:  // ponytail
            addHairCap(b, -0.005f);
            SimpleMeshes::addSphere(b, {0, kHead + 0.02f, -0.2f}, vec3(0.06f), 10, 6);
            SimpleMeshes::addCylinder(b, {0, kHead + 0.01f, -0.22f}, {0, kHead - 0.25f, -0.25f},
                                      0.05f, 0.02f, 8);
            break;
        case 3:  // bun on top
            addHairCap(b, -0.005f);
            SimpleMeshes::addSphere(b, {0, kHead + 0.19f, -0.05f}, vec3(0.08f), 12, 8);
            break;
        default:  // short crop
            addHairCap(b, -0.01f);
            break;
    }
    return b.build("clinic_hair" + std::to_string(style));
}

// The case order must match the material list in buildPerson: glasses, ribbon, gold. Any other
// number gives the necklace.
MeshPtr accMesh(int acc) {
    MeshBuilder b;
    switch (acc) {
        case 0:  // glasses
            for (float side : {-1.0f, 1.0f})
                SimpleMeshes::addTorus(b, {side * 0.055f, kHead + 0.01f, 0.15f}, {0, 0, 1}, 0.037f,
                                       0.007f, 16, 5);
            SimpleMeshes::addBox(b, {0, kHead + 0.015f, 0.155f}, {0.04f, 0.008f, 0.008f});
            break;
        case 1:  // a bow in the hair
            SimpleMeshes::addSphere(b, {0.07f, kHead + 0.15f, -0.02f}, {0.06f, 0.04f, 0.02f}, 10,
                                    6);
            SimpleMeshes::addSphere(b, {0.17f, kHead + 0.15f, -0.02f}, {0.06f, 0.04f, 0.02f}, 10,
                                    6);
            SimpleMeshes::addSphere(b, {0.12f, kHead + 0.15f, -0.02f}, vec3(0.025f), 8, 5);
            break;
        default:  // necklace
            SimpleMeshes::addTorus(b, {0, kShoulder + 0.03f, 0.01f}, {0, 1, 0.25f}, 0.09f, 0.012f,
                                   20, 5);
            break;
    }
    return b.build("clinic_acc" + std::to_string(acc));
}

// The tube comes down from one side of the neck to a low point on the chest and goes up the other
// side; the chest piece hangs just under that low point.
MeshPtr stethoscopeMesh() {
    MeshBuilder b;
    SimpleMeshes::addTube(b,
                          {{-0.08f, kShoulder + 0.05f, 0.05f},
                           {-0.1f, kShoulder - 0.1f, 0.17f},
                           {0.0f, kShoulder - 0.22f, 0.19f},
                           {0.1f, kShoulder - 0.1f, 0.17f},
                           {0.08f, kShoulder + 0.05f, 0.05f}},
                          0.012f, false);
    SimpleMeshes::addSphere(b, {0, kShoulder - 0.24f, 0.2f}, vec3(0.025f), 8, 5);
    return b.build("clinic_stethoscope");
}

// Holds one copy of each mesh. The array positions are the numbers passed to the mesh functions,
// so outfits[6] is the gown, and buildPerson relies on the same numbering.
struct Meshes {
    MeshPtr leg = legMesh(), arm = armMesh(), head = headMesh(), coat = coatMesh(),
            stethoscope = stethoscopeMesh();
    std::array<MeshPtr, 7> outfits;
    std::array<MeshPtr, 5> hairs;
    std::array<MeshPtr, 3> accs;
    Meshes() {
        for (int i = 0; i < 7; ++i) outfits[static_cast<std::size_t>(i)] = outfitMesh(i);
        for (int i = 0; i < 5; ++i) hairs[static_cast<std::size_t>(i)] = hairMesh(i);
        for (int i = 0; i < 3; ++i) accs[static_cast<std::size_t>(i)] = accMesh(i);
    }
};

// The static pointer is weak, so it does not keep the meshes alive by itself. The first figure
// makes them, later ones share them while some rig still holds them, and after the last rig is
// gone the next figure makes a new set.
std::shared_ptr<const Meshes> meshes() {
    static std::weak_ptr<const Meshes> shared;
    std::shared_ptr<const Meshes> m = shared.lock();
    if (!m) {
        m = std::make_shared<const Meshes>();
        shared = m;
    }
    return m;
}

// The cast relies on buildFrame having stored a Meshes in the rig. The reference is good only as
// long as something, normally the rig, keeps that set alive.
const Meshes& meshesOf(const ClinicFigureRig& rig) {
    return *static_cast<const Meshes*>(rig.sharedMeshes.get());
}

// ---- objects
// -------------------------------------------------------------------------------------

engine::MeshRenderer* piece(GameObject* go, const MeshPtr& mesh,
                            std::vector<MaterialPtr> materials) {
    go->AddComponent<engine::MeshFilter>()->setSharedMesh(mesh);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    // One material per sub-mesh, in sub-mesh order.
    renderer->setSharedMaterials(std::move(materials));
    return renderer;
}

GameObject* part(const std::string& name, GameObject* parent, const MeshPtr& mesh,
                 std::vector<MaterialPtr> materials, bool shown = true) {
    GameObject* go = GameObject::Create(name, parent);
    piece(go, mesh, std::move(materials));
    // Switched off only after the renderer is in place, so a hidden piece is complete and just
    // needs activating.
    go->SetActive(shown);
    return go;
}

// Body, limbs and head; the limbs and head take their skin and sleeves from the outfit shown.
ClinicFigureBuilder::Figure buildFrame(GameObject* holder, const MaterialPtr& skin,
                                       const MaterialPtr& cloth) {
    const ClinicFigureBuilder::Palette& p = ClinicFigureBuilder::palette();
    std::shared_ptr<const Meshes> shared = meshes();
    const Meshes& m = *shared;
    ClinicFigureBuilder::Figure f;
    f.rig = std::make_shared<ClinicFigureRig>();
    ClinicFigureRig& rig = *f.rig;
    // The rig takes over the share in the meshes, which keeps them alive for as long as the
    // figure's rig lives. The reference m stays good because the set itself does not move.
    rig.sharedMeshes = std::move(shared);
    f.body = GameObject::Create("Body", holder);
    rig.body = f.body;
    // Makes a limb at its joint and notes that its skin follows the skin of the outfit shown. The
    // second material is not noted here, because for legs it is the shoe, which must not change
    // with the clothes.
    auto joint = [&](const char* name, vec3 at, const MeshPtr& mesh, const MaterialPtr& second) {
        GameObject* go = GameObject::Create(name, f.body);
        go->transform().localPosition = at;
        auto* r = piece(go, mesh, {skin, second});
        rig.paints.push_back({r, 0, 0});
        return std::pair{go, r};
    };
    rig.legL = joint("LegL", {kHipSide, kHip, 0}, m.leg, p.shoe).first;
    rig.legR = joint("LegR", {-kHipSide, kHip, 0}, m.leg, p.shoe).first;
    auto [armL, armLRenderer] = joint("ArmL", {kShoulderSide, kShoulder, 0}, m.arm, cloth);
    auto [armR, armRRenderer] = joint("ArmR", {-kShoulderSide, kShoulder, 0}, m.arm, cloth);
    rig.armL = armL;
    rig.armR = armR;
    // Arms get a second entry, so their sleeves take the outfit's cloth as well.
    rig.paints.push_back({armLRenderer, 1, 1});
    rig.paints.push_back({armRRenderer, 1, 1});
    auto* head = piece(GameObject::Create("Head", f.body), m.head, {skin, p.eye, p.mouth});
    // Only the skin follows the outfit; the eyes and mouth keep their own materials.
    rig.paints.push_back({head, 0, 0});
    return f;
}

// ---- poses
// ---------------------------------------------------------------------------------------

using PoseAt = std::function<ClinicFigureRig::Pose(float)>;

// The stored function holds a share in the rig, so the rig lives at least as long as the state
// does. A pose is worked out afresh from the time alone, so nothing builds up from one frame to
// the next.
void addState(engine::Animator& animator, const std::shared_ptr<ClinicFigureRig>& rig,
              const char* name, float length, bool loop, PoseAt poseAt) {
    animator.addState(name, length, loop, [rig, poseAt = std::move(poseAt)](GameObject&, float t) {
        rig->apply(poseAt(t));
    });
}

float wave(float t, float period) {
    return std::sin(t / period * 2.0f * engine::Mathf::PI);
}

// Both arms sway together by up to 3 degrees, in step with a slight rise and fall of the body.
ClinicFigureRig::Pose idlePose(float t) {
    ClinicFigureRig::Pose p;
    p.armL = p.armR = 3.0f * wave(t, 2.4f);
    p.bob = 0.006f * wave(t, 2.4f);
    return p;
}

// Each arm swings against the leg on its own side: at 0.2 s the left leg is at 30 degrees and the
// left arm at -24. The body's rise has twice the period, so one 0.8 s loop holds a single rise,
// from 0 up to 0.03 at 0.4 s and back.
ClinicFigureRig::Pose walkingPose(float t) {
    ClinicFigureRig::Pose p;
    const float s = wave(t, 0.8f);
    p.legL = 30.0f * s;
    p.legR = -30.0f * s;
    p.armL = -24.0f * s;
    p.armR = 24.0f * s;
    p.bob = 0.03f * std::abs(wave(t, 1.6f));
    return p;
}

// Both hands busy in front at chest height.
void working(ClinicFigureRig::Pose& p, float t) {
    // Replaces the arm angles already in the pose, so it must run after the base pose is made. The
    // arms move in turn around 72 degrees: at 0.15 s the left is at 86 and the right at 58.
    const float s = wave(t, 0.6f);
    p.armL = 72.0f + 14.0f * s;
    p.armR = 72.0f - 14.0f * s;
}

ClinicFigureRig::Pose opePose(float t) {
    ClinicFigureRig::Pose p = idlePose(t);
    working(p, t);
    return p;
}

ClinicFigureRig::Pose flatPose(float t) {
    ClinicFigureRig::Pose p;
    // Fully lying: the rig then puts the body at its lying place, and the small bob on top looks
    // like breathing.
    p.lie = 1.0f;
    p.bob = 0.004f * wave(t, 3.0f);
    return p;
}

ClinicFigureRig::Pose upPose(float t) {
    ClinicFigureRig::Pose p;
    // Getting up takes 0.9 s; the clamp holds the figure upright for the rest of the one-second
    // state.
    const float k = engine::Mathf::Clamp01(t / 0.9f);
    // An eased step from lying to standing that starts and ends gently: at 0.45 s, k is 0.5 and
    // lie is 0.5.
    p.lie = 1.0f - k * k * (3.0f - 2.0f * k);
    // The knees-up effect comes from lie * (1 - lie) * 4, which is 0 at both ends and 1 halfway,
    // so the legs lift to 50 degrees in the middle and are straight again when the figure stands.
    p.legL = p.legR = 50.0f * p.lie * (1.0f - p.lie) * 4.0f;
    return p;
}

}  // namespace

// Made on the first call and kept until the program ends, so references into it stay good. The
// materials are shared, so changing one changes each figure that uses it.
const ClinicFigureBuilder::Palette& ClinicFigureBuilder::palette() {
    static const Palette p = makePalette();
    return p;
}

// Starts the pieces with the first skin, wear and hair colour. With no outfit active yet, the rig
// finds nothing to copy and the limbs keep these starting materials.
ClinicFigureBuilder::Figure ClinicFigureBuilder::buildPerson(GameObject* holder) {
    const ClinicFigureBuilder::Palette& p = palette();
    Figure f = buildFrame(holder, p.skins[0], p.wears[0]);
    const Meshes& m = meshesOf(*f.rig);
    for (std::size_t i = 0; i < f.wears.size(); ++i) {
        const MaterialPtr& cloth = i == 6 ? p.gown : p.wears[0];
        f.wears[i] =
            part("Wear" + std::to_string(i), f.body, m.outfits[i], {p.skins[0], cloth}, false);
        // The rig looks for the active outfit in this list, so an outfit left out would never pass
        // its skin and cloth on to the limbs. Hair and accessories need no entry.
        f.rig->outfits.push_back(f.wears[i]);
    }
    for (std::size_t i = 0; i < f.hairs.size(); ++i)
        f.hairs[i] = part("Hair" + std::to_string(i), f.body, m.hairs[i], {p.hairs[0]}, false);
    const MaterialPtr accMaterials[3] = {p.glasses, p.ribbon, p.gold};
    for (std::size_t i = 0; i < f.accs.size(); ++i)
        f.accs[i] = part("ACC" + std::to_string(i), f.body, m.accs[i], {accMaterials[i]}, false);
    return f;
}

// The doctor has one set of clothes, shown from the start. Only the first entry of wears, hairs
// and accs is filled and the others stay null, so code that walks these arrays has to allow for
// that.
ClinicFigureBuilder::Figure ClinicFigureBuilder::buildDoctor(GameObject* holder) {
    const ClinicFigureBuilder::Palette& p = palette();
    Figure f = buildFrame(holder, p.skins[1], p.coat);
    const Meshes& m = meshesOf(*f.rig);
    // The third material is the scrubs at the neck; the sleeves take the coat's white from the
    // second.
    f.wears[0] = part("Coat", f.body, m.coat, {p.skins[1], p.coat, p.wears[2]});
    f.rig->outfits.push_back(f.wears[0]);
    f.hairs[0] = part("Hair", f.body, m.hairs[2], {p.hairs[1]});
    f.accs[0] = part("Stethoscope", f.body, m.stethoscope, {p.stethoscope});
    return f;
}

void ClinicFigureBuilder::addPersonStates(engine::Animator& animator,
                                          std::shared_ptr<ClinicFigureRig> rig) {
    addState(animator, rig, "IDLE", 2.4f, true, idlePose);
    addState(animator, rig, "WALKING", 0.8f, true, walkingPose);
    addState(animator, rig, "FLAT", 3.0f, true, flatPose);
    addState(animator, rig, "OPE", 0.6f, true, opePose);
    // Does not loop: it runs once from lying to standing, the opposite end from FLAT.
    addState(animator, rig, "UP", 1.0f, false, upPose);
}

void ClinicFigureBuilder::addDoctorStates(engine::Animator& animator,
                                          std::shared_ptr<ClinicFigureRig> rig) {
    addState(animator, rig, "IDLE", 2.4f, true, idlePose);
    addState(animator, rig, "WALKING", 0.8f, true, walkingPose);
    // Legs and bob come from the walk, and the busy hands then take the place of the walk's arm
    // swing.
    addState(animator, rig, "WALKING_MASK_OPE", 0.8f, true, [](float t) {
        ClinicFigureRig::Pose p = walkingPose(t);
        working(p, t);
        return p;
    });
    addState(animator, rig, "IDLE_MASK_OPE", 0.6f, true, opePose);
}

}  // namespace scenes
