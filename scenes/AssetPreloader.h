#pragma once
// Lets a loading scene make the customer's generated assets one piece a frame
// while it waits, so the first scene that shows a customer loads without a stall.
#include "engine/scene/Component.h"

namespace scenes {

class AssetPreloader : public engine::Component {
  public:
    void Update() override;
};

}  // namespace scenes
