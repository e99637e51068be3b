/*
 * Puts a Pose onto a figure's objects: it turns the limbs, places the body standing, lying or in
 * between, and gives the limbs the skin and cloth of the outfit that is showing. The animator
 * states made by the builder call apply with a complete pose, which overwrites the last one. The
 * outfit and materials last copied are remembered, so the repainting is done only after a change.
 */
#include "scenes/prefabs/ClinicFigureRig.h"

#include <cstddef>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Mathf.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/clinic/WomanIdleAgentCode.h"

namespace scenes {

namespace {

// Sets the rotation outright instead of adding to it, so repeated calls do not drift. A missing
// joint is skipped.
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
    placeBody(pose);
    matchOutfit();
}

void ClinicFigureRig::placeBody(const Pose& pose) {
    if (!body) return;
    engine::Transform& t = body->transform();
    // Standing, the feet stay on the surface whatever height the agent holds the figure at.
    const glm::vec3 standing{0.0f, (agent ? -agent->baseOffset : 0.0f) + pose.bob, 0.0f};
    // A standing figure needs no lying place, so the bed is not looked up.
    if (pose.lie <= 0.0f) {
        t.localPosition = standing;
        t.localRotation = engine::Quaternion::identity();
        return;
    }
    glm::vec3 lyingPosition;
    glm::quat lyingRotation;
    lyingPlace(lyingPosition, lyingRotation);
    t.localPosition = glm::mix(standing, lyingPosition + glm::vec3(0.0f, pose.bob, 0.0f), pose.lie);
    t.localRotation =
        engine::Quaternion::Slerp(engine::Quaternion::identity(), lyingRotation, pose.lie);
}

// On the back, head first along the way the figure lies: on the bed's target
// point towards its look point, or else straight ahead of where it stands.
void ClinicFigureRig::lyingPlace(glm::vec3& position, glm::quat& rotation) const {
    // The right-hand turn acts first: half a turn about y points the face to -z, then a quarter
    // turn about x brings the face to +y and the head to +z. The figure lies face up with its head
    // along the axis.
    const glm::quat flat = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)) *
                           glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
    const engine::GameObject* target = person ? person->targetObject : nullptr;
    const engine::Transform* root = body->transform().parent();
    if (!target || !root) {
        // The body's origin is at the feet, so they go half a body length back to centre the
        // figure on its parent.
        position = {0.0f, kLyingHeight, -kLyingHalf};
        rotation = flat;
        return;
    }
    const glm::vec3 centre = target->transform().position();
    glm::vec3 axis = root->forward();
    if (const engine::GameObject* look = person->lookObject)
        axis = look->transform().position() - centre;
    // The direction is made level. If almost nothing is left, as when both points share one spot,
    // +z is used, since a zero vector cannot be normalised.
    axis.y = 0.0f;
    axis = glm::length(axis) < 0.001f ? glm::vec3(0, 0, 1) : glm::normalize(axis);
    const glm::vec3 feet = centre - axis * kLyingHalf + glm::vec3(0.0f, kLyingHeight, 0.0f);
    // The place was worked out in world space, but the caller sets local values, so position and
    // rotation are both brought into the parent's space.
    position = root->InverseTransformPoint(feet);
    rotation = engine::Quaternion::Inverse(root->rotation()) *
               engine::Quaternion::LookRotation(axis) * flat;
}

void ClinicFigureRig::matchOutfit() {
    const engine::GameObject* shown = nullptr;
    for (const engine::GameObject* o : outfits)
        if (o && o->activeSelf()) {
            shown = o;
            break;
        }
    auto* renderer = shown ? shown->GetComponent<engine::Renderer>() : nullptr;
    // With no outfit showing, the limbs keep the materials they have.
    if (!renderer) return;
    // Comparing the materials too catches a change of colour on the same outfit.
    if (shown == shownOutfit_ && renderer->sharedMaterials() == shownMaterials_) return;
    shownOutfit_ = shown;
    shownMaterials_ = renderer->sharedMaterials();
    for (const Paint& p : paints) {
        // An outfit with fewer materials than an entry asks for leaves that slot as it was.
        if (!p.renderer || p.outfitSlot >= static_cast<int>(shownMaterials_.size())) continue;
        // Works on a copy of the whole list, so the other slots, such as the shoes or the eyes, go
        // back unchanged.
        auto list = p.renderer->materials();
        if (p.slot >= static_cast<int>(list.size()))
            list.resize(static_cast<std::size_t>(p.slot) + 1);
        list[static_cast<std::size_t>(p.slot)] =
            shownMaterials_[static_cast<std::size_t>(p.outfitSlot)];
        p.renderer->setMaterials(std::move(list));
    }
}

}  // namespace scenes
