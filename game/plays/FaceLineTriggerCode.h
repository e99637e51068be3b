#pragma once
// On the drill's tip: tells the face-line play which side it works on, on every
// physics step while touching, so the side is re-asserted after another contact ends.
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace game {

class Play4_FaceLineCode;

class FaceLineTriggerCode : public engine::Component {
  public:
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    Play4_FaceLineCode* faceLineCode = nullptr;
};

}  // namespace game
