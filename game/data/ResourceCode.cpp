/*
 * Runs the loading step that downloads the data tables and then opens the "photo" scene. Awake()
 * finds the four components the rest depends on, Start() sets a first wait, and Update() moves
 * through the states: 0 starts the download, 1 polls for its result, 2 passes on to 10, and 10
 * leaves. A failed download opens the system window, and confirming it leads back to state 0.
 */
#include "game/data/ResourceCode.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/data/ConnectionCode.h"
#include "game/data/DataCode.h"
#include "game/main/LangCode.h"
#include "game/main/MainCode.h"
#include "game/main/SoundCode.h"

namespace game {

void ResourceCode::Awake() {
    mainCode = engine::GameObject::FindComponent<MainCode>("MainCode");
    dataCode = engine::GameObject::FindComponent<DataCode>("DataCode");
    soundCode = engine::GameObject::FindComponent<SoundCode>("SoundCode");
    connectionCode = engine::GameObject::FindComponent<ConnectionCode>("ConnectionCode");
    found_ = mainCode && dataCode && soundCode && connectionCode;
    // Opened on its own: take the normal start-up instead.
    if (!found_) engine::SceneManager::LoadScene("main");
}

void ResourceCode::Start() {
    state = 0;
    timer = kRetryWait;
    if (found_) mainCode->setLoading(1);
}

// The order of the checks matters: a running wait blocks everything, and an open window blocks the
// states.
void ResourceCode::Update() {
    if (!found_) return;
    if (timer != 0.0f) {
        // Clamping makes the timer land on exactly 0, which the test above needs: 0.01 less a
        // frame of 0.016 gives 0, not -0.006. That frame still returns, so the states go on in the
        // next one.
        timer = std::max(timer - engine::Time::deltaTime, 0.0f);
        return;
    }
    if (systemWindowOpen()) {
        if (mainCode->input_system_button) confirmSystemWindow();
        return;
    }
    switch (state) {
        case 0:
            state = 1;
            connectionCode->connectionDataTable();
            break;
        case 1:
            waitForResult();
            break;
        case 2:
            state = 10;
            break;
        case 10:
            leave();
            break;
        default:
            break;
    }
}

bool ResourceCode::systemWindowOpen() const {
    return mainCode->objectUISystemWindow && mainCode->objectUISystemWindow->activeSelf();
}

// The player confirmed the error: the download runs again two seconds later.
void ResourceCode::confirmSystemWindow() {
    mainCode->clearInputFlags();
    soundCode->playSE(0, true);
    mainCode->showSystemWindow(false, "");
    state = 0;
    timer = kRetryWait;
}

// Any other status leaves the state at 1, so the next frame asks again. After an error the state
// also stays at 1, and confirmSystemWindow() sets it back to 0.
void ResourceCode::waitForResult() {
    if (connectionCode->connection_status == ConnectionCode::CONNECTION_ERROR) {
        showConnectionError();
        connectionCode->connectionNull();
    } else if (connectionCode->connection_status == ConnectionCode::CONNECTION_SUCCESS) {
        state = 2;
        connectionCode->connectionNull();
    }
}

void ResourceCode::showConnectionError() {
    LangCode* lang = mainCode->langCode ? mainCode->langCode
                                        : engine::GameObject::FindComponent<LangCode>("LangCode");
    std::string text;
    // A language index outside the list leaves the text empty, but the window is still asked to
    // open, since confirming it is the way to a retry.
    if (lang && mainCode->lang >= 0 &&
        static_cast<std::size_t>(mainCode->lang) < lang->LANG_CONNECTION_ERROR.size())
        text = lang->LANG_CONNECTION_ERROR[static_cast<std::size_t>(mainCode->lang)];
    mainCode->showSystemWindow(true, text);
}

void ResourceCode::leave() {
    // The state stays at 10, so Update() may call this again before the scene changes; the flag
    // keeps the timers and the scene load to one time.
    if (left_) return;
    left_ = true;
    // These values come from the package's settings, so they are copied only after the download
    // has succeeded.
    mainCode->interstitial_timer = static_cast<float>(dataCode->INTERSTITIAL_FIRST);
    mainCode->idle_interstitial_timer = static_cast<float>(dataCode->IDLE_INTERSTITIAL_FIRST);
    engine::SceneManager::LoadScene("photo");
}

}  // namespace game
