/*
 * Plays the arrival of the new item as a short timed sequence without any input. Start draws the
 * box in its default state for the item, finds the shelf and sends the camera there; Update then
 * reveals the item and finally loads "photo".
 */
#include "game/dayloop/RewardItemInBoxCode.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/MaxCode.h"
#include "game/data/DataCode.h"
#include "game/dayloop/BoxCode.h"
#include "game/dayloop/DayLoopSupport.h"
#include "game/main/MainCode.h"
#include "game/main/SoundCode.h"
#include "game/main/UtilityCode.h"

namespace game {

void RewardItemInBoxCode::Awake() {
    findControllers();
}

void RewardItemInBoxCode::Start() {
    state = 0;
    timer = 2.0f;
    if (!found_) return;
    item = mainCode->current_get_reward_item_index;
    if (boxCode) {
        boxCode->clear();
        boxCode->showRewarditemDefault(item);
        // Without a box dan stays 0, and the camera uses the clip of shelf 0.
        dan = boxCode->checkRewardItemInDan(item);
    }
    moveCameraToShelf();
    engine::Debug::Log("### item:" + std::to_string(item));
    engine::Debug::Log("###  dan:" + std::to_string(dan));
    DayLoopSupport::playGameMusic(*soundCode);
}

void RewardItemInBoxCode::Update() {
    if (!found_) return;
    if (countDown(timer)) return;
    if (state == 0) {
        if (boxCode) boxCode->showRewarditemNew(item);
        soundCode->playSE(SoundCode::SE_NEW_ITEM, false);
        state = 1;
        timer = 3.0f;
    } else if (state == 1) {
        // State 2 has no branch, so the scene load is requested once even if Update runs again
        // before the change.
        state = 2;
        engine::SceneManager::LoadScene("photo");
    }
}

// A shelf without its clip keeps the camera where it is.
void RewardItemInBoxCode::moveCameraToShelf() {
    // The name is a lookup key, spelling included, and must match the clip: shelf 2 gives
    // "anim_reawrd_item_in_box_camera2".
    const std::string clip = "anim_reawrd_item_in_box_camera" + std::to_string(dan);
    auto* player = objectCamera ? objectCamera->GetComponent<engine::Animation>() : nullptr;
    if (!player || !player->state(clip) || !mainCode->utilityCode) return;
    mainCode->utilityCode->setAnimation(objectCamera, clip);
}

}  // namespace game
