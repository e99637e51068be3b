/*
 * Assembles the frames, meshes and effects that painter-driven tools are made from. mount() nests
 * handle, scaled depth frame and tool, so that the handle carries the tool while the tool's own
 * local z stays free for the depth value. The mesh helpers each fill a fresh builder and bake it
 * under the given name, and the remaining functions set up a child frame, an effect or a trigger
 * box on an object the caller supplies. No state is kept between calls.
 */
#include "scenes/PainterToolRig.h"

#include <glm/geometric.hpp>
#include "assets/gen/MeshBuilder.h"
#include "assets/gen/SimpleMeshes.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "scenes/prefabs/CustomerPrefab.h"

namespace scenes {

using engine::GameObject;

PainterToolRig::Mount PainterToolRig::mount(GameObject* toolRoot, GameObject* tool) {
    Mount m;
    m.handle = GameObject::Create("Handle", toolRoot);
    GameObject* depth = GameObject::Create("Depth", m.handle);
    // Positions below this frame count in hundredths: a tool at local z = 5 stands 5 x 0.01 = 0.05
    // from the handle.
    depth->transform().localScale = glm::vec3(kDepthUnit);
    m.tool = tool;
    // Without a tool the handle and depth frame are still made, and the returned Mount carries a
    // null tool.
    if (tool) {
        tool->SetParent(depth, false);
        tool->transform().localPosition = glm::vec3(0.0f);
        // Cancels the frame's scale (0.01 x 100 = 1), so the model keeps its built size and only
        // its position is scaled. Any scale the tool had before is overwritten.
        tool->transform().localScale = glm::vec3(1.0f / kDepthUnit);
    }
    return m;
}

engine::MeshPtr PainterToolRig::cylinder(glm::vec3 from, glm::vec3 to, float r0, float r1,
                                         const std::string& name) {
    assets::MeshBuilder b;
    assets::SimpleMeshes::addCylinder(b, from, to, r0, r1);
    return b.build(name);
}

engine::MeshPtr PainterToolRig::box(glm::vec3 centre, glm::vec3 size, const std::string& name) {
    assets::MeshBuilder b;
    assets::SimpleMeshes::addBox(b, centre, size);
    return b.build(name);
}

engine::MeshPtr PainterToolRig::ellipsoid(glm::vec3 centre, glm::vec3 radii,
                                          const std::string& name) {
    assets::MeshBuilder b;
    assets::SimpleMeshes::addSphere(b, centre, radii, 20, 12);
    return b.build(name);
}

engine::MeshPtr PainterToolRig::ring(glm::vec3 centre, glm::vec3 axis, float radius,
                                     float thickness, const std::string& name) {
    assets::MeshBuilder b;
    assets::SimpleMeshes::addTorus(b, centre, axis, radius, thickness, 24, 8);
    return b.build(name);
}

GameObject* PainterToolRig::along(GameObject& parent, const std::string& name, glm::vec3 origin,
                                  glm::vec3 direction) {
    GameObject* frame = GameObject::Create(name, &parent);
    frame->transform().localPosition = origin;
    // The direction may have any length except zero, which cannot be normalized.
    frame->transform().localRotation =
        engine::Quaternion::FromToRotation({0.0f, 1.0f, 0.0f}, glm::normalize(direction));
    return frame;
}

engine::ParticleSystem* PainterToolRig::particles(GameObject* go, float rate, float life,
                                                  float size, engine::Color colour) {
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->loop = true;
    ps->rateOverTime = rate;
    ps->startLifetime = life;
    ps->startSize = size;
    ps->startSpeed = 0.04f;
    ps->shapeRadius = 0.003f;
    ps->startColor = colour;
    return ps;
}

void PainterToolRig::sensorBox(GameObject* go, glm::vec3 centre, glm::vec3 size) {
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->center = centre;
    box->size = size;
    go->layer = CustomerPrefab::kIgnoreRaycastLayer;
}

}  // namespace scenes
