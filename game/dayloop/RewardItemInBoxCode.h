#pragma once
// The scene "reward_item_in_box": the item box on its shelves with the new
// item arriving. The camera moves to the item's shelf, the item pops in, and
// the scene goes on to "photo".
#include "engine/scene/Handle.h"
#include "game/dayloop/DayLoopScreen.h"

namespace engine {
class GameObject;
}

namespace game {

class BoxCode;

class RewardItemInBoxCode : public DayLoopScreen {
  public:
    void Awake() override;
    void Start() override;
    void Update() override;

    BoxCode* boxCode = nullptr;
    engine::ObjectHandle objectCamera;  // carries the shelf clips

    int state = 0;  // 0 camera on its way, 1 item on show, 2 left
    float timer = 0.0f;
    int item = -1;
    int dan = 0;  // shelf of the item

  private:
    void moveCameraToShelf();
};

}  // namespace game
