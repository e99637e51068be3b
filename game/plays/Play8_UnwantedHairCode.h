#pragma once
// The unwanted-hair play: the player drags a face shaver over the face and
// the face painter erases the hair canvas where the shaver's ray meets the
// face. The shaver always rests on the skin, turned like the painter's angle
// marker. The play succeeds when the hair score reaches 70.
#include <glm/vec2.hpp>
#include <string>

#include "engine/scene/Handle.h"
#include "game/plays/PlayCode.h"

namespace engine {
class GameObject;
}

namespace game {

class Play8_UnwantedHairCode : public PlayCode {
  public:
    static constexpr int KIND = 8;
    static constexpr int HAIR_SLOT = 2;
    static constexpr int SUCCESS_SCORE = 70;
    static constexpr glm::vec2 REST_OFFSET{-0.03f, 0.05f};

    engine::ObjectHandle objectFaceShaver;
    engine::ObjectHandle objectHandle;
    engine::ObjectHandle objectHit;
    engine::ObjectHandle objectHitAngle;
    float push = 0.0f;

  protected:
    [[nodiscard]] int playKind() const override { return KIND; }
    [[nodiscard]] engine::GameObject* toolObject() const override { return objectFaceShaver; }
    [[nodiscard]] std::string toolSkinPath(int index) const override;
    [[nodiscard]] glm::vec2 handleRestOffset() const override { return REST_OFFSET; }
    [[nodiscard]] bool judgeSuccess() override;

    void resetPlayFields() override;
    void setupTouch() override;
    void touchHeld() override;
    void touchReleased() override;

  private:
    void restOnSkin();
};

}  // namespace game
