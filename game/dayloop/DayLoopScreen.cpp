/*
 * Gives day-loop screens their controllers and a pause that leads into an advert poll.
 * findControllers comes first: the button sound and the poll use the pointers without checking
 * them.
 */
#include "game/dayloop/DayLoopScreen.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/MaxCode.h"
#include "game/data/DataCode.h"
#include "game/main/MainCode.h"
#include "game/main/SoundCode.h"

namespace game {

void DayLoopScreen::findControllers(Needs needs) {
    using engine::GameObject;
    mainCode = GameObject::FindComponent<MainCode>("MainCode");
    dataCode = GameObject::FindComponent<DataCode>("DataCode");
    soundCode = GameObject::FindComponent<SoundCode>("SoundCode");
    maxCode = GameObject::FindComponent<MaxCode>("MaxCode");
    // The sound and advert controllers are looked up in either case, but count only when asked
    // for; a missing required one sends the game to "main".
    found_ = mainCode && dataCode && (needs == Needs::MainAndData || (soundCode && maxCode));
    if (!found_) engine::SceneManager::LoadScene("main");
}

void DayLoopScreen::playButtonSound() {
    soundCode->playSE(0, true);
}

// The call that reaches zero still returns true: 0.02 left and a 0.03 frame give 0, and the next
// call returns false.
bool DayLoopScreen::countDown(float& timer) {
    if (timer <= 0.0f) return false;
    timer = std::max(0.0f, timer - engine::Time::deltaTime);
    return true;
}

AdWait DayLoopScreen::pauseThenAdvert(float& timer) {
    return countDown(timer) ? AdWait::Playing : AdPacing::poll(*mainCode, *maxCode);
}

}  // namespace game
