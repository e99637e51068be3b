/*
 * Shows the contents of the item box by switching slot objects and the item models inside them on
 * and off. What lies in a slot is read from two lists on the main controller at each call, and
 * nothing is cached here. The default view leaves vacant slots as they were, so clear() has to
 * come first when the contents have changed. For an arriving item the default view keeps its slot
 * hidden, and showRewarditemNew with the same index then reveals it.
 */
#include "game/dayloop/BoxCode.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/data/DataCode.h"
#include "game/dayloop/DayLoopSupport.h"
#include "game/dayloop/RewardItems.h"
#include "game/main/MainCode.h"
#include "game/main/UtilityCode.h"

namespace game {

BoxCode::BoxCode() {
    objectRewardItems.resize(DataCode::BOX_MAX, nullptr);
}

// The box may be shown where there is no main controller; then it stays empty.
void BoxCode::Awake() {
    mainCode = DayLoopSupport::find<MainCode>("MainCode");
}

void BoxCode::clear() {
    for (int slot = 0; slot < static_cast<int>(objectRewardItems.size()); ++slot) {
        engine::GameObject* go = slotObject(slot);
        if (!go) continue;
        // Every model is switched off, not just the current one, as the lists may have changed
        // since the slot was drawn.
        for (int item = 0; item < RewardItems::ITEM_MAX; ++item) setIn(go, item, false);
        go->SetActive(false);
    }
}

void BoxCode::showRewarditemDefault(int index) {
    for (int slot = 0; slot < static_cast<int>(objectRewardItems.size()); ++slot) {
        if (!occupied(slot)) continue;
        engine::GameObject* go = slotObject(slot);
        if (!go) continue;
        const int item = itemIn(slot);
        if (item == index) {
            // The newcomer stays hidden until it arrives.
            setIn(go, item, false);
            go->SetActive(false);
            continue;
        }
        go->SetActive(true);
        setIn(go, item, true);
        playOn(go, "anim_reward_item_in_box_default");
    }
}

// The shelf is counted over occupied slots, not slot numbers: with six occupied slots ahead of the
// item, 6 / 5 gives shelf 1, the second. An item that is not in the box gives 0, the same as the
// first shelf.
int BoxCode::checkRewardItemInDan(int index) const {
    int before = 0;
    for (int slot = 0; slot < static_cast<int>(objectRewardItems.size()); ++slot) {
        if (!occupied(slot)) continue;
        if (itemIn(slot) == index) return before / SLOTS_PER_SHELF;
        ++before;
    }
    return 0;
}

int BoxCode::slotOf(int index) const {
    for (int slot = 0; slot < static_cast<int>(objectRewardItems.size()); ++slot)
        if (occupied(slot) && itemIn(slot) == index) return slot;
    return -1;
}

void BoxCode::showRewarditemNew(int index) {
    const int slot = slotOf(index);
    engine::GameObject* go = slot >= 0 ? slotObject(slot) : nullptr;
    if (!go) return;
    go->SetActive(true);
    setIn(go, index, true);
    playOn(go, "anim_reward_item_in_box_new");
    if (engine::GameObject* effect = go->FindChild("prefabEffectNonStar"))
        if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
}

void BoxCode::setIn(engine::GameObject* slot, int index, bool flag) {
    const std::string_view name = RewardItems::itemName(index);
    if (!slot || name.empty()) return;
    DayLoopSupport::setActive(slot->FindChild(name), flag);
}

bool BoxCode::occupied(int slot) const {
    return mainCode && DayLoopSupport::entryOr(mainCode->data_box_items_on, slot, 0) == 1;
}

int BoxCode::itemIn(int slot) const {
    return mainCode ? DayLoopSupport::entryOr(mainCode->data_box_items_index, slot, -1) : -1;
}

// The slot is not range-checked here; callers must pass a number from 0 to below the size of the
// list.
engine::GameObject* BoxCode::slotObject(int slot) const {
    return objectRewardItems[static_cast<std::size_t>(slot)];
}

void BoxCode::playOn(engine::GameObject* slot, const char* clip) {
    if (mainCode && mainCode->utilityCode) mainCode->utilityCode->setAnimation(slot, clip);
}

}  // namespace game
