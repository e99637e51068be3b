#pragma once
// The scene "idle_go": the once-a-day invitation into the clinic. Play opens
// "idle"; decline goes home, except on the very first invitation, which
// cannot be declined. The day counts as invited as soon as the scene opens.
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Handle.h"
#include "game/dayloop/DayLoopScreen.h"

namespace engine {
class GameObject;
}

namespace game {

class IdleGoCode : public DayLoopScreen {
  public:
    void Awake() override;
    void Start() override;

    void pushedPlayButton();
    void pushedNoThanksButton();
    void nextScene(const std::string& str);
    void setStatus();

    engine::SpritePtr spriteRibbonJP;
    engine::SpritePtr spriteRibbon2JP;
    engine::ObjectHandle objectUIButtonStart;
    engine::ObjectHandle objectUIButtonNoThanks;
    engine::ObjectHandle objectRibbon;
    engine::ObjectHandle objectRibbon2;
    bool first = false;

  private:
    bool leaving_ = false;
};

}  // namespace game
