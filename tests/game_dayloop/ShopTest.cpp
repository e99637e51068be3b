// The tool shop: buying, advert unlocks, selection, the marker and the pages.
#include <string>

#include "DayLoopFixture.h"
#include "engine/anim/Animation.h"
#include "engine/ui/RectTransform.h"
#include "game/dayloop/ShopCode.h"

namespace dayloop_test {
namespace {

// Opens the shop, turns to an item's page and presses its button, then compares the saved money,
// box and selection with what the button shows. Items are numbered as ten times the skin plus the
// tool, and that number gives both the page and the button's name. The balance is set after
// opening, just before the press that spends it. A press counts only for a button in the window
// while no page is turning, so the helpers turn the strip and wait first.
class ShopTest : public DayLoopFixture {
  protected:
    // The edit changes the package before it is loaded, so its cells must be ones the loader
    // accepts. Both arguments may be left out.
    void openShop(const PackageEdit& edit = {}, const std::function<void()>& settings = {}) {
        start(edit, settings);
        open("shop");
        seconds(1.1f);  // the shop's start delay
    }
    // With cells the package loader would refuse, written in after the load.
    void openShopWithCells(const std::vector<Cell>& cells) {
        startWithCells(cells);
        open("shop");
        seconds(1.1f);
    }
    static game::ShopCode& shop() { return component<game::ShopCode>("ShopCode"); }
    static std::string buttonPath(int item) { return "ButtonItem" + std::to_string(item); }
    // The part is looked up through its button, and null comes back when the button is not found.
    static engine::GameObject* partOf(int item, const char* name) {
        engine::GameObject* button = find(buttonPath(item));
        return button ? button->FindChild(name) : nullptr;
    }
    // A part that does not exist counts as not shown, just like a hidden one.
    static bool part(int item, const char* name) {
        engine::GameObject* go = partOf(item, name);
        return go && go->activeInHierarchy();
    }
    static std::string priceText(int item) {
        engine::GameObject* go = partOf(item, "TextMoney");
        auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
        // The marker text keeps a missing label apart from an empty one and from the "-" of an
        // unreadable price.
        return t ? t->text : "<no text>";
    }
    // Pages turn to the item's page by the right button.
    void showPageOf(int item) {
        // Each page holds two tools in all their skins: item 12 is tool 2, and 2 / 2 is page 1,
        // while item 10 is tool 0 on page 0.
        const int page = (item % 10) / 2;
        while (shop().page != page) {
            press("Canvas/ButtonRight");
            // The longest turn takes 0.35 seconds and presses during it are ignored, so a shorter
            // wait would lose the next one. After page 4 comes page 0, so turning right reaches
            // any page.
            seconds(0.4f);
        }
    }
    void pressItem(int item) {
        showPageOf(item);
        press(buttonPath(item));
    }
    static int skinOf(int tool) {
        return main().data_item_selected[static_cast<std::size_t>(tool)];
    }
};

TEST_F(ShopTest, BuyingAtExactlyTheBalanceLeavesNothingAndSelectsTheSkin) {
    openShop();
    EXPECT_EQ(priceText(10), "600");
    main().data_money = 600;  // item 10: tool 0 in skin 1, 600
    pressItem(10);
    EXPECT_EQ(main().data_money, 0);
    EXPECT_TRUE(main().checkItemBox(10));
    EXPECT_EQ(skinOf(0), 1);
    EXPECT_EQ(eventCount("get_skin"), 1);
    EXPECT_TRUE(part(10, "ItemBig"));
    EXPECT_FALSE(part(10, "TextMoney"));
    EXPECT_TRUE(part(10, "Selected"));
    EXPECT_EQ(text("MainCanvas/SafeArea/Money/TMP"), "0");
    EXPECT_TRUE(shown("RewardItem/skin_laser_1"));  // the preview

    // One short: nothing changes but the preview.
    main().data_money = 99;
    // Item 1 is on the page already in the window, so no turn is needed. The preview changes
    // although nothing is bought.
    pressItem(1);
    EXPECT_EQ(main().data_money, 99);
    EXPECT_FALSE(main().checkItemBox(1));
    EXPECT_TRUE(shown("RewardItem/syringe"));
    EXPECT_FALSE(shown("RewardItem/skin_laser_1"));
}

TEST_F(ShopTest, AdvertItemsShowNoPriceTakeNoMoneyAndUnlockOnTheReward) {
    openShop();
    // The balance is well above zero, so money wrongly taken for an advert item would show.
    main().data_money = 5000;
    showPageOf(12);  // item 12: tool 2 in skin 1, unlocked by an advert
    EXPECT_TRUE(part(12, "Get"));
    EXPECT_FALSE(part(12, "TextMoney"));
    EXPECT_FALSE(part(12, "IconMoney"));
    press(buttonPath(12));
    EXPECT_EQ(lastIntParam("watch_ad", "item_skin_open"), 1);
    ASSERT_TRUE(waitForAdvertToEnd());
    step(2);
    EXPECT_TRUE(main().checkItemBox(12));
    EXPECT_EQ(skinOf(2), 1);
    EXPECT_EQ(main().data_money, 5000);
    EXPECT_TRUE(part(12, "Selected"));
    // A watched rewarded advert also restarts the wait for the next interstitial. The tolerance
    // covers the few steps run since then.
    EXPECT_NEAR(main().interstitial_timer, main().remoteConfigCode->INTERSTITIAL_DISTANCE_TIME,
                0.1f);
}

TEST_F(ShopTest, AdvertItemWithoutAReadyAdvertStaysLocked) {
    // With no advert to show, the press must leave no trace: no item, no event and no counted
    // reward.
    openShop({}, [] { engine::Settings::set("ads.sim.rewarded.fill", "no_fill"); });
    pressItem(12);
    seconds(2.0f);
    EXPECT_FALSE(main().checkItemBox(12));
    EXPECT_EQ(eventCount("watch_ad"), 0);
    EXPECT_EQ(main().data_reward_show_count, 0);
}

TEST_F(ShopTest, SelectingAnOwnedItemMovesTheMarkerOfItsTool) {
    openShop();
    main().addItemBox(10);
    main().addItemBox(0);
    // The items were put in the box behind the shop's back, so the scene is opened again to build
    // its buttons from the new box.
    open("shop");
    seconds(1.1f);
    // Skin 0 is the default selection and item 0 is owned: it is marked.
    EXPECT_TRUE(part(0, "Selected"));
    EXPECT_FALSE(part(10, "Selected"));
    // Items 0 and 10 are the same tool in two skins and share page 0, so they can be pressed
    // without turning.
    press(buttonPath(10));
    EXPECT_EQ(skinOf(0), 1);
    EXPECT_TRUE(part(10, "Selected"));
    EXPECT_FALSE(part(0, "Selected"));
    press(buttonPath(0));
    EXPECT_EQ(skinOf(0), 0);
    EXPECT_TRUE(part(0, "Selected"));
    // Tool 1's skin 0 is selected by default but not owned: never marked.
    EXPECT_FALSE(part(1, "Selected"));
}

TEST_F(ShopTest, PagesWrapWithTheLongerClipAndIgnorePressesWhileTurning) {
    openShop();
    auto* strip = find("Canvas/ItemWindow/ItemWindowPos");
    auto* clips = strip->GetComponent<engine::Animation>();
    press("Canvas/ButtonLeft");  // page 0 -> 4
    EXPECT_EQ(shop().page, 4);
    EXPECT_TRUE(clips->IsPlaying("anim_item_window0_4"));
    // The press itself takes about two steps off the timer, 0.35 - 0.033 = 0.317, and 0.02 allows
    // one step more or less.
    EXPECT_NEAR(shop().page_timer, 0.35f - 2.0f / 60.0f, 0.02f);
    press("Canvas/ButtonRight");  // still turning: sound only
    EXPECT_EQ(shop().page, 4);
    seconds(0.5f);
    press("Canvas/ButtonRight");  // 4 -> 0
    EXPECT_EQ(shop().page, 0);
    EXPECT_TRUE(clips->IsPlaying("anim_item_window4_0"));
    EXPECT_NEAR(shop().page_timer, 0.35f - 2.0f / 60.0f, 0.02f);
    seconds(0.5f);
    press("Canvas/ButtonRight");  // 0 -> 1, the short clip
    EXPECT_EQ(shop().page, 1);
    EXPECT_TRUE(clips->IsPlaying("anim_item_window0_1"));
    // Turning to a neighbour takes 0.25 seconds, against 0.35 for the wrap between the first page
    // and the last.
    EXPECT_NEAR(shop().page_timer, 0.25f - 2.0f / 60.0f, 0.02f);
    seconds(0.5f);
    // The strip settled with page 1 in the window: its buttons take taps.
    EXPECT_TRUE(pressable(find(buttonPath(2))));
    // Item 0 belongs to page 0, which has left the window, so its button must not take the tap.
    EXPECT_FALSE(pressable(find(buttonPath(0))));
}

TEST_F(ShopTest, AnUnreadableOrNegativePriceIsNeverBought) {
    openShopWithCells(
        {{"dataPac_ShopInfoA", 3, "Money", "cheap"}, {"dataPac_ShopInfoA", 2, "Money", "-500"}});
    // A plain comparison with the balance would let -500 through and raise the money from 50 to
    // 550.
    main().data_money = 50;
    pressItem(3);
    pressItem(3);
    pressItem(2);
    EXPECT_FALSE(main().checkItemBox(3));
    EXPECT_FALSE(main().checkItemBox(2));
    EXPECT_EQ(main().data_money, 50);
    EXPECT_EQ(priceText(3), "-");
    // Item 3 was drawn once and pressed twice, yet the complaint is logged a single time.
    EXPECT_EQ(logCount("item 3 has no readable price"), 1);
}

TEST_F(ShopTest, BackLeadsThroughThePhotoToTheHomeScreen) {
    openShop();
    press("Canvas/ButtonBack");
    EXPECT_TRUE(stepUntilScene("photo", 10));
    // The photo scene leads on by itself, here within 120 steps, two seconds.
    EXPECT_TRUE(stepUntilScene("intro", 120));
}

}  // namespace
}  // namespace dayloop_test
