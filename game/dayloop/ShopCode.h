#pragma once
// The scene "shop": the 30 reward items as buttons over five pages. An owned
// item is selected as its tool's skin; one not owned is bought for money or
// unlocked by a rewarded advert, as the shop table says, and then selected.
// A preview shows the last pressed item; back leads to "photo".
#include <optional>
#include <set>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Handle.h"
#include "game/dayloop/DayLoopScreen.h"

namespace engine {
class GameObject;
}

namespace game {

class BoxCode;

class ShopCode : public DayLoopScreen {
  public:
    static constexpr int PAGE_MAX = 5;
    static constexpr float PAGE_TIME = 0.25f;
    static constexpr float PAGE_WRAP_TIME = 0.35f;

    ShopCode();

    void Awake() override;
    void Start() override;
    void Update() override;

    void pushedSelectButton(int index);
    void pushedLeft();
    void pushedRight();
    void pushedIntroButton();

    void setStatus();
    void setMarker();
    [[nodiscard]] static int checkItemSelectedIndex(int index);
    void itemClear();
    void itemShow(int index);

    BoxCode* boxCode = nullptr;

    std::vector<engine::SpritePtr> spriteWindowJP;     // [5] page backgrounds, Japanese
    engine::ObjectHandle objectUIItemWindowPos;        // page strip with "window0".."window4"
    std::vector<engine::ObjectHandle> objectUIButton;  // [30] one per item
    engine::ObjectHandle objectRewardItem;             // preview, one child per item

    float timer = 0.0f;
    int page = 0;
    float page_timer = 0.0f;
    int reward_index = -1;  // item waiting for its rewarded advert

  private:
    enum class Offer { Owned, Advert, Money };
    [[nodiscard]] Offer offerOf(int index) const;
    // The price, or nothing when the table's cell cannot be read as a price.
    [[nodiscard]] std::optional<int> priceOf(int index) const;
    void setButton(int index);
    void select(int index);
    void unlockByAdvert(int index);
    void buy(int index);
    void grantReward();
    void turnPage(int to, float time);
    void showJapanesePages();

    mutable std::set<int> reportedPrices_;
};

}  // namespace game
