#pragma once
// The lips play: holding the finger drives the filler syringe's plunger in and
// then injects; the lips grow with the injected amount and the lips guide
// turns green while the amount lies in 50..70. Success when the amount at OK
// lies in that range.
#include <glm/vec2.hpp>
#include <string>

#include "engine/scene/Handle.h"
#include "game/plays/PlayCode.h"

namespace engine {
class GameObject;
}

namespace game {

class Play1_LipsCode : public PlayCode {
  public:
    static constexpr int KIND = 1;
    static constexpr int BAND_LOWER = 50;
    static constexpr int BAND_UPPER = 70;
    static constexpr int STRAIN_FACE = 1;

    [[nodiscard]] static bool inBand(float amount);

    engine::ObjectHandle objectSyringe;
    float push = 0.0f;
    float param = 0.0f;

  protected:
    [[nodiscard]] int playKind() const override { return KIND; }
    [[nodiscard]] engine::GameObject* toolObject() const override { return objectSyringe; }
    [[nodiscard]] std::string toolSkinPath(int index) const override;
    [[nodiscard]] glm::vec2 handleRestOffset() const override { return {0.0f, 0.0f}; }
    [[nodiscard]] bool judgeSuccess() override;

    void resetPlayFields() override;
    void setupTouch() override;
    void setupTutorial(bool /*tutorial_day*/) override {}
    void everyFrameBeforeOk() override;
    void onFirstTouch() override {}
    void touchHeld() override;
    void touchReleased() override;
};

}  // namespace game
