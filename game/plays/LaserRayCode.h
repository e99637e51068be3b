#pragma once
// The laser's probe: whether a short ray backwards from the probe meets the
// face ("make_face") this frame.
#include "engine/scene/Component.h"

namespace game {

class LaserRayCode : public engine::Component {
  public:
    static constexpr float kRayLength = 0.2f;

    void Update() override;

    bool flag = false;
};

}  // namespace game
