/*
 * Gives the day-loop screens stateless helpers that tolerate an index outside its list, a null
 * object or a missing component, so callers can pass on the result of a failed lookup unchecked.
 * The screens use them to read saved lists, change the balance, advance the day and fill their
 * labels and pictures.
 */
#include "game/dayloop/DayLoopSupport.h"

#include <algorithm>
#include <charconv>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataCode.h"
#include "game/main/MainCode.h"
#include "game/main/SoundCode.h"

namespace game {

int* DayLoopSupport::entry(std::vector<int>& values, int i) {
    if (i < 0 || i >= static_cast<int>(values.size())) return nullptr;
    return &values[static_cast<std::size_t>(i)];
}

int DayLoopSupport::entryOr(const std::vector<int>& values, int i, int fallback) {
    if (i < 0 || i >= static_cast<int>(values.size())) return fallback;
    return values[static_cast<std::size_t>(i)];
}

int DayLoopSupport::addMoney(long long balance, long long amount) {
    // The sum is made in 64 bits and narrowed after the clamp, so two large ints cannot wrap:
    // 99999990 + 50 becomes 99999999.
    return static_cast<int>(
        std::clamp(balance + amount, 0LL, static_cast<long long>(DataCode::MONEY_MAX)));
}

int DayLoopSupport::nextDayIndex(int day, int daysMax) {
    // A day outside the table (a damaged save) goes on from row 0; no overflow at INT_MAX.
    if (day < 0 || day >= daysMax - 1) return 0;
    // With 30 rows, day 28 gives 29 and day 29 gives 0.
    return day + 1;
}

engine::SpritePtr DayLoopSupport::photoSprite(const MainCode& main) {
    const engine::Texture2DPtr& photo = main.texture2DPhoto;
    if (!photo) return nullptr;
    auto sprite =
        engine::Sprite::Create(photo, {0, 0, photo->width(), photo->height()}, {0.0f, 0.0f});
    sprite->name = "photo";
    return sprite;
}

void DayLoopSupport::playGameMusic(SoundCode& sound) {
    // Asking for music 1 again would restart it at a scene change, hence the check.
    if (sound.bgm_index != 1) sound.playBGM(1, true);
}

void DayLoopSupport::setActive(engine::GameObject* go, bool flag) {
    if (go) go->SetActive(flag);
}

void DayLoopSupport::setText(engine::GameObject* go, const std::string& text) {
    if (auto* t = go ? go->GetComponent<engine::Text>() : nullptr) t->text = text;
}

void DayLoopSupport::setSprite(engine::GameObject* go, engine::SpritePtr sprite) {
    if (auto* image = go ? go->GetComponent<engine::Image>() : nullptr)
        image->sprite = std::move(sprite);
}

std::string DayLoopSupport::floatText(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the string is built from the range it filled.
    return ec == std::errc{} ? std::string(buffer, end) : std::string("NaN");
}

}  // namespace game
