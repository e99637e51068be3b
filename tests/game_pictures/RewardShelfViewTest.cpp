// The shelf scene ends on a close view of the new item's shelf: on every one
// of the six shelves the new item is wholly on the screen and reads large.
// With GLOWFIX_SHELF_PICTURES set to a folder, each view is also saved there
// as a PNG for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Screen.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/data/DataCode.h"
#include "game/dayloop/BoxCode.h"
#include "game/dayloop/RewardItemInBoxCode.h"
#include "game/dayloop/RewardItems.h"
#include "game/main/MainCode.h"
#include "tests/game_pictures/PictureChecks.h"
#include "tests/game_pictures/SceneVisit.h"

namespace pictures_test {
namespace {

// The new item at least this share of the screen's width across.
constexpr float kLargeShare = 0.25f;
// The camera's 2 s and the item's pop-in, then a little more.
constexpr int kSettleFrames = 200;

class RewardShelfView : public ::testing::TestWithParam<int> {};

void savePicture(int shelf) {
    const char* folder = std::getenv("GLOWFIX_SHELF_PICTURES");
    if (!folder || !*folder) return;
    const engine::FrameBuffer frame = PictureChecks::drawFrame();
    (void)engine::PngWriter::write(std::string(folder) + "/shelf" + std::to_string(shelf) + ".png",
                                   frame.width(), frame.height(), frame.pixels().data());
}

TEST_P(RewardShelfView, TheNewItemIsWhollyOnScreenAndLarge) {
    const int shelf = GetParam();
    SceneVisit visit("reward_item_in_box", "en", false);
    visit.setItemsBefore(shelf * game::BoxCode::SLOTS_PER_SHELF);
    ASSERT_TRUE(visit.reach(kSettleFrames));
    const auto* code =
        engine::GameObject::FindComponent<game::RewardItemInBoxCode>("RewardItemInBoxCode");
    ASSERT_TRUE(code && code->item >= 0);
    ASSERT_EQ(code->dan, shelf) << "the day's item went to another shelf";
    const std::string slot = "Slot" + std::to_string(shelf * game::BoxCode::SLOTS_PER_SHELF);
    const PictureChecks::Faults faults = PictureChecks::offScreen(slot);
    EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults.front());
    engine::GameObject* slotObject = engine::GameObject::Find(slot);
    ASSERT_NE(slotObject, nullptr);
    const engine::GameObject* model =
        slotObject->FindChild(std::string(game::RewardItems::itemName(code->item)));
    ASSERT_TRUE(model && model->activeInHierarchy()) << "the new item is not shown";
    const auto* renderer = model->GetComponent<engine::Renderer>();
    ASSERT_NE(renderer, nullptr);
    engine::Rect rect;
    ASSERT_TRUE(PictureChecks::screenRect(*renderer, rect));
    EXPECT_GE(rect.width, kLargeShare * static_cast<float>(engine::Screen::width))
        << "the new item reads small";
    savePicture(shelf);
}

std::string shelfName(const ::testing::TestParamInfo<int>& shelf) {
    return "shelf" + std::to_string(shelf.param);
}

INSTANTIATE_TEST_SUITE_P(EveryShelf, RewardShelfView, ::testing::Range(0, 6), shelfName);

}  // namespace
}  // namespace pictures_test
