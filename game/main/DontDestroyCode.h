#pragma once
// Marks its own object (and the tree it belongs to) to survive scene loads.
#include "engine/scene/Component.h"

namespace game {

class DontDestroyCode : public engine::Component {
  public:
    void Awake() override;
};

}  // namespace game
