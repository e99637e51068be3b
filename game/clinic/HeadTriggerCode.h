#pragma once
// A bed's head: where the player's doctor stands to treat the customer lying there.
#include "engine/scene/Component.h"

namespace game {

class IdleCode;

class HeadTriggerCode : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    IdleCode* idleCode = nullptr;  // editor-set
    int index = 0;                 // the bed
};

}  // namespace game
