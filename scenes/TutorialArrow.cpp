/*
 * Draws a flat arrow as two layers, a bright fill and a slightly larger dark rim behind it, and
 * lets a looping clip rock it along its own direction. The mesh is one unit long from tail to tip,
 * so the object's scale is the arrow's length. Both meshes are built once and shared between
 * arrows.
 */
#include "scenes/TutorialArrow.h"

#include <cmath>

#include "assets/gen/MeshBuilder.h"
#include "engine/anim/Animation.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace scenes {
namespace {

// Along +y from the tail (0) to the tip (1), in the XY plane, both faces.
engine::MeshPtr arrowMesh(float grow, float z) {
    assets::MeshBuilder b;
    // Half widths of shaft and head. The neck height isn't grown, but the tip moves by 1.8 times
    // `grow`, because a sharp corner needs more to keep an even edge: 0.07 puts it at 1.126.
    const float shaft = 0.16f + grow, head = 0.34f + grow, neck = 0.55f;
    const glm::vec3 p[] = {{-shaft, -grow, z},
                           {shaft, -grow, z},
                           {shaft, neck, z},
                           {-shaft, neck, z},
                           {-head, neck, z},
                           {head, neck, z},
                           {0.0f, 1.0f + grow * 1.8f, z}};
    int v[7];
    for (int i = 0; i < 7; ++i) v[i] = b.addVertex(p[i]);
    // The two passes use the same vertices with opposite insides, so the arrow has faces on both
    // sides.
    for (const glm::vec3 inside : {glm::vec3{0, 0, 1}, glm::vec3{0, 0, -1}}) {
        b.addQuadFacingAway(v[0], v[1], v[2], v[3], inside);
        b.addTriangleFacingAway(v[4], v[5], v[6], inside);
    }
    return b.build("tutorial_arrow");
}

engine::GameObject* part(const std::string& name, engine::GameObject* parent, engine::MeshPtr mesh,
                         engine::Color color) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::MeshFilter>()->setSharedMesh(std::move(mesh));
    auto material = engine::Material::Create(name, color);
    // Unlit, so scene lighting doesn't change the arrow's colour.
    material->shader = "Unlit/Color";
    go->AddComponent<engine::MeshRenderer>()->setSharedMaterial(std::move(material));
    return go;
}

}  // namespace

engine::GameObject* TutorialArrow::create(const std::string& name, glm::vec3 target, glm::vec2 from,
                                          float length) {
    static const engine::MeshPtr fill = arrowMesh(0.0f, 0.0f);
    static const engine::MeshPtr rim = arrowMesh(0.07f, 0.02f);  // a dark edge just behind
    // `from` must not be zero, since it couldn't be normalized.
    const glm::vec2 d = glm::normalize(-from);                   // the way it points
    engine::GameObject* arrow = engine::GameObject::Create(name);
    part("Fill", arrow, fill, engine::Color{1.0f, 0.78f, 0.1f, 1.0f});
    part("Rim", arrow, rim, engine::Color{0.55f, 0.25f, 0.05f, 1.0f});
    // The camera looks along +z with x to the viewer's right.
    const glm::vec3 way{d.x, d.y, 0.0f};
    // The tip rests 15% of the length short of the target. With a length of 0.1 that is 0.015, and
    // the tail lies another 0.1 back.
    const glm::vec3 tip = target + glm::vec3{0.0f, 0.0f, -kLift} - way * (length * 0.15f);
    const glm::vec3 rest = tip - way * length;
    arrow->transform().localPosition = rest;
    arrow->transform().localScale = glm::vec3(length);
    // Turning +y by an angle a gives (-sin a, cos a), hence the swapped arguments. For `from` (1,
    // 0), d is (-1, 0) and the angle is 90 degrees: the arrow points left.
    arrow->transform().setLocalEulerAngles({0.0f, 0.0f, std::atan2(-d.x, d.y) * 57.2957795f});
    auto* anim = arrow->AddComponent<engine::Animation>();
    anim->AddClip(
        "anim_arrow", kPeriod,
        [rest, way](engine::GameObject& go, float t) {
            // One full sine per period, so the loop has no jump. The sine is mapped to 0..1, so
            // the arrow moves from `rest` up to kBob forward, never behind `rest`.
            const float phase = 6.2831853f * t / kPeriod;
            go.transform().localPosition = rest + way * (kBob * (0.5f + 0.5f * std::sin(phase)));
        },
        engine::WrapMode::Loop);
    anim->clip = anim->GetClip("anim_arrow");
    return arrow;
}

}  // namespace scenes
