#pragma once
// The teeth play: the player scrubs a brush over the open mouth and the face
// painter erases the stain canvas where the brush's ray meets the teeth. Foam
// runs while the finger is down; the brush moves towards and away from the
// teeth at a limited speed. The play succeeds when the stain score reaches 70.
#include <glm/vec2.hpp>
#include <string>

#include "engine/scene/Handle.h"
#include "game/plays/PlayCode.h"

namespace engine {
class GameObject;
}

namespace game {

class Play9_TeethCode : public PlayCode {
  public:
    static constexpr int KIND = 9;
    static constexpr int TEETH_SLOT = 3;
    static constexpr int SUCCESS_SCORE = 70;
    static constexpr glm::vec2 REST_OFFSET{-0.01f, 0.01f};
    static constexpr float PUSH_SPEED = 30.0f;

    engine::ObjectHandle objectBlush;
    engine::ObjectHandle objectEffectTeeth;
    engine::ObjectHandle objectHandle;
    engine::ObjectHandle objectHit;
    float push = 0.0f;

  protected:
    [[nodiscard]] int playKind() const override { return KIND; }
    [[nodiscard]] engine::GameObject* toolObject() const override { return objectBlush; }
    [[nodiscard]] std::string toolSkinPath(int index) const override;
    [[nodiscard]] glm::vec2 handleRestOffset() const override { return REST_OFFSET; }
    [[nodiscard]] bool judgeSuccess() override;

    void resetPlayFields() override;
    void setupTouch() override;
    void touchHeld() override;
    void touchReleased() override;

  private:
    void playFoam();
    void stopFoam();
    void placeBrush();
};

}  // namespace game
