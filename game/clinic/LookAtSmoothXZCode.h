#pragma once
// Turns its object smoothly about the vertical axis until it faces a target
// seen from above (the height difference is ignored).
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace game {

class LookAtSmoothXZCode : public engine::Component {
  public:
    void Update() override;

    float time = 5.0f;  // turn rate: the share of the remaining turn per second
    engine::Transform* baseTransform = nullptr;
    engine::Transform* lookTransform = nullptr;
};

}  // namespace game
