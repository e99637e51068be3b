#pragma once
// The showcase scene "demoA": a touch slides the tool in, then the slider
// scrubs it. Mode 0: the hook lifts the nose. Mode 1: the swab widens the
// right nostril over the slider's upper half, and after the slider has hit
// the end three separate times and come back to the middle the emitter shows.
#include <string_view>

#include "engine/scene/Handle.h"
#include "game/showcase/DemoCode.h"

namespace game {

class UtilityCode;
class CreateSkinedMeshCollider3;

class DemoACode : public DemoCode {
  public:
    static constexpr std::string_view kScene = "demoA";
    static constexpr std::string_view kHookInClip = "anim_demoA_hook_in";
    static constexpr std::string_view kMenboInClip = "anim_demoA_menbo_in";
    static constexpr std::string_view kSlideState = "SLIDE";
    // Arrivals at the slider's end needed before the emitter may show.
    static constexpr int kArrivalsBeforeEmitter = 3;

    void Start() override;
    void LateUpdate() override;

    UtilityCode* utilityCode = nullptr;
    CreateSkinedMeshCollider3* createSkinedMeshCollider3 = nullptr;
    engine::ObjectHandle objectSkin;
    engine::ObjectHandle objectHookIn;
    engine::ObjectHandle objectHookSlide;
    engine::ObjectHandle objectMenboIn;
    engine::ObjectHandle objectMenboSlide;
    engine::ObjectHandle objectEmitter;

    int state = 0;
    bool param_max_off = true;
    int param_max_count = 0;

    void pushedMode1Button();

  protected:
    [[nodiscard]] std::string_view sceneName() const override { return kScene; }
    [[nodiscard]] std::string_view nextSceneName() const override { return "demoB"; }
    [[nodiscard]] int modeCount() const override { return 2; }

  private:
    [[nodiscard]] engine::GameObject* toolIn() const;
    [[nodiscard]] engine::GameObject* toolSlide() const;
    [[nodiscard]] std::string_view inClip() const;

    void waitForTouch();
    void waitForToolIn();
    void slideHook(float v);
    void slideMenbo(float v);
    void countArrivalsAtEnd(float v);
};

}  // namespace game
