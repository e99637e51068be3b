#pragma once
// The face-line play: the player slims both sides of the customer's jaw with
// a bone drill. The drill tip's contact sensor reports which jaw area it
// touches; while the finger is down there and the painter's ray meets the
// face, that side narrows, sparks fly and the customer winces. The play
// succeeds when both widths lie in 30..60 at OK.
#include <array>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "game/plays/PlayCode.h"

namespace engine {
class GameObject;
}

namespace game {

class Play4_FaceLineCode : public PlayCode {
  public:
    static constexpr int KIND = 4;
    static constexpr glm::vec2 REST_OFFSET{0.0f, 0.03f};
    static constexpr int HIT_NONE = -1;
    static constexpr int HIT_LEFT = 0;
    static constexpr int HIT_RIGHT = 1;
    static constexpr float START_WIDTH = 100.0f;
    // Each side narrows this much per second of drilling.
    static constexpr float NARROW_SPEED = 20.0f;
    static constexpr float PUSH_SPEED = 10.0f;
    static constexpr float PUSH_MIN = -1.5f;
    static constexpr int BAND_MIN = 30;
    static constexpr int BAND_MAX = 60;

    // The band test every guide and the verdict use (on the truncated width).
    [[nodiscard]] static bool inBand(float width);

    void hitFaceLine(int type) { hit = type; }
    // A contact exit clears the touched side, whichever side left.
    void outFaceLine(int /*type*/) { hit = HIT_NONE; }
    void setTutorial(bool flag);

    engine::ObjectHandle objectDrill;
    engine::ObjectHandle objectEffectWhiteSpark;
    std::vector<engine::ObjectHandle> objectArrow;
    float push = 0.0f;
    int hit = HIT_NONE;
    std::array<float, 2> param{START_WIDTH, START_WIDTH};

  protected:
    [[nodiscard]] int playKind() const override { return KIND; }
    [[nodiscard]] engine::GameObject* toolObject() const override { return objectDrill; }
    [[nodiscard]] std::string toolSkinPath(int index) const override;
    [[nodiscard]] glm::vec2 handleRestOffset() const override { return REST_OFFSET; }
    [[nodiscard]] bool judgeSuccess() override;

    void resetPlayFields() override;
    void setupTouch() override;
    void setupTutorial(bool tutorial_day) override;
    void everyFrameBeforeOk() override;
    void touchHeld() override;
    void touchReleased() override;

  private:
    void drill();
    void narrowTouchedSide();
    void playSparks();
    void stopSparks();
    void placeDrill();
};

}  // namespace game
