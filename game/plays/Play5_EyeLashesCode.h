#pragma once
// The eyelashes play: the player picks the six false lashes off a tray with
// tweezers and carries each to its spot on the eye. Two contact sensors on
// the tweezers report the tray lashes and the target spots; an attached lash
// makes the customer smile for a moment. The play succeeds when all six are on.
#include <array>
#include <glm/vec2.hpp>
#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Handle.h"
#include "game/plays/PlayCode.h"

namespace engine {
class GameObject;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class Play5_EyeLashesCode : public PlayCode {
  public:
    static constexpr int KIND = 5;
    static constexpr int LASHES = 6;
    static constexpr glm::vec2 REST_OFFSET{0.05f, 0.03f};
    static constexpr int MODE_FREE = 0;
    static constexpr int MODE_REACH = 1;
    static constexpr int MODE_ON_TARGET = 2;
    static constexpr float REACH_SPEED = 20.0f;
    static constexpr float GRAB_SPEED = 500.0f;
    static constexpr float GRAB_CLOSED = 100.0f;
    static constexpr const char* GRAB_SHAPE = "Key 1";
    static constexpr int FACE_NONE = 0;
    static constexpr int FACE_RISING = 1;
    static constexpr int FACE_FALLING = 2;
    static constexpr float FACE_PHASE = 1.0f;
    static constexpr int JOY = 2;

    void hitEyeLashes(int index);
    void outEyeLashes();
    void hitOn(int index);
    void outOn();
    void setTutorial(bool flag);

    engine::MaterialPtr materialEyeLashesGreen;
    engine::ObjectHandle objectTweezers;
    std::array<engine::ObjectHandle, LASHES> objectEyeLashes{};
    std::array<engine::ObjectHandle, LASHES> objectGrab{};
    std::array<engine::ObjectHandle, LASHES> objectOn{};
    engine::ObjectHandle objectHandle;
    engine::ObjectHandle objectHit;
    std::array<engine::SkinnedMeshRenderer*, LASHES> smrEyeLashes{};
    engine::SkinnedMeshRenderer* smrTray = nullptr;
    int mode = MODE_FREE;
    float push = 0.0f;
    bool grab = false;
    float grab_param = 0.0f;
    int hit_index = 0;
    int eye_lashes_index = 0;
    int face = FACE_NONE;
    float face_timer = 0.0f;
    bool tuto = false;

  protected:
    [[nodiscard]] int playKind() const override { return KIND; }
    [[nodiscard]] engine::GameObject* toolObject() const override { return objectTweezers; }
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
    void closeTips();
    void smileAfterAttach();
    void attachCarriedLash();
    void reachDown(float d);
    void pickLash();
    void setAllLashContacts(bool enabled);
    void placeTweezers();

    // A reach or an attachment ran this frame: the free-tweezers touch step waits.
    bool tool_busy_ = false;
};

}  // namespace game
