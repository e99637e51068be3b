#pragma once
// The breast play: the filler syringe fills one breast, then the other. The
// first OK press finishes the left side, empties the syringe and moves camera
// and syringe to the right side; the second press scores both amounts against
// the day's band.
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/scene/Handle.h"
#include "game/plays/PlayCode.h"

namespace engine {
class GameObject;
}

namespace game {

class Play6_BreastCode : public PlayCode {
  public:
    static constexpr int KIND = 6;
    static constexpr int PAIN_FACE = 0;
    static constexpr float SWITCH_PAUSE = 1.0f;
    static constexpr float REPAIR_SPAN = 0.025f;
    static constexpr float EMPTY_SPEED = 200.0f;  // amount per second while emptying
    static constexpr const char* CAMERA_CLIP = "anim_play6_breast_camera_move";
    static constexpr const char* SYRINGE_CLIP = "anim_play6_breast_syringe_move";

    struct Band {
        int lower = 0;
        int upper = 0;
        [[nodiscard]] bool contains(float amount) const;
    };
    // The success band of a day-table data value.
    [[nodiscard]] static Band bandFor(int data);

    // The first press switches sides; the second scores.
    void downOK() override;
    engine::Coroutine repairParam(float span);

    engine::ObjectHandle objectSyringe;
    engine::ObjectHandle objectCamera;
    float push = 0.0f;
    float param = 0.0f;
    float old_param = 0.0f;
    int mode = 0;
    int green = 0;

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

  private:
    void switchSides();
    void writeSide();
    static void playClip(engine::GameObject* target, const char* clip);
};

}  // namespace game
