/*
 * Builds the clinic's objects in layers: point() gives a placed object, prop() adds a mesh and a
 * material to it, and block() adds a box mesh of the asked size and, on request, a collider. Signs
 * and arrows are put together from these. Meshes are cached through weak pointers and live as long
 * as something holds them, while materials are cached by colour and kept until the program ends.
 */
#include "scenes/clinic/ClinicProps.h"

#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "assets/gen/MeshBuilder.h"
#include "assets/gen/SimpleMeshes.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/clinic/BillboardCode.h"

namespace scenes::clinic {

using engine::GameObject;

namespace {

// Props of one shape share a mesh while the scene stands. Only the scene's
// objects hold it, so it goes with them instead of outliving every visit.
template <typename Make>
engine::MeshPtr shared(std::weak_ptr<engine::Mesh>& slot, Make make) {
    // The slot may be empty or its mesh already gone; lock() gives null in both cases and the mesh
    // is made again. The caller must keep the returned pointer, since the slot alone does not hold
    // the mesh.
    engine::MeshPtr mesh = slot.lock();
    if (!mesh) {
        mesh = make();
        slot = mesh;
    }
    return mesh;
}

engine::MeshPtr boxMesh(glm::vec3 size) {
    static std::map<std::tuple<float, float, float>, std::weak_ptr<engine::Mesh>> cache;
    // The key is the exact size, so boxes share a mesh only when all three floats are equal. An
    // expired mesh leaves its empty slot in the map, ready for refilling.
    return shared(cache[{size.x, size.y, size.z}],
                  [size] { return assets::SimpleMeshes::box(size, "ClinicBox"); });
}

// Props of one colour get the very same material, so changing it through one prop recolours the
// others too.
engine::MaterialPtr material(engine::Color color) {
    static std::map<std::tuple<float, float, float, float>, engine::MaterialPtr> cache;
    engine::MaterialPtr& m = cache[{color.r, color.g, color.b, color.a}];
    if (!m) m = engine::Material::Create("Clinic", color);
    return m;
}

}  // namespace

GameObject* point(const std::string& name, GameObject* parent, glm::vec3 at) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().localPosition = at;
    return go;
}

GameObject* prop(const std::string& name, GameObject* parent, const engine::MeshPtr& mesh,
                 glm::vec3 at, engine::Color color) {
    GameObject* go = point(name, parent, at);
    go->AddComponent<engine::MeshFilter>()->setSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>()->setSharedMaterial(material(color));
    return go;
}

GameObject* block(const std::string& name, GameObject* parent, glm::vec3 centre, glm::vec3 size,
                  engine::Color color, bool solid) {
    GameObject* go = prop(name, parent, boxMesh(size), centre, color);
    if (solid) go->AddComponent<engine::BoxCollider>()->size = size;
    return go;
}

// Adds a new collider on every call, so an object that is already solid keeps its blocking box
// beside the trigger.
engine::BoxCollider* zone(GameObject* go, glm::vec3 centre, glm::vec3 size) {
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->center = centre;
    box->size = size;
    return box;
}

// Automatic playing is switched off only when the player is made here; one that already exists
// keeps its setting.
engine::Animation& clips(GameObject* go) {
    auto* a = go->GetComponent<engine::Animation>();
    if (!a) {
        a = go->AddComponent<engine::Animation>();
        a->playAutomatically = false;
    }
    return *a;
}

GameObject* sign(const std::string& name, GameObject* parent, glm::vec3 at,
                 const std::string& textName, engine::Color color) {
    GameObject* go = point(name, parent, at);
    go->AddComponent<game::BillboardCode>();
    GameObject* base = block("base", go, {0.0f, 0.0f, 0.0f}, {1.4f, 0.45f, 0.06f}, color, false);
    // The board is 0.06 thick, so its front face lies at z -0.03 and the text stands 0.02 before
    // it.
    GameObject* text = point(textName, base, {0.0f, 0.0f, -0.05f});
    text->AddComponent<engine::Text>()->fontSize = 24.0f;
    return go;
}

GameObject* arrow(const std::string& name, GameObject* parent, glm::vec3 at) {
    GameObject* go = prop(name, parent, coneMesh(), at, {1.0f, 0.85f, 0.1f, 1.0f});
    auto& a = clips(go);
    a.playAutomatically = true;
    // The clip captures `at` by value because it outlives this call. It sets the position afresh
    // from `at`, so moving the arrow by other means has no lasting effect while it plays.
    auto& bob = a.AddClip("anim_arrow", 1.0f, [at](GameObject& g, float t) {
        // Rises and falls evenly: t 0.25 lifts the arrow by 0.1, t 0.5 by 0.2, and t 1 brings it
        // back to 0, so the loop has no jump.
        const float k = t < 0.5f ? t : 1.0f - t;
        g.transform().localPosition = at + glm::vec3(0.0f, k * 0.4f, 0.0f);
    });
    bob.wrapMode = engine::WrapMode::Loop;
    return go;
}

void loopingEffect(const std::string& name, GameObject* parent, glm::vec3 at, engine::Color color) {
    GameObject* go = point(name, parent, at);
    auto* e = go->AddComponent<engine::ParticleSystem>();
    e->playOnAwake = false;
    e->loop = true;
    e->duration = 1.0f;
    // With 12 particles a second living 0.8 s, about ten are in the air at once.
    e->rateOverTime = 12.0f;
    e->startLifetime = 0.8f;
    e->startSpeed = 0.6f;
    e->startSize = 0.1f;
    e->startColor = color;
    e->shapeRadius = 0.3f;
}

engine::MeshPtr coinMesh() {
    static std::weak_ptr<engine::Mesh> slot;
    return shared(slot, [] { return assets::SimpleMeshes::cylinder(0.12f, 0.05f, "Coin"); });
}

engine::MeshPtr coneMesh() {
    static std::weak_ptr<engine::Mesh> slot;
    return shared(slot, [] {
        assets::MeshBuilder b;
        // The radius is 0.25 at y 0.5 and 0 at y 0, which puts the tip at the object's origin.
        assets::SimpleMeshes::addCylinder(b, {0.0f, 0.5f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.25f, 0.0f);
        return b.build("Cone");
    });
}

engine::MeshPtr sphereMesh(float radius) {
    static std::map<float, std::weak_ptr<engine::Mesh>> cache;
    return shared(cache[radius], [radius] { return assets::SimpleMeshes::sphere(radius); });
}

engine::MeshPtr quadMesh(glm::vec2 size) {
    static std::map<std::pair<float, float>, std::weak_ptr<engine::Mesh>> cache;
    return shared(cache[{size.x, size.y}], [size] { return assets::SimpleMeshes::quad(size); });
}

}  // namespace scenes::clinic
