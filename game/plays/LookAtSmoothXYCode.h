#pragma once
// Turns its object smoothly towards a target within the vertical XY plane.
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace game {

class LookAtSmoothXYCode : public engine::Component {
  public:
    void Update() override;

    float time = 5.0f;  // turn rate: the share of the remaining turn per second
    engine::Transform* baseTransform = nullptr;
    engine::Transform* lookTransform = nullptr;
};

}  // namespace game
