#pragma once
// The office counter's zone: stepping in opens the upgrade window.
#include "engine/scene/Component.h"

namespace game {

class IdleCode;

class OfficeTriggerCode : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider& other) override;

    IdleCode* idleCode = nullptr;  // editor-set
};

}  // namespace game
