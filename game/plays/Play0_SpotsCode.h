#pragma once
// The spots play: the player drags a laser over the face and the face painter
// erases the spots canvas where the laser's ray meets the face. A beam shows
// while the finger is down, smoke while the laser's tip touches the skin. The
// play succeeds when the spots score reaches 70.
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "game/plays/PlayCode.h"

namespace engine {
class GameObject;
}

namespace game {

class LaserRayCode;

class Play0_SpotsCode : public PlayCode {
  public:
    static constexpr int KIND = 0;
    static constexpr int SPOTS_SLOT = 0;
    static constexpr int SUCCESS_SCORE = 70;
    static constexpr glm::vec2 REST_OFFSET{-0.03f, 0.06f};
    // The laser's rest position stays inside this box (handle local x, y).
    static constexpr glm::vec2 REST_BOX_MIN{-0.06f, -0.10f};
    static constexpr glm::vec2 REST_BOX_MAX{0.06f, 0.11f};

    void setTutorial(bool flag);

    LaserRayCode* laserRayCode = nullptr;
    engine::ObjectHandle objectHandle;
    engine::ObjectHandle objectBeam;
    engine::ObjectHandle objectEffectSmoke;
    std::vector<engine::ObjectHandle> objectArrow;
    bool tuto = false;
    bool smoke = false;

  protected:
    [[nodiscard]] int playKind() const override { return KIND; }
    [[nodiscard]] engine::GameObject* toolObject() const override { return objectHandle; }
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
    [[nodiscard]] int spotsScore() const;
    void followLaserTip();
    void startSmoke();
    void stopSmoke();
    void keepLaserInBox();
};

}  // namespace game
