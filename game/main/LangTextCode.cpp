#include "game/main/LangTextCode.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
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

// The main controller settles the language on its own first frame. The key is
// only worked out again when what it is made from has moved.
void LangTextCode::Update() {
    if (!mainCode) return;
    const KeyInputs now = keyInputs();
    const bool keyMoved = !PLAY_KEY.empty() && now != shownInputs_ && key() != shownKey_;
    shownInputs_ = now;
    if (mainCode->lang != shownLang_ || keyMoved) apply();
}

LangTextCode::KeyInputs LangTextCode::keyInputs() const {
    const int step = mainCode ? mainCode->current_step_index : -1;
    const bool inList =
        mainCode && step >= 0 && step < static_cast<int>(mainCode->play_list.size());
    return {step, inList ? mainCode->play_list[static_cast<std::size_t>(step)] : -1,
            engine::SceneManager::activeSceneHandle()};
}

std::string LangTextCode::key() const {
    if (PLAY_KEY.empty() || !mainCode) return TEXT_KEY;
    const int step = mainCode->current_step_index;
    if (step < 0 || step >= static_cast<int>(mainCode->play_list.size())) return TEXT_KEY;
    const int kind = mainCode->play_list[static_cast<std::size_t>(step)];
    const std::string scene = MainCode::getPlaySceneName(kind);
    // Only inside that play's own scene; the home and result screens keep the plain text.
    if (scene.empty() || engine::SceneManager::activeSceneName() != scene) return TEXT_KEY;
    return PLAY_KEY + std::to_string(kind);
}

void LangTextCode::apply() {
    if (!langCode || !mainCode) return;
    shownKey_ = key();
    const LangCode::Texts* table = langCode->texts(shownKey_);
    auto* text = GetComponent<engine::Text>();
    if (!table || !text) {
        engine::Debug::LogError("### no text table " + shownKey_);
        shownLang_ = mainCode->lang;
        return;
    }
    text->text = LangCode::pick(*table, mainCode->lang);
    shownLang_ = mainCode->lang;
}

}  // namespace game
