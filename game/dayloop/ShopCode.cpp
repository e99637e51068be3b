/*
 * Runs the shop: each button's look and the effect of a press both come from offerOf, which looks
 * at ownership first and the shop table second. Selecting, buying and unlocking all end the same
 * way, by storing the skin for the item's tool, saving, and redrawing buttons and markers. An
 * advert unlock is split in two: the press stores reward_index, and Update grants that item once
 * the advert has been dismissed with a reward.
 */
#include "game/dayloop/ShopCode.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/AdPacing.h"
#include "game/ads/MaxCode.h"
#include "game/data/CellParser.h"
#include "game/data/DataCode.h"
#include "game/dayloop/BoxCode.h"
#include "game/dayloop/DayLoopSupport.h"
#include "game/dayloop/RewardItems.h"
#include "game/main/MainCode.h"
#include "game/main/SoundCode.h"
#include "game/main/UtilityCode.h"

namespace game {
namespace {

// Columns of a shop row: Index, Info, Money, Reward.
constexpr int kShopMoneyColumn = 2;

// Passes a null button on as a null child, so callers need no test of their own.
engine::GameObject* part(engine::GameObject* button, const char* name) {
    return button ? button->FindChild(name) : nullptr;
}

}  // namespace

// The sizes are fixed here because later code indexes both lists without a bounds check, by item
// 0..29 and by page 0..4.
ShopCode::ShopCode() {
    spriteWindowJP.resize(PAGE_MAX);
    objectUIButton.resize(RewardItems::ITEM_MAX, nullptr);
}

void ShopCode::Awake() {
    findControllers();
}

void ShopCode::Start() {
    timer = 1.0f;
    page = 0;
    page_timer = 0.0f;
    if (!found_) return;
    if (boxCode) {
        boxCode->clear();
        boxCode->showRewarditemDefault(-1);
    }
    mainCode->showMoney(true, mainCode->data_money);
    mainCode->playFade(false);
    // The order matters: setStatus switches each "Selected" mark off, and setMarker then switches
    // on the ones that apply.
    setStatus();
    setMarker();
    itemClear();
    if (mainCode->lang == 1) showJapanesePages();
    DayLoopSupport::playGameMusic(*soundCode);
}

void ShopCode::Update() {
    if (!found_) return;
    // The || stops at the first timer that still holds the scene, so page_timer is not counted
    // during the opening wait. A finished advert is also left waiting until both timers are done.
    if (countDown(timer) || countDown(page_timer)) return;
    if (!maxCode->rewarded_playing && maxCode->rewarded_dismissed) grantReward();
}

// ---- buttons ----------------------------------------------------------------------------------

void ShopCode::pushedSelectButton(int index) {
    if (!found_ || !RewardItems::isItem(index)) return;
    switch (offerOf(index)) {
        case Offer::Owned:
            select(index);
            break;
        case Offer::Advert:
            unlockByAdvert(index);
            break;
        case Offer::Money:
            buy(index);
            break;
    }
    // The preview follows each valid press, even one that bought nothing, so an item can be looked
    // at before it is affordable.
    itemClear();
    itemShow(index);
}

void ShopCode::pushedRight() {
    if (!found_) return;
    playButtonSound();
    // A press during a page turn still clicks but is dropped, so a new clip does not cut into the
    // running one.
    if (page_timer > 0.0f) return;
    // Right from page 4 wraps to page 0 with the clip "anim_item_window4_0" and the longer wrap
    // time.
    if (page == PAGE_MAX - 1)
        turnPage(0, PAGE_WRAP_TIME);
    else
        turnPage(page + 1, PAGE_TIME);
}

void ShopCode::pushedLeft() {
    if (!found_) return;
    playButtonSound();
    if (page_timer > 0.0f) return;
    // Left from page 0 wraps to page 4 with the clip "anim_item_window0_4".
    if (page == 0)
        turnPage(PAGE_MAX - 1, PAGE_WRAP_TIME);
    else
        turnPage(page - 1, PAGE_TIME);
}

void ShopCode::pushedIntroButton() {
    if (!found_) return;
    playButtonSound();
    engine::SceneManager::LoadScene("photo");
}

// ---- item states --------------------------------------------------------------------------------

void ShopCode::setStatus() {
    if (!found_) return;
    for (int i = 0; i < static_cast<int>(objectUIButton.size()); ++i) setButton(i);
}

void ShopCode::setButton(int index) {
    engine::GameObject* button = objectUIButton[static_cast<std::size_t>(index)];
    // Slots without a button are skipped, so a partly filled list is allowed.
    if (!button) return;
    const Offer offer = offerOf(index);
    const bool owned = offer == Offer::Owned;
    const bool forMoney = offer == Offer::Money;
    DayLoopSupport::setActive(part(button, "Blue"), !owned);
    DayLoopSupport::setActive(part(button, "ItemBig"), owned);
    DayLoopSupport::setActive(part(button, "ItemSmall"), !owned);
    DayLoopSupport::setActive(part(button, "IconMoney"), forMoney);
    DayLoopSupport::setActive(part(button, "TextMoney"), forMoney);
    DayLoopSupport::setActive(part(button, "Get"), offer == Offer::Advert);
    DayLoopSupport::setActive(part(button, "Selected"), false);
    if (forMoney) {
        const std::optional<int> price = priceOf(index);
        // An item without a usable price shows "-", and buy refuses it for the same reason.
        DayLoopSupport::setText(part(button, "TextMoney"), price ? std::to_string(*price) : "-");
    }
}

void ShopCode::setMarker() {
    if (!found_) return;
    for (int tool = 0; tool < RewardItems::TOOL_MAX; ++tool) {
        const int skin = DayLoopSupport::entryOr(mainCode->data_item_selected, tool, 0);
        // Tool 3 with skin 2 gives 3 + 10 * 2 = item 23. A tool with no stored entry counts as
        // skin 0.
        const int selected = tool + RewardItems::TOOL_MAX * skin;
        // A stored skin can be out of range or belong to an item not owned; neither gets a mark. A
        // skin of 3 for tool 3 would give 33, which is no item.
        if (!RewardItems::isItem(selected) || !mainCode->checkItemBox(selected)) continue;
        DayLoopSupport::setActive(
            part(objectUIButton[static_cast<std::size_t>(selected)], "Selected"), true);
    }
}

int ShopCode::checkItemSelectedIndex(int index) {
    return RewardItems::tool(index);
}

void ShopCode::itemClear() {
    if (!objectRewardItem) return;
    for (engine::GameObject* child : objectRewardItem->children()) child->SetActive(false);
}

void ShopCode::itemShow(int index) {
    const std::string_view name = RewardItems::itemName(index);
    if (!objectRewardItem || name.empty()) return;
    DayLoopSupport::setActive(objectRewardItem->FindChild(name), true);
}

ShopCode::Offer ShopCode::offerOf(int index) const {
    // Ownership is tested before the table, so an owned item is never offered again, whatever its
    // row says.
    if (mainCode->checkItemBox(index)) return Offer::Owned;
    return dataCode->getDataShopInfo_Reward(index) != 0 ? Offer::Advert : Offer::Money;
}

std::optional<int> ShopCode::priceOf(int index) const {
    const DataCode::Table& table = dataCode->shopInfoTable();
    // The table is one flat list of cells, so the price lies two cells after the start of the
    // item's row.
    const auto flat =
        static_cast<std::size_t>(index * DataCode::SHOP_INFO_TABLE_ROW + kShopMoneyColumn);
    std::optional<int> price;
    // A cell past the end, an empty one and one that is not a number all leave price unset.
    if (flat < table.size() && table[flat]) price = CellParser::toInt(*table[flat]);
    if (price && *price >= 0) return price;
    // Not for sale: an unreadable (or negative) price must never move money.
    if (reportedPrices_.insert(index).second)
        engine::Debug::LogWarning("### ShopCode: item " + std::to_string(index) +
                                  " has no readable price, it cannot be bought");
    return std::nullopt;
}

// ---- actions --------------------------------------------------------------------------------

void ShopCode::select(int index) {
    if (int* skin = DayLoopSupport::entry(mainCode->data_item_selected, RewardItems::tool(index)))
        *skin = RewardItems::skin(index);
    mainCode->saveData();
    // All buttons are redrawn, since the mark on the tool's previous skin has to go off as well.
    setStatus();
    setMarker();
}

void ShopCode::unlockByAdvert(int index) {
    playButtonSound();
    // The item is remembered only when an advert is ready, so a press that led nowhere does not
    // replace reward_index.
    if (!maxCode->checkRewarded()) return;
    reward_index = index;
    AdPacing::tryRewarded(*mainCode, *maxCode, "item_skin_open");
}

// Too little money: nothing at all, not even a sound.
void ShopCode::buy(int index) {
    const std::optional<int> price = priceOf(index);
    // Exactly enough money will do: 500 against a price of 500 leaves 0. This test is what keeps
    // the balance from going below zero.
    if (!price || mainCode->data_money < *price) return;
    playButtonSound();
    mainCode->addItemBox(index);
    if (int* skin = DayLoopSupport::entry(mainCode->data_item_selected, RewardItems::tool(index)))
        *skin = RewardItems::skin(index);
    mainCode->data_money -= *price;
    // Saving after both the skin and the money have changed stores the two together.
    mainCode->saveData();
    mainCode->showMoney(true, mainCode->data_money);
    setStatus();
    setMarker();
}

void ShopCode::grantReward() {
    // Cleared first, because Update would otherwise come back here on each following frame.
    maxCode->rewarded_dismissed = false;
    AdPacing::resetTimer(*mainCode, AdPacer::DayFlow);
    // A reward that no press of this visit asked for grants nothing.
    if (!RewardItems::isItem(reward_index)) return;
    const int index = reward_index;
    // Used up before the grant, so a second advert result cannot hand out the same item again.
    reward_index = -1;
    mainCode->addItemBox(index);
    if (int* skin = DayLoopSupport::entry(mainCode->data_item_selected, RewardItems::tool(index)))
        *skin = RewardItems::skin(index);
    mainCode->saveData();
    setStatus();
    setMarker();
}

void ShopCode::turnPage(int to, float time) {
    // The clip is named after the page being left and the page being entered, so it must be built
    // before page changes: 1 to 2 gives "anim_item_window1_2".
    const std::string clip = "anim_item_window" + std::to_string(page) + "_" + std::to_string(to);
    if (mainCode->utilityCode) mainCode->utilityCode->setAnimation(objectUIItemWindowPos, clip);
    page = to;
    page_timer = time;
}

void ShopCode::showJapanesePages() {
    if (!objectUIItemWindowPos) return;
    for (int i = 0; i < PAGE_MAX; ++i)
        DayLoopSupport::setSprite(objectUIItemWindowPos->FindChild("window" + std::to_string(i)),
                                  spriteWindowJP[static_cast<std::size_t>(i)]);
}

}  // namespace game
