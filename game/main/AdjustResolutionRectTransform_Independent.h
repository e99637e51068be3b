#pragma once
// On a screen rectangle: pulls its top and bottom edges in by the offsets set
// in the scene, keeping content clear of the screen's edges. The iPhone X
// offsets are kept for the scene's sake; this platform applies only the normal one.
#include "engine/scene/Component.h"
#include "game/main/ViewAreaOffset.h"

namespace game {

class AdjustResolutionRectTransform_Independent : public engine::Component {
  public:
    void Start() override;

    ViewAreaOffset NormalOffset;
    ViewAreaOffset iPhoneXPortraitOffset;
    ViewAreaOffset iPhoneXLandscapeOffset;
};

}  // namespace game
