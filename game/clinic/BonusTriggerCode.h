#pragma once
// A one-time money spot; its amount comes from the floor's bonus money.
#include "engine/scene/Component.h"

namespace game {

class IdleCode;

class BonusTriggerCode : public engine::Component {
  public:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    IdleCode* idleCode = nullptr;  // editor-set
    int index = 0;                 // the bonus spot
    int floor = 0;
    int type = 0;
    int param = 0;
};

}  // namespace game
