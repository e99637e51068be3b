#pragma once
// The eyebrows play: the player shaves the hair outside each brow's guide
// with a shaver, the left brow first and the right one after the first OK.
// Each brow is an erase canvas scored against its neat target picture; the
// play succeeds only when both brows are perfect, and a perfect brow is
// replaced by its exact target before the scene ends.
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/scene/Handle.h"
#include "game/plays/PlayCode.h"

namespace engine {
class GameObject;
}

namespace game {

class Play2_EyeBrowsCode : public PlayCode {
  public:
    static constexpr int KIND = 2;
    static constexpr int LEFT_SLOT = 1;
    static constexpr int RIGHT_SLOT = 4;
    static constexpr int PERFECT_SCORE = 100;
    static constexpr glm::vec2 REST_OFFSET{0.0f, 0.025f};
    // The shaver reaches towards the skin and back at this many depth units a second.
    static constexpr float PUSH_SPEED = 30.0f;
    // The controller pauses this long while the camera turns to the second brow.
    static constexpr float SWITCH_PAUSE = 1.5f;
    static constexpr float SWITCH_FADE_WAIT = 1.0f;
    static constexpr float SWITCH_UNLOCK_WAIT = 1.5f;
    static constexpr const char* CAMERA_CLIP = "anim_play2_eye_brows_camera_next_angle";

    static constexpr int MODE_LEFT = 0;
    static constexpr int MODE_RIGHT = 1;

    void downOK() override;
    engine::Coroutine startFade(float wait);
    engine::Coroutine processLockFalse(float wait);
    void successReset();

    engine::ObjectHandle objectCamera;
    engine::ObjectHandle objectShaver;
    engine::ObjectHandle objectHandle;
    engine::ObjectHandle objectHit;
    float push = 0.0f;
    int mode = MODE_LEFT;

  protected:
    [[nodiscard]] int playKind() const override { return KIND; }
    [[nodiscard]] engine::GameObject* toolObject() const override { return objectShaver; }
    [[nodiscard]] std::string toolSkinPath(int index) const override;
    [[nodiscard]] glm::vec2 handleRestOffset() const override { return REST_OFFSET; }
    [[nodiscard]] bool judgeSuccess() override;

    void resetPlayFields() override;
    void setupTouch() override;
    void touchHeld() override;
    void touchReleased() override;
    void beforeLeaving() override { successReset(); }

  private:
    [[nodiscard]] bool perfect(int slot) const;
    void switchToRightBrow();
    void lockBrows();
    void placeShaver();
};

}  // namespace game
