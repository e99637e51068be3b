#pragma once
// Draws a treatment gauge's progress: the bar "Fill" under the gauge grows
// from the left with the "_FillAmount" float of the gauge's own material,
// which the clinic sets as a treatment goes on.
#include "engine/scene/Component.h"

namespace scenes::clinic {

class OpeGaugeView : public engine::Component {
  public:
    static constexpr float WIDTH = 0.9f;

    void LateUpdate() override;
};

}  // namespace scenes::clinic
