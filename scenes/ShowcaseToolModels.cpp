/*
 * Shapes simple tool meshes from cylinders, tubes and spheres and hangs them as coloured parts
 * under the model object it is given. Hook and swab meshes are built on first use and then shared
 * by later tools, while each part gets a material of its own. The syringe's look comes from
 * SyringeToolModel; here it is scaled, and its plunger is driven through a blend shape.
 */
#include "scenes/ShowcaseToolModels.h"

#include <vector>

#include "assets/gen/MeshBuilder.h"
#include "assets/gen/SimpleMeshes.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "scenes/SyringeToolModel.h"

namespace scenes {
namespace {

using assets::SimpleMeshes;

constexpr float kHandleLength = 0.14f;

void drawMesh(engine::GameObject& go, engine::MeshPtr mesh, engine::Color colour) {
    go.AddComponent<engine::MeshFilter>()->setSharedMesh(std::move(mesh));
    go.AddComponent<engine::MeshRenderer>()->setSharedMaterial(
        engine::Material::Create(go.name, colour));
}

// A steel rod whose tip curls up into a small hook that lifts from below.
engine::MeshPtr hookMesh() {
    // The rod runs 0.006 below the tip's axis and stops 0.010 short of it, leaving room for the
    // curl.
    assets::MeshBuilder b;
    SimpleMeshes::addCylinder(b, {0.0f, -0.006f, 0.010f}, {0.0f, -0.006f, kHandleLength}, 0.0016f,
                              0.0030f, 10);
    // The first point equals the rod's start, so the two join without a gap. The last is the
    // origin, which has to stay the tip because tools are placed by it.
    const std::vector<glm::vec3> curl{{0.0f, -0.006f, 0.010f},
                                      {0.0f, -0.0055f, 0.004f},
                                      {0.0f, -0.003f, 0.0005f},
                                      {0.0f, 0.0f, 0.0f}};
    SimpleMeshes::addTube(b, curl, 0.0012f, false, 8);
    return b.build("hook");
}

engine::MeshPtr stickMesh() {
    assets::MeshBuilder b;
    // Starts at z 0.004, the centre of the cotton, so the stick's end is hidden inside it.
    SimpleMeshes::addCylinder(b, {0.0f, 0.0f, 0.004f}, {0.0f, 0.0f, kHandleLength}, 0.0012f,
                              0.0012f, 8);
    return b.build("menbo_stick");
}

engine::MeshPtr cottonMesh() {
    assets::MeshBuilder b;
    SimpleMeshes::addSphere(b, {0.0f, 0.0f, 0.004f}, {0.0032f, 0.0032f, 0.0055f}, 12);
    return b.build("menbo_cotton");
}

}  // namespace

void ShowcaseToolModels::dressHook(engine::GameObject& model) {
    // Built on the first call and shared afterwards, so changing this mesh would change each hook.
    static const engine::MeshPtr mesh = hookMesh();
    drawMesh(*engine::GameObject::Create("Hook", &model), mesh, {0.78f, 0.80f, 0.85f, 1.0f});
}

void ShowcaseToolModels::dressMenbo(engine::GameObject& model) {
    static const engine::MeshPtr stick = stickMesh();
    static const engine::MeshPtr cotton = cottonMesh();
    drawMesh(*engine::GameObject::Create("Stick", &model), stick, {0.55f, 0.75f, 0.95f, 1.0f});
    drawMesh(*engine::GameObject::Create("Cotton", &model), cotton, {1.0f, 1.0f, 1.0f, 1.0f});
}

void ShowcaseToolModels::dressSyringe(engine::GameObject& model, engine::Color colour) {
    // Brings skin units to metres: 2 units become 0.008 m. The scale goes on the model, so the
    // tool's own position stays in metres.
    model.transform().localScale = glm::vec3(SyringeToolModel::kUnit);
    SyringeToolModel::dress(model, colour);
}

void ShowcaseToolModels::pushSyringe(engine::GameObject& model, float push) {
    // Weights run to 100, so a push of 0.5 sets 50. The value isn't clamped, and a model without a
    // skinned renderer is left as it is.
    if (auto* skin = model.GetComponent<engine::SkinnedMeshRenderer>())
        skin->SetBlendShapeWeight("push", 100.0f * push);
}

}  // namespace scenes
