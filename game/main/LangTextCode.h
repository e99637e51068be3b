#pragma once
// Puts one entry of a LangCode table into the Text of its object, in the
// player's language (MainCode.lang), and again whenever that language changes.
// The scene sets TEXT_KEY to the table's field name ("LANG_UI_NO_THANKS"). With
// PLAY_KEY set, inside a play scene the field is PLAY_KEY followed by that
// play's kind ("LANG_UI_HINT_PLAY" becomes "LANG_UI_HINT_PLAY5" in the
// eyelashes), and TEXT_KEY everywhere else.
#include <string>

#include "engine/scene/Component.h"

namespace game {

class LangCode;
class MainCode;

class LangTextCode : public engine::Component {
  public:
    void Awake() override;
    void Start() override;
    void Update() override;

    std::string TEXT_KEY;
    std::string PLAY_KEY;

  private:
    // What key() reads: the step, its play kind, the scene standing.
    struct KeyInputs {
        int step = -1, kind = -1, scene = -1;
        bool operator==(const KeyInputs&) const = default;
    };
    void apply();
    [[nodiscard]] std::string key() const;
    [[nodiscard]] KeyInputs keyInputs() const;

    LangCode* langCode = nullptr;
    MainCode* mainCode = nullptr;
    int shownLang_ = -1;
    std::string shownKey_;
    KeyInputs shownInputs_;
};

}  // namespace game
