#pragma once
// The pointer of a headless look at a showcase scene: it waits until the
// scene's picture is taken, touches the screen (again every few frames while
// the tool is on its way, which the scenes ignore) and, once the slider
// works, drags it to the very end and holds it there.
#include <string>

#include "engine/core/InputSource.h"

namespace glowfix {

class ShowcaseDemoInput : public engine::InputSource {
  public:
    // The first touch comes after the scene's settled picture (half a second in).
    static constexpr int kFirstTouchFrame = 35;
    static constexpr int kRetouchFrames = 20;
    static constexpr int kSlideFrames = 12;

    engine::PointerSample sample() override;

  private:
    enum class Phase { Waiting, Touching, WaitingForSlider, Sliding };

    [[nodiscard]] static bool sliderWorks();
    [[nodiscard]] engine::PointerSample slide();

    std::string scene_;
    Phase phase_ = Phase::Waiting;
    int frame_ = 0;
    int nextTouch_ = kFirstTouchFrame;
    int slideFrame_ = 0;
};

}  // namespace glowfix
