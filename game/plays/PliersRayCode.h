#pragma once
// The pliers' probe: where a short ray straight down from the probe last met
// something. The point is kept while the ray meets nothing, so the pliers stay
// where they last touched.
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace game {

class PliersRayCode : public engine::Component {
  public:
    static constexpr float kRayLength = 0.2f;

    void Update() override;

    glm::vec3 pos{0.0f};
};

}  // namespace game
