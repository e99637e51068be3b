#pragma once
// Turns its object, once, the way the scene's "Billboard Camera" faces, so a
// sign reads square to the view.
#include "engine/scene/Component.h"

namespace game {

class BillboardCode : public engine::Component {
  public:
    void Start() override;
};

}  // namespace game
