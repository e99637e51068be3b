#pragma once
// A floor's purchase point: standing there pays in towards opening the next floor.
#include "engine/scene/Component.h"

namespace game {

class IdleCode;

class FloorOpenTriggerCode : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    IdleCode* idleCode = nullptr;  // editor-set
    int index = 0;                 // the floor the point stands on
};

}  // namespace game
