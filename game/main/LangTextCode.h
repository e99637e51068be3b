#pragma once
// Puts one entry of a LangCode table into the Text of its object, in the
// player's language (MainCode.lang), and again whenever that language changes.
// The scene sets TEXT_KEY to the table's field name ("LANG_UI_NO_THANKS").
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

  private:
    void apply();

    LangCode* langCode = nullptr;
    MainCode* mainCode = nullptr;
    int shownLang_ = -1;
};

}  // namespace game
