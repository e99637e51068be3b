#pragma once
// The smaller meshes of the customer model, made in code: hair styles,
// eyeballs, eyelashes, pimples, treatment guides and accessories. Head parts
// are in head-local space (FaceLayout), body parts in model space
// (BodyModelBuilder). Each is built once and shared.
#include <glm/vec3.hpp>

#include "assets/gen/FaceLayout.h"
#include "engine/render/Mesh.h"

namespace assets {

class CustomerPartsBuilder {
  public:
    static constexpr int kHairStyles = 5;
    static constexpr int kAccessories = 3;
    static constexpr float kEyeballRadius = 0.016f;
    // Pimples are modelled one unit wide and shown at this scale.
    static constexpr float kPimpleScale = 0.004f;

    [[nodiscard]] static engine::MeshPtr hair(int style);
    // Both eyeballs, head-local.
    [[nodiscard]] static engine::MeshPtr eyeballs();
    [[nodiscard]] static glm::vec3 eyeballCentre(FaceLayout::Side side);
    // Lash i (FaceLayout::lashRange) with "eye_close", which lays it on the closed lid.
    [[nodiscard]] static engine::MeshPtr eyeLash(int index);
    // Where lash i is attached: the middle of its lid edge, head-local.
    [[nodiscard]] static glm::vec3 lashTarget(int index);
    // A pimple dome (+Y out of the skin) with "push" (pressed flat) and "out" (emptied).
    [[nodiscard]] static engine::MeshPtr pimple();
    [[nodiscard]] static engine::MeshPtr pus();
    // Guides, shown where a treatment should bring the shape.
    [[nodiscard]] static engine::MeshPtr lipsGuide();
    [[nodiscard]] static engine::MeshPtr noseHeightGuide(int variant);  // 0, 1
    [[nodiscard]] static engine::MeshPtr faceLineGuide(FaceLayout::Side side);
    [[nodiscard]] static engine::MeshPtr breastGuide(FaceLayout::Side side, int variant);  // 0, 1
    // 0 earrings, 1 necklace, 2 hair ribbon (head-local).
    [[nodiscard]] static engine::MeshPtr accessory(int index);
};

}  // namespace assets
