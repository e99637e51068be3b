/*
 * Offers the day's reward item and turns the player's answer into a scene change. Start hides the
 * buttons, Update shows them after a short wait, and a press then either leaves at once or asks
 * for an advert. In the advert case the exit is taken later by Update, once pauseThenAdvert
 * reports how the advert ended. Both exits share left_, so the first one taken wins and a late
 * press or advert result changes nothing.
 */
#include "game/dayloop/RewardItemCode.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/AdPacing.h"
#include "game/ads/MaxCode.h"
#include "game/data/DataCode.h"
#include "game/dayloop/DayLoopSupport.h"
#include "game/dayloop/RewardItems.h"
#include "game/main/MainCode.h"
#include "game/main/SoundCode.h"

namespace game {

using engine::SceneManager;

void RewardItemCode::Awake() {
    findControllers();
}

void RewardItemCode::Start() {
    state = 0;
    timer = 0.5f;
    DayLoopSupport::setActive(objectUIButtonRewardItem, false);
    DayLoopSupport::setActive(objectUIButtonRewardItemSimple, false);
    DayLoopSupport::setActive(objectUIButtonNoThanks, false);
    if (!found_) return;
    item = mainCode->current_get_reward_item_index;
    // The sprite list has its own length, so a valid item beyond its end leaves the picture as it
    // is instead of reading past the list.
    if (RewardItems::isItem(item) && item < static_cast<int>(mainCode->spriteRewardItem.size()))
        DayLoopSupport::setSprite(objectUIItem,
                                  mainCode->spriteRewardItem[static_cast<std::size_t>(item)]);
    maxCode->showBanner();
    DayLoopSupport::playGameMusic(*soundCode);
}

void RewardItemCode::Update() {
    if (!found_) return;
    switch (pauseThenAdvert(timer)) {
        case AdWait::Playing:
            return;
        case AdWait::InterstitialDismissed:
            nextSceneNoGet();
            return;
        case AdWait::RewardEarned:
            nextScene();
            return;
        case AdWait::None:
            break;
    }
    // Reached only when no pause or advert result claimed the frame. State 1 has no branch here,
    // so the buttons are set up once.
    if (state == 0) {
        showButtons();
        state = 1;
        timer = 2.0f;
    }
}

// Day 1 teaches the reward: a free claim and no way to decline.
void RewardItemCode::showButtons() {
    // The test is on the day number from the table, not on the index of the day.
    const bool firstDay = dataCode->getDataDays_Day(mainCode->current_day_index) == 1;
    DayLoopSupport::setActive(objectUIButtonRewardItemSimple, firstDay);
    DayLoopSupport::setActive(objectUIButtonRewardItem, !firstDay);
    DayLoopSupport::setActive(objectUIButtonNoThanks, !firstDay);
}

void RewardItemCode::pushedRewardItemButton() {
    if (!found_) return;
    playButtonSound();
    // The press itself grants nothing. The claim is made in Update when the advert reports its
    // reward.
    AdPacing::tryRewarded(*mainCode, *maxCode, "reward_item");
}

void RewardItemCode::pushedRewardItemSimpleButton() {
    if (!found_) return;
    playButtonSound();
    nextScene();
}

void RewardItemCode::pushedNoThanksButton() {
    if (!found_) return;
    playButtonSound();
    // When no interstitial starts, the scene is left right here; otherwise Update leaves it once
    // the advert is dismissed.
    if (!AdPacing::tryRewardItemInterstitial(*mainCode, *maxCode)) nextSceneNoGet();
}

// The claim is saved before the box scene opens, so it survives a stop mid-way.
void RewardItemCode::nextScene() {
    if (left_) return;
    left_ = true;
    const int claimed = mainCode->current_get_reward_item_index;
    // A day without an item carries -1, which must not reach the item box, so the box scene is
    // skipped.
    if (!RewardItems::isItem(claimed)) {
        SceneManager::LoadScene("photo");
        return;
    }
    mainCode->addItemBox(claimed);
    SceneManager::LoadScene("reward_item_in_box");
}

void RewardItemCode::nextSceneNoGet() {
    if (left_) return;
    left_ = true;
    SceneManager::LoadScene("photo");
}

}  // namespace game
