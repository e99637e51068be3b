#include "game/main/LangTextCode.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/main/LangCode.h"
#include "game/main/MainCode.h"

namespace game {

void LangTextCode::Awake() {
    langCode = engine::GameObject::FindComponent<LangCode>("LangCode");
    mainCode = engine::GameObject::FindComponent<MainCode>("MainCode");
}

void LangTextCode::Start() {
    apply();
}

// The main controller settles the language on its own first frame.
void LangTextCode::Update() {
    if (mainCode && mainCode->lang != shownLang_) apply();
}

void LangTextCode::apply() {
    if (!langCode || !mainCode) return;
    const LangCode::Texts* table = langCode->texts(TEXT_KEY);
    auto* text = GetComponent<engine::Text>();
    if (!table || !text) {
        engine::Debug::LogError("### no text table " + TEXT_KEY);
        shownLang_ = mainCode->lang;
        return;
    }
    text->text = LangCode::pick(*table, mainCode->lang);
    shownLang_ = mainCode->lang;
}

}  // namespace game
