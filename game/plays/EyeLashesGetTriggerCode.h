#pragma once
// On the tweezers' tip: tells the eyelash play which loose lash the tip reaches.
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace game {

class Play5_EyeLashesCode;

class EyeLashesGetTriggerCode : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    Play5_EyeLashesCode* eyeLashesCode = nullptr;
};

}  // namespace game
