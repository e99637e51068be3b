#pragma once
// The item box on its shelves: one slot object per box slot, each holding a
// model of every item of which only the slot's own is shown. Used by the home
// screen, the shop and the scene that shows a new item arriving.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class MainCode;

class BoxCode : public engine::Component {
  public:
    static constexpr int SLOTS_PER_SHELF = 5;

    BoxCode();

    void Awake() override;

    void clear();
    void showRewarditemDefault(int index);
    [[nodiscard]] int checkRewardItemInDan(int index) const;
    // The lowest occupied slot holding item `index`; -1 when none does.
    [[nodiscard]] int slotOf(int index) const;
    void showRewarditemNew(int index);
    void setIn(engine::GameObject* slot, int index, bool flag);

    MainCode* mainCode = nullptr;
    // 30 slot objects, each with the 30 item children and "prefabEffectNonStar".
    std::vector<engine::ObjectHandle> objectRewardItems;

  private:
    [[nodiscard]] bool occupied(int slot) const;
    [[nodiscard]] int itemIn(int slot) const;
    [[nodiscard]] engine::GameObject* slotObject(int slot) const;
    void playOn(engine::GameObject* slot, const char* clip);
};

}  // namespace game
