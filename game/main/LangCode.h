#pragma once
// The texts the game puts on screen, two entries each: index 0 for every
// language but Japanese, index 1 for Japanese. Readers pick table[MainCode.lang].
// Besides the messages, the labels the scenes build (buttons, titles, hints)
// are here too, found by field name through texts() (LangTextCode).
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class LangCode : public engine::Component {
  public:
    using Texts = std::vector<std::string>;  // [2]: default language, Japanese

    LangCode();

    Texts LANG_CONNECTION_ERROR;
    Texts LANG_CONNECTION_ERROR_RESTART;
    Texts LANG_IDLE_LOCK;  // every "<day>" becomes the day that opens the clinic
    Texts LANG_IDLE_LOCK_COMING_SOON;
    Texts LANG_IDLE_ADD_ASSISTANT;
    Texts LANG_IDLE_MOVE_SPEED;
    Texts LANG_IDLE_ASSISTANT_MOVE_SPEED;
    Texts LANG_IDLE_SURGERY_SPEED;
    Texts LANG_IDLE_REWARD;
    Texts LANG_IDLE_BACK_NOME_MESSAGE;
    Texts LANG_SAVE_FAILED;  // the store cannot be written: progress lives only until the app ends

    // Labels of the screens.
    Texts LANG_UI_DRAG_TOOL;
    Texts LANG_UI_HINT_PLAY0;  // the tutorial hint of play kind 0
    Texts LANG_UI_HINT_PLAY1;  // the tutorial hint of play kind 1
    Texts LANG_UI_HINT_PLAY2;  // the tutorial hint of play kind 2
    Texts LANG_UI_HINT_PLAY3;  // the tutorial hint of play kind 3
    Texts LANG_UI_HINT_PLAY4;  // the tutorial hint of play kind 4
    Texts LANG_UI_HINT_PLAY5;  // the tutorial hint of play kind 5
    Texts LANG_UI_HINT_PLAY6;  // the tutorial hint of play kind 6
    Texts LANG_UI_HINT_PLAY7;  // the tutorial hint of play kind 7
    Texts LANG_UI_HINT_PLAY8;  // the tutorial hint of play kind 8
    Texts LANG_UI_HINT_PLAY9;  // the tutorial hint of play kind 9
    Texts LANG_UI_OK;
    Texts LANG_UI_SETTINGS;
    Texts LANG_UI_SOUND_ON;
    Texts LANG_UI_SOUND_OFF;
    Texts LANG_UI_VIB_ON;
    Texts LANG_UI_VIB_OFF;
    Texts LANG_UI_PRIVACY_POLICY;
    Texts LANG_UI_NO_THANKS;
    Texts LANG_UI_CLINIC;
    Texts LANG_UI_SHOP;
    Texts LANG_UI_BACK;
    Texts LANG_UI_AD;
    Texts LANG_UI_TOOL0;  // the tool of play kind 0, on shop tiles
    Texts LANG_UI_TOOL1;
    Texts LANG_UI_TOOL2;
    Texts LANG_UI_TOOL3;
    Texts LANG_UI_TOOL4;
    Texts LANG_UI_TOOL5;
    Texts LANG_UI_TOOL6;
    Texts LANG_UI_TOOL7;
    Texts LANG_UI_TOOL8;
    Texts LANG_UI_TOOL9;
    Texts LANG_UI_RESULT;
    Texts LANG_UI_TRIPLE_WATCH_AD;
    Texts LANG_UI_GET_MONEY;
    Texts LANG_UI_NEW_ITEM;
    Texts LANG_UI_GET_IT_WATCH_AD;
    Texts LANG_UI_GET_IT;

    // The table of that field name, or nullptr.
    [[nodiscard]] const Texts* texts(std::string_view field) const;
    // Every field name texts() knows.
    [[nodiscard]] static std::vector<std::string_view> fieldNames();
    // table[lang], the default language's entry for an unknown lang.
    [[nodiscard]] static const std::string& pick(const Texts& table, int lang);
};

}  // namespace game
