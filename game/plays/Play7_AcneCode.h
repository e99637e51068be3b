#pragma once
// The acne play: the player drags a comedone pusher onto a pimple; it snaps
// onto it, and holding the finger presses the pimple until it pops, throws
// out its pus and deflates. The play succeeds when every pimple present this
// day has been popped. Contacts arrive from the pusher tip's sensor.
#include <array>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "game/plays/PlayCode.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class Play7_AcneCode : public PlayCode {
  public:
    static constexpr int KIND = 7;
    static constexpr int ACNE_MAX = 6;
    static constexpr glm::vec2 REST_OFFSET{-0.03f, -0.03f};
    static constexpr float PUSH_REST = 1.5f;        // "Position" height of a free pimple
    static constexpr float PUSH_PRESSED = 0.5f;     // deepest press
    static constexpr float PUSH_SPEED = 10.0f;      // press depth per second
    static constexpr float PRESS_SPEED = 50.0f;     // press progress per second
    static constexpr float DEFLATE_SPEED = 100.0f;  // deflation progress per second
    static constexpr float PUS_IMPULSE = 5.0f;      // times the frame time, towards the viewer
    static constexpr float PARKED_Z = -1.5f;

    enum Mode { MODE_FREE = 0, MODE_ON_ACNE = 1, MODE_POPPED = 2 };
    enum Cut { CUT_NONE = 0, CUT_DEFLATING = 1, CUT_DONE = 2 };

    void LateUpdate() override;
    void downOK() override;

    // From the pusher's contact sensor.
    void hitAcue(int index);
    void outAcue();
    void setTutorial(bool flag);

    engine::ObjectHandle objectPusher;
    std::array<engine::ObjectHandle, ACNE_MAX> objectAcne{};
    std::vector<engine::ObjectHandle> objectArrow;
    std::array<engine::ParticleSystem*, ACNE_MAX> effectUmi{};
    std::array<float, ACNE_MAX> param0{};
    std::array<float, ACNE_MAX> param1{};
    std::array<int, ACNE_MAX> cut{};
    int cut_count = 0;
    int cut_max = 0;
    bool first_cut = false;
    int mode = MODE_FREE;
    int acne = 0;
    float push = 0.0f;
    bool tuto = false;

  protected:
    [[nodiscard]] int playKind() const override { return KIND; }
    [[nodiscard]] engine::GameObject* toolObject() const override { return objectPusher; }
    [[nodiscard]] std::string toolSkinPath(int index) const override;
    [[nodiscard]] glm::vec2 handleRestOffset() const override { return REST_OFFSET; }
    [[nodiscard]] bool judgeSuccess() override;

    void resetPlayFields() override;
    void setupTouch() override;
    void setupTutorial(bool tutorial_day) override;
    void everyFrameBeforeOk() override;
    void onFirstTouch() override;
    void touchHeld() override;
    [[nodiscard]] bool okOffered() const override;
    void touchReleased() override;

  private:
    void countPresentAcnes();
    void pressAcne();
    void popAcne();
    void parkPusher();
    void placePusherOnAcne();
    void deflate();
    [[nodiscard]] engine::GameObject* positionOf(int index) const;

    int frame_mode_ = MODE_FREE;  // the mode this frame's play step started in
    bool stepped_ = false;        // the play step ran this frame
};

}  // namespace game
