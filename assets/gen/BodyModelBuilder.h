#pragma once
// The customer's body made in code: head (face and back), neck, torso with
// breasts, arms and legs, in model space (feet at the origin, facing -Z).
// Sub-mesh 0 is skin, sub-mesh 1 the clothes of one outfit; every outfit
// shares the same surface and blend shapes (the face shapes and the four
// chest shapes), so a shape looks the same whatever she wears.
#include <glm/vec3.hpp>
#include <string_view>

#include "engine/render/Mesh.h"

namespace assets {

class BodyModelBuilder {
  public:
    // Centre of the head (FaceLayout's origin) in model space.
    static constexpr glm::vec3 kHeadCentre{0.0f, 1.52f, 0.0f};
    // Centres of the breasts on the skin (model space), right then left.
    static constexpr glm::vec3 kBreastRight{-0.085f, 1.19f, -0.10f};
    static constexpr glm::vec3 kBreastLeft{0.085f, 1.19f, -0.10f};

    // The outfits by slot of WomanCode.objectWears: 0, 2, 3, 4, 5 street
    // clothes, 1 the treatment gown, 6 the breast play's gown, 7 a spare gown.
    static constexpr int kOutfits = 8;
    // Built once per outfit and shared; outfit outside 0..7 gives outfit 0.
    [[nodiscard]] static engine::MeshPtr bodyMesh(int outfit);
    // How a chest shape ("chest_L_big", ...) moves the torso point p at full weight.
    [[nodiscard]] static glm::vec3 chestDelta(std::string_view shape, glm::vec3 p);
    // The model-space point of the chest surface at (x, y) in front.
    [[nodiscard]] static glm::vec3 chestSurface(float x, float y);
};

}  // namespace assets
