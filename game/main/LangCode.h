#pragma once
// The few texts code puts on screen, two entries each: index 0 for every
// language but Japanese, index 1 for Japanese. Readers pick table[MainCode.lang].
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class LangCode : public engine::Component {
  public:
    using Texts = std::vector<std::string>;  // [2]: default language, Japanese

    LangCode();
    // The entry for lang, the default language's for any lang the table lacks.
    [[nodiscard]] static const std::string& pick(const Texts& texts, int lang);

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
};

}  // namespace game
