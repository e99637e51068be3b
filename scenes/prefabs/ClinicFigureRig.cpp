#include "scenes/prefabs/ClinicFigureRig.h"

#include <cstddef>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Mathf.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace scenes {

namespace {

void swing(engine::GameObject* joint, float degrees) {
    if (joint)
        joint->transform().localRotation =
            glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0));
}

}  // namespace

void ClinicFigureRig::apply(const Pose& pose) {
    // The swing axis is +x with the figure facing +z: a negative angle lifts a limb forward.
    swing(legL, -pose.legL);
    swing(legR, -pose.legR);
    swing(armL, -pose.armL);
    swing(armR, -pose.armR);
    if (body) {
        // Lying: turned round, then tipped back so the head points the way the figure faced.
        const glm::quat flat = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)) *
                               glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
        const float lift = agent ? -agent->baseOffset : 0.0f;
        engine::Transform& t = body->transform();
        t.localRotation = engine::Quaternion::Slerp(engine::Quaternion::identity(), flat, pose.lie);
        t.localPosition = {0.0f, lift + pose.bob + kLyingHeight * pose.lie,
                           kLyingForward * pose.lie};
    }
    matchOutfit();
}

void ClinicFigureRig::matchOutfit() {
    const engine::GameObject* shown = nullptr;
    for (const engine::GameObject* o : outfits)
        if (o && o->activeSelf()) {
            shown = o;
            break;
        }
    auto* renderer = shown ? shown->GetComponent<engine::Renderer>() : nullptr;
    if (!renderer) return;
    if (shown == shownOutfit_ && renderer->sharedMaterials() == shownMaterials_) return;
    shownOutfit_ = shown;
    shownMaterials_ = renderer->sharedMaterials();
    for (const Paint& p : paints) {
        if (!p.renderer || p.outfitSlot >= static_cast<int>(shownMaterials_.size())) continue;
        auto list = p.renderer->materials();
        if (p.slot >= static_cast<int>(list.size()))
            list.resize(static_cast<std::size_t>(p.slot) + 1);
        list[static_cast<std::size_t>(p.slot)] =
            shownMaterials_[static_cast<std::size_t>(p.outfitSlot)];
        p.renderer->setMaterials(std::move(list));
    }
}

}  // namespace scenes
