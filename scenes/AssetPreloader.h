#pragma once
// Lets a loading scene make the customer's generated assets one piece a frame
// while it waits, and beside them paint the fixed screen art and the play
// icons, so the first scenes that show them load without a stall. (A window
// opens the fonts.)
#include "engine/scene/Component.h"

namespace scenes {

class AssetPreloader : public engine::Component {
  public:
    void Update() override;

  private:
    int nextArt_ = 0;   // -1 once all are made
    int nextIcon_ = 0;  // likewise
};

}  // namespace scenes
