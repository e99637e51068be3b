/*
 * Update launches coins at intervals while the counting state lasts and moves the airborne ones
 * towards the target. Each slot of age_ belongs to the coin of the same index: negative means at
 * rest, otherwise it holds the seconds in flight. Coins already launched finish their flight after
 * counting ends.
 */
#include "game/juice/CoinFly.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/dayloop/ResultCode.h"
#include "game/main/MainCode.h"

namespace game {

namespace {

glm::vec2 centreIn(const engine::RectTransform& layer, engine::GameObject* go) {
    auto* rect = go ? go->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? layer.screenToLocal(rect->screenCenter()) : glm::vec2(0.0f);
}

}  // namespace

void CoinFly::Start() {
    // Zero would mean just launched, so the slots must turn negative before the first Update.
    age_.fill(-1.0f);
    for (engine::GameObject* coin : coins)
        if (coin) coin->SetActive(false);
}

engine::GameObject* CoinFly::target() const {
    MainCode* main = resultCode ? resultCode->mainCode.get() : nullptr;
    engine::GameObject* money = main ? main->objectUIMoney : nullptr;
    if (!money) return nullptr;
    engine::GameObject* coin = money->FindChild("Coin");
    return coin ? coin : money;
}

glm::vec2 CoinFly::along(glm::vec2 start, glm::vec2 end, float k) {
    const float t = std::clamp(k, 0.0f, 1.0f);
    const float ease = t * t * (3.0f - 2.0f * t);
    // The lift is zero at both ends and peaks at 30 units for t = 0.5 (120 * 0.5 * 0.5).
    return start + (end - start) * ease + glm::vec2(0.0f, 120.0f * t * (1.0f - t));
}

void CoinFly::launch() {
    engine::GameObject* coin = coins[static_cast<std::size_t>(next_)];
    age_[static_cast<std::size_t>(next_)] = 0.0f;
    if (coin) coin->SetActive(true);
    // Eight launches take at least 0.56 s, longer than the 0.45 s flight, so a coin has landed
    // before its turn comes again.
    next_ = (next_ + 1) % COINS;
}

void CoinFly::Update() {
    auto* layer = gameObject().GetComponent<engine::RectTransform>();
    if (!layer) return;
    const float dt = engine::Time::deltaTime;
    if (resultCode && resultCode->state == COUNTING_STATE) {
        wait_ -= dt;
        if (wait_ <= 0.0f) {
            launch();
            wait_ = INTERVAL;
        }
    }
    if (std::all_of(age_.begin(), age_.end(), [](float age) { return age < 0.0f; })) return;
    // Both ends are looked up anew each frame, so flying coins follow if either moves.
    const glm::vec2 start = centreIn(*layer, from);
    const glm::vec2 end = centreIn(*layer, target());
    for (std::size_t i = 0; i < coins.size(); ++i) {
        if (age_[i] < 0.0f || !coins[i]) continue;
        age_[i] += dt;
        const float k = age_[i] / FLIGHT_SECONDS;
        if (k >= 1.0f) {
            age_[i] = -1.0f;
            coins[i]->SetActive(false);
            continue;
        }
        if (auto* rect = coins[i]->GetComponent<engine::RectTransform>())
            rect->setAnchoredPosition(along(start, end, k));
    }
}

}  // namespace game
