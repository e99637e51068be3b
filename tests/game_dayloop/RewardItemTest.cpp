// The reward item scene and the item arriving in the box.
#include <cmath>
#include <string>

#include "DayLoopFixture.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/Image.h"
#include "game/dayloop/RewardItemInBoxCode.h"

namespace dayloop_test {
namespace {

// Offers an item in the reward scene, claims or declines it, and follows a claimed one into the
// box scene, where it appears in its slot after a delay. The day row and the item are set before
// the scene opens, since the row decides which buttons are offered. Claiming adds the item to the
// saved box, and its place there gives the slot, the shelf and the camera clip. Other cases check
// the box on the home screen, the cabinet's geometry and a day whose item number is out of range.
class RewardItemTest : public DayLoopFixture {
  protected:
    // The reward scene of day row `row` granting `item`.
    void offer(int row, int item) {
        main().current_day_index = row;
        main().current_get_reward_item_index = item;
        open("reward_item");
        seconds(0.6f);
    }
    // Slot numbers run on across the shelves, five to each: slot 6 is found as Box/Shelf1/Slot6.
    static bool slotShows(int slot, const std::string& item) {
        return shown("Box/Shelf" + std::to_string(slot / 5) + "/Slot" + std::to_string(slot) + "/" +
                     item);
    }
};

TEST_F(RewardItemTest, DayOneOffersOnlyTheFreeClaimAndTheItemArrivesOnShelfZero) {
    start();
    offer(0, 10);
    EXPECT_EQ(find("Canvas/Item")->GetComponent<engine::Image>()->sprite,
              main().spriteRewardItem[10]);
    EXPECT_TRUE(pressable(find("Canvas/ButtonRewardItemSimple")));
    EXPECT_FALSE(shown("Canvas/ButtonRewardItem"));
    EXPECT_FALSE(shown("Canvas/ButtonNoThanks"));
    press("Canvas/ButtonRewardItemSimple");
    EXPECT_TRUE(main().checkItemBox(10));
    EXPECT_EQ(lastIntParam("get_skin", "skin_index"), 10);
    ASSERT_TRUE(stepUntilScene("reward_item_in_box", 10));
    // dan is the index of the shelf the item goes to. The first item of an empty box takes slot 0,
    // and 0 / 5 is shelf 0.
    EXPECT_EQ(logCount("###  dan:0"), 1);
    EXPECT_FALSE(slotShows(0, "skin_laser_1")) << "not before it arrives";
    seconds(2.1f);
    EXPECT_TRUE(slotShows(0, "skin_laser_1"));
    EXPECT_TRUE(find("Box/Shelf0/Slot0")
                    ->GetComponent<engine::Animation>()
                    ->IsPlaying("anim_reward_item_in_box_new"));
    EXPECT_EQ(component<engine::AudioSource>("AudioSE3").clip->name, "se_new_item");
    EXPECT_TRUE(component<engine::AudioSource>("AudioSE3").isPlaying());
    // Nothing is pressed here: the box scene moves on by itself.
    EXPECT_TRUE(stepUntilScene("photo", 60 * 4));
}

// The box is a cabinet: every shelf stands on a board spanning all its slots,
// below the items and in front of a back panel that lies behind them.
TEST_F(RewardItemTest, EveryShelfHasABoardUnderItsSlotsAndABackBehindThem) {
    start();
    offer(0, 10);
    press("Canvas/ButtonRewardItemSimple");
    ASSERT_TRUE(stepUntilScene("reward_item_in_box", 10));
    // Six shelves of five slots make the 30 places of the box.
    for (int shelf = 0; shelf < 6; ++shelf) {
        const std::string at = "Box/Shelf" + std::to_string(shelf);
        engine::GameObject* board = find(at + "/ShelfBoard");
        engine::GameObject* back = find(at + "/ShelfBack");
        ASSERT_TRUE(board && back) << at;
        const auto* boardMesh = board->GetComponent<engine::MeshFilter>();
        ASSERT_TRUE(boardMesh && boardMesh->sharedMesh()) << at;
        const engine::Bounds b = boardMesh->sharedMesh()->bounds;
        const glm::vec3 boardAt = board->transform().position();
        const glm::vec3 backAt = back->transform().position();
        for (int place = 0; place < 5; ++place) {
            // Slots of empty places are hidden, so they are found through their shelf.
            const engine::GameObject* slotGo =
                find(at)->FindChild("Slot" + std::to_string(shelf * 5 + place));
            ASSERT_TRUE(slotGo) << at << " slot " << place;
            const glm::vec3 slot = slotGo->transform().position();
            // The extents are half sizes, so a slot nearer to the board's centre than extents.x
            // lies over the board. They come from the mesh, without the object's scale.
            EXPECT_LT(std::abs(slot.x - boardAt.x), b.extents.x) << at << " slot " << place;
            // The board's top must be more than 0.35 below the slot's position, which leaves that
            // much room for the lower part of the item.
            EXPECT_LT(boardAt.y + b.extents.y, slot.y - 0.35f) << "the board lies under the items";
            // A greater z is farther from the viewer.
            EXPECT_GT(backAt.z, slot.z) << "the back lies behind the items";
        }
    }
}

TEST_F(RewardItemTest, ASeventhItemGoesToShelfOneAndTheCameraFollows) {
    start();
    // These fill slots 0 to 5, the last of them already on shelf 1, so the newcomer gets slot 6,
    // and 6 / 5 is shelf 1.
    for (int item : {0, 1, 2, 3, 4, 5}) main().addItemBox(item);
    offer(1, 15);  // Day 2: claimed by a rewarded advert
    EXPECT_FALSE(shown("Canvas/ButtonRewardItemSimple"));
    EXPECT_TRUE(pressable(find("Canvas/ButtonNoThanks")));
    press("Canvas/ButtonRewardItem");
    EXPECT_EQ(lastIntParam("watch_ad", "reward_item"), 1);
    ASSERT_TRUE(stepUntilScene("reward_item_in_box", 60 * 5));
    step(1);
    EXPECT_EQ(component<game::RewardItemInBoxCode>("RewardItemInBoxCode").dan, 1);
    // The box keeps its items in the order they came, so the seventh sits at index 6 whatever its
    // number.
    EXPECT_EQ(main().data_box_items_index[6], 15);
    // The digit at the end is the shelf. The odd spelling is part of the clip's name and has to
    // match it.
    EXPECT_TRUE(find("Main Camera")
                    ->GetComponent<engine::Animation>()
                    ->IsPlaying("anim_reawrd_item_in_box_camera1"));
    // The six older items sit in their slots; the newcomer waits.
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_TRUE(shown("Box/Shelf" + std::to_string(slot / 5) + "/Slot" + std::to_string(slot)));
    EXPECT_FALSE(shown("Box/Shelf1/Slot6"));
    seconds(2.1f);
    EXPECT_TRUE(slotShows(6, "skin_tweezers_1"));
}

TEST_F(RewardItemTest, DecliningWithAnInterstitialDueShowsItThenLeavesWithoutTheItem) {
    start();
    // At zero the interstitial is due. The check at the end, above 50 seconds, shows that showing
    // it started the wait anew.
    main().interstitial_timer = 0.0f;
    offer(1, 15);
    press("Canvas/ButtonNoThanks");
    EXPECT_EQ(lastIntParam("watch_interstitial", "intro"), -1);
    ASSERT_TRUE(stepUntilScene("photo", 60 * 5));
    EXPECT_FALSE(main().checkItemBox(15));
    EXPECT_GT(main().interstitial_timer, 50.0f);
}

TEST_F(RewardItemTest, AnItemAlreadyInTheBoxIsNotAddedTwiceButStillArrives) {
    start();
    main().addItemBox(10);
    // Drops the events of the setup, so that the count of get_skin below covers the claim alone.
    analytics->clear();
    offer(0, 10);
    press("Canvas/ButtonRewardItemSimple");
    EXPECT_EQ(eventCount("get_skin"), 0);
    // The flags of all 30 places are added up: a second copy of the item would make 2.
    int held = 0;
    for (std::size_t i = 0; i < 30; ++i) held += main().data_box_items_on[i];
    EXPECT_EQ(held, 1);
    ASSERT_TRUE(stepUntilScene("reward_item_in_box", 10));
    seconds(2.2f);
    EXPECT_TRUE(slotShows(0, "skin_laser_1"));
}

TEST_F(RewardItemTest, TheHomeScreenShowsEveryItemInTheBox) {
    start();
    // Slots follow the order of adding, not the item numbers. An item is ten times its skin plus
    // its tool, so 17 is tool 7 in skin 1, and 29, the last item, is tool 9 in skin 2.
    for (int item : {3, 17, 29}) main().addItemBox(item);
    open("intro");
    EXPECT_TRUE(slotShows(0, "pliers"));
    EXPECT_TRUE(slotShows(1, "skin_pusher_1"));
    EXPECT_TRUE(slotShows(2, "skin_blush_2"));
    EXPECT_FALSE(shown("Box/Shelf0/Slot3"));
}

TEST_F(RewardItemTest, ADayItemOutsideTheItemsGrantsNothing) {
    // Items run from 0 to 29, so 35 is past the end. It must become -1, the value for no item,
    // before anything uses it as an index.
    startWithCells({{"dataPac_DaysA", 0, "RewardItem", "35"}});
    press("Canvas/FaceWindow/ButtonStart");
    EXPECT_EQ(main().current_get_reward_item_index, -1);
    EXPECT_EQ(logCount("reward item 35 is not an item"), 1);
}

}  // namespace
}  // namespace dayloop_test
