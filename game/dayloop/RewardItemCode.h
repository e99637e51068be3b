#pragma once
// The scene "reward_item": the day's reward item, claimed for free on the
// day numbered 1, otherwise by watching a rewarded advert, or declined. A
// claim puts it into the item box and opens "reward_item_in_box"; declining
// goes to "photo".
#include "engine/scene/Handle.h"
#include "game/dayloop/DayLoopScreen.h"

namespace engine {
class GameObject;
}

namespace game {

class RewardItemCode : public DayLoopScreen {
  public:
    void Awake() override;
    void Start() override;
    void Update() override;

    void pushedRewardItemButton();
    void pushedRewardItemSimpleButton();
    void pushedNoThanksButton();
    void nextScene();
    void nextSceneNoGet();

    engine::ObjectHandle objectUIItem;
    engine::ObjectHandle objectUIButtonRewardItem;
    engine::ObjectHandle objectUIButtonRewardItemSimple;
    engine::ObjectHandle objectUIButtonNoThanks;

    int state = 0;  // 0 offer the buttons, 1 buttons act
    float timer = 0.0f;
    int item = -1;

  private:
    void showButtons();

    bool left_ = false;
};

}  // namespace game
