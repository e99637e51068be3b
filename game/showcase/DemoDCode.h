#pragma once
// The showcase scene "demoD": the scene plays its own animation; the
// controller only keeps the slider off and offers the mode-0 and scene
// buttons.
#include <string_view>

#include "game/showcase/DemoCode.h"

namespace game {

class DemoDCode : public DemoCode {
  public:
    static constexpr std::string_view kScene = "demoD";

  protected:
    [[nodiscard]] std::string_view sceneName() const override { return kScene; }
    [[nodiscard]] std::string_view nextSceneName() const override { return "demoA"; }
};

}  // namespace game
