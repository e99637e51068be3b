/*
 * Boots a game for one named scene and steps it until that scene is active and has settled. The
 * constructor chooses between opening the scene directly and letting the viewer walk there;
 * reach() then runs the viewer after each frame and, on the way, writes the item box in MainCode
 * at most once. setItemsBefore() is read only inside reach(), so it has to be called first.
 */
#include "tests/game_pictures/SceneVisit.h"

#include "apps/glowfix/SceneViewer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/data/DataCode.h"
#include "game/main/MainCode.h"

namespace pictures_test {

SceneVisit::SceneVisit(std::string scene, const std::string& language, bool fullBox)
    : scene_(std::move(scene)), fullBox_(fullBox) {
    testing_support::GameHarness::Options options;
    options.language = language;
    game_ = std::make_unique<testing_support::GameHarness>(options);
    // Reads scene_, since the parameter was already moved from in the initialiser list.
    standAlone_ = glowfix::SceneViewer::kindOf(scene_) == glowfix::SceneViewer::Kind::StandAlone;
    game_->boot(standAlone_ ? scene_ : "");
}

// A box holding every item, so that the box's every slot is on show.
void SceneVisit::fillBox() {
    auto* main = engine::GameObject::FindComponent<game::MainCode>("MainCode");
    if (!main) return;
    for (int i = 0; i < game::DataCode::BOX_MAX; ++i) {
        main->data_box_items_on[static_cast<std::size_t>(i)] = 1;
        main->data_box_items_index[static_cast<std::size_t>(i)] = i;
    }
}

void SceneVisit::placeItemsBefore() const {
    auto* main = engine::GameObject::FindComponent<game::MainCode>("MainCode");
    const auto* data = engine::GameObject::FindComponent<game::DataCode>("DataCode");
    if (!main || !data) return;
    const int dayItem = data->getDataDays_RewardItem(main->data_current_day_index);
    int item = 0;
    // The item number runs ahead of the slot number once the day's item is skipped. With day item
    // 2 and itemsBefore_ 3, slots 0, 1 and 2 take items 0, 1 and 3, and later slots are cleared.
    // The skip can push item to BOX_MAX in the last slot, which the range test then leaves empty.
    for (int slot = 0; slot < game::DataCode::BOX_MAX; ++slot, ++item) {
        if (item == dayItem) ++item;
        const bool on = slot < itemsBefore_ && item < game::DataCode::BOX_MAX;
        main->data_box_items_on[static_cast<std::size_t>(slot)] = on ? 1 : 0;
        main->data_box_items_index[static_cast<std::size_t>(slot)] = on ? item : 0;
    }
}

bool SceneVisit::reach(int settleFrames) {
    glowfix::SceneViewer viewer(scene_);
    bool filled = false;
    const bool arrived = game_->stepUntil(
        [&] {
            // Once the save is read and before any screen shows the box.
            const std::string now = engine::SceneManager::activeSceneName();
            if (itemsBefore_ >= 0 && !filled && now == "intro") {
                placeItemsBefore();
                filled = true;
            } else if (itemsBefore_ < 0 && fullBox_ && !filled && now == "resource") {
                fillBox();
                filled = true;
            }
            viewer.afterFrame();
            return (standAlone_ || viewer.arrived()) &&
                   engine::SceneManager::activeSceneName() == scene_;
        },
        60 * 60);
    if (!arrived) return false;
    game_->step(settleFrames);
    // The game keeps running while it settles and may move on by itself, so the scene is checked
    // again.
    return engine::SceneManager::activeSceneName() == scene_;
}

}  // namespace pictures_test
