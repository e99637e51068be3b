/*
 * Runs the invitation screen: Start works out whether this is the first invitation, marks the day
 * and dresses the screen, then one of two buttons loads the next scene. Every handler depends on
 * the controllers looked up in Awake.
 */
#include "game/clinic/IdleGoCode.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/MaxCode.h"
#include "game/data/DataCode.h"
#include "game/dayloop/DayLoopSupport.h"
#include "game/main/MainCode.h"
#include "game/main/SoundCode.h"

namespace game {

using Support = DayLoopSupport;

void IdleGoCode::Awake() {
    findControllers();
}

void IdleGoCode::Start() {
    if (!found_) return;
    const std::vector<int>& shown = mainCode->data_day_show_idle;
    // Has to be read before today's entry is set below, or the list would always hold a 1 and the
    // first invitation would never be recognised.
    first = std::none_of(shown.begin(), shown.end(), [](int v) { return v != 0; });
    if (int* today = Support::entry(mainCode->data_day_show_idle, mainCode->data_current_day_index))
        *today = 1;
    mainCode->saveData();
    if (mainCode->lang == 1) {
        Support::setSprite(objectRibbon, spriteRibbonJP);
        Support::setSprite(objectRibbon2, spriteRibbon2JP);
    }
    setStatus();
    mainCode->playFade(false);
    // A track 1 that is already running plays on instead of starting over.
    if (soundCode->checkBGM() != 1) soundCode->playBGM(1, true);
}

void IdleGoCode::pushedPlayButton() {
    if (!found_) return;
    playButtonSound();
    nextScene("idle");
}

void IdleGoCode::pushedNoThanksButton() {
    // The first invitation has no way out but in.
    if (!found_ || first) return;
    playButtonSound();
    nextScene("intro");
}

void IdleGoCode::nextScene(const std::string& str) {
    // The flag is never cleared, so a second press before the scene changes cannot load another
    // one.
    if (leaving_) return;
    leaving_ = true;
    engine::SceneManager::LoadScene(str);
}

void IdleGoCode::setStatus() {
    Support::setActive(objectUIButtonNoThanks, !first);
    Support::setActive(objectRibbon, first);
    Support::setActive(objectRibbon2, !first);
}

}  // namespace game
