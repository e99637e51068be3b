#pragma once
// On the pusher's tip: tells the acne play which pimple the tip is on.
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace game {

class Play7_AcneCode;

class AcneTriggerCode : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    Play7_AcneCode* acneCode = nullptr;
};

}  // namespace game
