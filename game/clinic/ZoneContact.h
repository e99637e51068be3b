#pragma once
// The clinic's zones react to the player's doctor only: its collider object is
// named "Myself".
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace game {

class ZoneContact {
  public:
    [[nodiscard]] static bool isMyself(const engine::Collider& other) {
        return other.gameObject().name == "Myself";
    }
};

}  // namespace game
