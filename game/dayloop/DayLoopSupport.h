#pragma once
// Small pieces the day-loop scenes (home, result, rewards, photo, shop) share:
// finding the surviving components, bounds-checked saved arrays, the money
// cap, the goal picture as a sprite and the game's music.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"

namespace game {

class MainCode;
class SoundCode;

class DayLoopSupport {
  public:
    // The component on the active object of that name, or nullptr.
    template <typename T>
    [[nodiscard]] static T* find(std::string_view objectName) {
        return engine::GameObject::FindComponent<T>(objectName);
    }

    // Element i of a saved array, nullptr outside it (a corrupt save or table
    // must not reach past the end).
    [[nodiscard]] static int* entry(std::vector<int>& values, int i);
    [[nodiscard]] static int entryOr(const std::vector<int>& values, int i, int fallback);

    // balance + amount, kept within 0..99999999.
    [[nodiscard]] static int addMoney(long long balance, long long amount);
    // The day after `day`, back to 0 at the end of the table.
    [[nodiscard]] static int nextDayIndex(int day, int daysMax);

    // The whole goal picture, pivot at its lower-left corner; null without one.
    [[nodiscard]] static engine::SpritePtr photoSprite(const MainCode& main);
    // Music 1, looping, unless it is already playing.
    static void playGameMusic(SoundCode& sound);

    static void setActive(engine::GameObject* go, bool flag);
    static void setText(engine::GameObject* go, const std::string& text);
    static void setSprite(engine::GameObject* go, engine::SpritePtr sprite);
    // Shortest text that reads back as the same float ("66.66667", "20").
    [[nodiscard]] static std::string floatText(float value);
};

}  // namespace game
