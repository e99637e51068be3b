#pragma once
// The showcase scene "demoC": a touch slides the lip syringe in, then the
// slider's upper half fills the lips (the face puckers and frowns with it);
// below the middle the face keeps the weights of the middle crossing.
#include <string_view>

#include "engine/scene/Handle.h"
#include "game/showcase/DemoCode.h"

namespace game {

class UtilityCode;

class DemoCCode : public DemoCode {
  public:
    static constexpr std::string_view kScene = "demoC";
    static constexpr std::string_view kSyringeInClip = "anim_demoC_syringe_in";
    static constexpr std::string_view kSlideState = "SLIDE";

    void Start() override;
    void LateUpdate() override;

    UtilityCode* utilityCode = nullptr;
    engine::ObjectHandle objectSkin;
    engine::ObjectHandle objectSyringeIn;
    engine::ObjectHandle objectSyringeSlide;
    engine::ObjectHandle objectEmitter;

    int state = 0;

  protected:
    [[nodiscard]] std::string_view sceneName() const override { return kScene; }
    [[nodiscard]] std::string_view nextSceneName() const override { return "demoD"; }

  private:
    void waitForTouch();
    void waitForToolIn();
    void slideSyringe(float v);
};

}  // namespace game
