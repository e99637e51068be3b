/*
 * Builds a syringe out of simple solids and places it against a target. The dress method gives a
 * skin object the shared mesh and its two materials, while aim scales, turns and moves the syringe
 * object. The placing counts on the mesh having its needle tip at the origin and its barrel along
 * +Z.
 */
#include "scenes/SyringeToolModel.h"

#include <glm/geometric.hpp>
#include <vector>

#include "assets/gen/MeshBuilder.h"
#include "assets/gen/SimpleMeshes.h"
#include "engine/core/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace scenes {
namespace {

using assets::SimpleMeshes;

// The plunger travels this far down the barrel at full "push".
constexpr float kPlungerTravel = 12.0f;
constexpr int kBarrelPart = 0;
constexpr int kSteelPart = 1;

engine::MeshPtr syringeMesh() {
    assets::MeshBuilder b;
    b.subMeshes.resize(2);
    SimpleMeshes::addCylinder(b, {0, 0, 0}, {0, 0, 4}, 0.08f, 0.08f, 8, kSteelPart);
    SimpleMeshes::addCylinder(b, {0, 0, 4}, {0, 0, 5}, 0.35f, 0.6f, 10, kBarrelPart);
    SimpleMeshes::addCylinder(b, {0, 0, 5}, {0, 0, 20}, 1.1f, 1.1f, 16, kBarrelPart);
    SimpleMeshes::addBox(b, {0, 0, 20.15f}, {4.0f, 1.2f, 0.3f}, kBarrelPart);
    // Vertices from here on belong to the plunger and are the ones the blend shape moves, so
    // barrel and needle have to be added before this line.
    const int plungerFirst = b.vertexCount();
    SimpleMeshes::addCylinder(b, {0, 0, 18}, {0, 0, 19}, 1.0f, 1.0f, 16, kSteelPart);
    SimpleMeshes::addCylinder(b, {0, 0, 19}, {0, 0, 32}, 0.3f, 0.3f, 8, kSteelPart);
    SimpleMeshes::addCylinder(b, {0, 0, 32}, {0, 0, 32.4f}, 1.3f, 1.3f, 16, kSteelPart);
    engine::MeshPtr mesh = b.build("syringe");
    std::vector<glm::vec3> deltas(static_cast<std::size_t>(mesh->vertexCount()), glm::vec3(0.0f));
    // At full "push" the plunger head goes from z 18..19 to 6..7, still inside the barrel, which
    // starts at 5.
    for (std::size_t i = static_cast<std::size_t>(plungerFirst); i < deltas.size(); ++i)
        deltas[i] = {0.0f, 0.0f, -kPlungerTravel};
    mesh->AddBlendShapeFrame("push", std::move(deltas));
    return mesh;
}

}  // namespace

void SyringeToolModel::dress(engine::GameObject& skin, engine::Color colour) {
    static const engine::MeshPtr mesh = syringeMesh();
    auto* smr = skin.AddComponent<engine::SkinnedMeshRenderer>();
    smr->setSharedMesh(mesh);
    engine::Color barrel = colour;
    // Replaces whatever alpha the caller gave.
    barrel.a = 0.75f;
    // The order has to follow kBarrelPart and kSteelPart, the submesh numbers.
    smr->setSharedMaterials(
        {engine::Material::Create("syringe_barrel", barrel),
         engine::Material::Create("syringe_steel", {0.8f, 0.82f, 0.86f, 1.0f})});
}

void SyringeToolModel::aim(engine::GameObject& syringe, glm::vec3 target, glm::vec3 outward) {
    // A zero vector has no direction and would give NaN here.
    const glm::vec3 axis = glm::normalize(outward);
    engine::Transform& t = syringe.transform();
    t.localScale = glm::vec3(kUnit);
    t.setRotation(engine::Quaternion::FromToRotation({0.0f, 0.0f, 1.0f}, axis));
    // The tip rests 1.5 * 0.004 = 0.006 away from the target, so a travel of 2 units ends 0.002
    // beyond it.
    t.setPosition(target + axis * (kRestGap * kUnit));
}

}  // namespace scenes
