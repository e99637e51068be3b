#pragma once
// A bed's zone: the player's doctor standing on the bed pays in for it or
// collects the fee left on it.
#include "engine/scene/Component.h"

namespace game {

class IdleCode;

class BedTriggerCode : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    IdleCode* idleCode = nullptr;  // editor-set
    int index = 0;                 // the bed
};

}  // namespace game
