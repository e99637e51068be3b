/*
 * Turns the upcoming customer into the goal picture that the home and result screens show. Start
 * settles which table sheet applies and prepares the scene; Update then starts the pose, waits,
 * copies the render target into the main controller's texture, waits briefly and loads the next
 * scene. The picture has to be taken before leaving, since the next screens read it from the main
 * controller.
 */
#include "game/dayloop/PhotoCode.h"

#include <algorithm>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/customer/WomanCode.h"
#include "game/data/DataCode.h"
#include "game/dayloop/DayLoopSupport.h"
#include "game/main/MainCode.h"
#include "game/main/RemoteConfigCode.h"
#include "game/main/UtilityCode.h"

namespace game {

using Support = DayLoopSupport;

void PhotoCode::Awake() {
    findControllers(Needs::MainAndData);
}

void PhotoCode::Start() {
    state = 0;
    timer = kSmileWait;
    ac_flag = false;
    if (!found_) return;
    mainCode->setDebugText("");
    mainCode->setLoading(-1);
    // Comes first so that the day check and the customer's setup already run with the chosen
    // USE_SHEET.
    chooseSheet();
    mainCode->checkSavedDayIndex(dataCode->USE_DAYS_MAX);
    if (womanCode) womanCode->setup();
    mainCode->setPlayIcons(false, -1);
    mainCode->setOkButton(false);
    mainCode->showMugen(false);
    mainCode->resetFade();
}

// A new sheet takes effect from this visit on; a review build always plays
// the review sheet.
void PhotoCode::chooseSheet() {
    if (RemoteConfigCode* remote = mainCode->remoteConfigCode) {
        remote->updateParam();
        dataCode->USE_SHEET = remote->USE_SHEET;
    }
    // Placed after the remote value so that it wins over it.
    if (dataCode->IS_REVIEW == 1) dataCode->USE_SHEET = "DEBUG";
}

void PhotoCode::Update() {
    if (!found_) return;
    if (!ac_flag) {
        // The pose is started once, on the first frame, and the 0.5 second countdown gives the
        // cross-fade time to finish before the picture is taken.
        ac_flag = true;
        if (mainCode->utilityCode) mainCode->utilityCode->crossFade(objectWoman, "SUCCESS");
    }
    if (countDown(timer)) return;
    if (state == 0) {
        photo();
        state = 1;
        timer = kLeaveWait;
    } else if (state == 1) {
        // State 2 matches no branch, so the next scene is requested once even if further frames
        // run before it appears.
        state = 2;
        engine::SceneManager::LoadScene(nextSceneName());
    }
}

// Exactly one picture lives: the old one goes before the new one is made. A
// target of no size gives an empty picture.
void PhotoCode::photo() {
    if (!found_) return;
    mainCode->texture2DPhoto.reset();
    const int width = renderTexturePhoto ? renderTexturePhoto->width() : 0;
    const int height = renderTexturePhoto ? renderTexturePhoto->height() : 0;
    auto picture = std::make_shared<engine::Texture2D>(width, height);
    picture->name = "texture2DPhoto";
    if (width > 0 && height > 0) {
        // ReadPixels is given no source, so the target must be made active before it.
        engine::RenderTexture::setActive(renderTexturePhoto);
        picture->ReadPixels({0, 0, width, height}, 0, 0);
        picture->Apply();
    } else {
        engine::Debug::LogWarning(
            "### PhotoCode: the photo target has no size, the picture is empty");
    }
    mainCode->texture2DPhoto = std::move(picture);
}

std::string PhotoCode::nextSceneName() const {
    if (dataCode->IDLE_ONLY == 1) return "idle";
    const int day = mainCode->data_current_day_index;
    // The invitation needs both a table mark of 1 and a saved mark of 0. A day outside the saved
    // list counts as not yet shown, so the table decides alone.
    if (Support::entryOr(mainCode->data_day_show_idle, day, 0) != 0 ||
        dataCode->getDataDays_ShowIdle(day) != 1)
        return "intro";
    return "idle_go";
}

}  // namespace game
