/*
 * Carries a play from its first frame to the next scene. The late frame hook passes through gates
 * in a fixed order: start pause, advert poll, per-frame hook, then either the finished reaction or
 * the touch step and OK. OK scores the step, moves the step index on and starts a coroutine that
 * covers the screen. That coroutine either loads the next play itself or stages an interstitial,
 * after which the advert gate loads it.
 */
#include "game/plays/PlayCode.h"

#include <algorithm>
#include <cstddef>
#include <glm/geometric.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/AdPacing.h"
#include "game/ads/MaxCode.h"
#include "game/customer/WomanCode.h"
#include "game/data/DataCode.h"
#include "game/facepainters/EraseCode.h"
#include "game/facepainters/FaceTexturePainterCode.h"
#include "game/main/MainCode.h"
#include "game/main/SoundCode.h"
#include "game/plays/RayTouchCode.h"

namespace game {
namespace {

// Must equal the length of RayTouchCode::eraseCode, because canvas() checks slots against it
// before indexing that array.
constexpr int kCanvasSlots = 5;

}  // namespace

// ---- creation -------------------------------------------------------------------------

// A play scene opened without the main scene restarts the game from "main".
void PlayCode::Awake() {
    findControllers();
}

// ---- first frame ----------------------------------------------------------------------

void PlayCode::Start() {
    // The code below uses mainCode and soundCode without null checks, so it relies on this flag.
    if (!found_) return;
    state = STATE_PLAYING;
    timer = START_PAUSE;
    success = false;
    first = false;
    resetPlayFields();
    if (womanCode) womanCode->setup();
    setupTouch();
    showPlayIcons();
    mainCode->setOkButton(false);
    // The hint is hidden before setupTutorial, which may show it again; the other order would hide
    // it on a tutorial day.
    mainCode->showMugen(false);
    if (rayTouchCode && rayTouchCode->faceTexturePainterCode) {
        const glm::vec2 rest = handleRestOffset();
        rayTouchCode->faceTexturePainterCode->setOffset(rest.x, rest.y);
    }
    setupTutorial(stepData() == 0);
    mainCode->playFade(false);
    showToolSkin();
    startMusic();
    mainCode->setDebugText("");
}

void PlayCode::setupTutorial(bool tutorial_day) {
    if (tutorial_day) mainCode->showMugen(true);
}

void PlayCode::showPlayIcons() {
    if (mainCode->current_step_index != 0) {
        mainCode->updatePlayIcons(mainCode->current_step_index);
    } else {
        mainCode->setPlayIcons(true, 0);
    }
}

// The shop's choice for this tool: skin 0, 1 or 2; any other value shows none.
void PlayCode::showToolSkin() {
    engine::GameObject* tool = toolObject();
    if (!tool) return;
    // The skins go off before the range checks, so an early return cannot leave on a skin that was
    // active in the scene.
    for (int i = 0; i < TOOL_SKINS; ++i)
        if (engine::GameObject* skin = tool->FindChild(toolSkinPath(i))) skin->SetActive(false);
    const auto kind = static_cast<std::size_t>(playKind());
    if (kind >= mainCode->data_item_selected.size()) return;
    const int selected = mainCode->data_item_selected[kind];
    if (selected < 0 || selected >= TOOL_SKINS) return;
    if (engine::GameObject* skin = tool->FindChild(toolSkinPath(selected))) skin->SetActive(true);
}

void PlayCode::startMusic() {
    if (soundCode->bgm_index != PLAY_MUSIC) soundCode->playBGM(PLAY_MUSIC, true);
}

// ---- late frame hook ------------------------------------------------------------------

void PlayCode::LateUpdate() {
    if (!found_) return;
    if (!countDownStartPause()) return;
    if (!waitForAdvert()) return;
    // Runs before the state test, so plays get this hook after OK as well, but not during the
    // start pause or while an advert holds the frame.
    everyFrameBeforeOk();
    if (state == STATE_FINISHED) {
        finishedFrame();
        return;
    }
    if (state != STATE_PLAYING) return;
    handleTouch();
    // OK is read after the touch step, so the verdict includes what that step did this frame.
    if (mainCode->input_ok_button) downOK();
}

bool PlayCode::countDownStartPause() {
    return !countDown(timer);
}

// Behind an interstitial the play waits; once it is gone the postponed next
// play follows (the pacing timer restarts in the shared poll).
bool PlayCode::waitForAdvert() {
    switch (AdPacing::poll(*mainCode, *maxCode)) {
        case AdWait::Playing:
            return false;
        case AdWait::InterstitialDismissed:
            // The next play has just been requested, so false stops this one from taking another
            // step in the same frame.
            mainCode->nextPlay();
            return false;
        case AdWait::RewardEarned:
        case AdWait::None:
            return true;
    }
    return true;
}

// Runs on each late frame after OK that passes the advert gate, so the face call is repeated until
// the scene is left.
void PlayCode::finishedFrame() {
    if (!womanCode) return;
    if (success) {
        womanCode->setFaceData(true, 2);
    } else {
        womanCode->setFaceMissData(true);
    }
}

// The OK button hides while the finger is down and is offered again when it
// is lifted, once the player has touched at least once.
void PlayCode::handleTouch() {
    if (rayTouchCode && rayTouchCode->touch_down) {
        // Setting the flag first limits the hook to one call, and it also lets the default
        // okOffered() answer true once the finger lifts.
        if (!first) {
            first = true;
            onFirstTouch();
        }
        if (mainCode->checkOkButton()) mainCode->setOkButton(false);
        touchHeld();
        return;
    }
    if (okOffered() && !mainCode->checkOkButton()) mainCode->setOkButton(true);
    touchReleased();
}

void PlayCode::onFirstTouch() {
    mainCode->showMugen(false);
}

// ---- OK and leaving -------------------------------------------------------------------

void PlayCode::downOK() {
    soundCode->playSE(OK_SOUND, true);
    mainCode->clearInputFlags();
    mainCode->setOkButton(false);
    mainCode->setPlayIconsOnCheck(mainCode->current_step_index);
    scoreStep();
    // The verdict's jingle plays outside the effects' turn, beside the OK sound.
    soundCode->playSE(success ? SoundCode::SE_SUCCESS : SoundCode::SE_FAIL, false);
    // Moves on only after the icons and the score have used the old index. A result for step 2
    // goes into play_score_list[2], then the index becomes 3; advancing earlier would credit it to
    // the next play.
    mainCode->current_step_index += 1;
    if (rayTouchCode) rayTouchCode->active = false;
    StartCoroutine("lateNextScene", lateNextScene(DataCode::LATE_NEXT_SCENE_TIME));
    // From the next late frame on, the finished branch returns before input is handled, so another
    // press cannot score or advance again.
    state = STATE_FINISHED;
}

// A step outside the score list drops only the list write; a pass still sets success. A failure
// leaves success alone and relies on Start having cleared it.
void PlayCode::scoreStep() {
    const bool passed = judgeSuccess();
    const int step = mainCode->current_step_index;
    const bool inList = step >= 0 && step < static_cast<int>(mainCode->play_score_list.size());
    if (passed) {
        success = true;
        if (inList) mainCode->play_score_list[static_cast<std::size_t>(step)] = 1;
        engine::Debug::Log("success play " + std::to_string(playKind()));
    } else if (inList) {
        mainCode->play_score_list[static_cast<std::size_t>(step)] = 0;
    }
}

// The customer's reaction plays, the screen is covered, and then either a due
// interstitial shows (the late frame hook waits it out) or the next play loads.
engine::Coroutine PlayCode::lateNextScene(float wait) {
    co_await engine::WaitForSeconds(wait);
    mainCode->playFade(true);
    co_await engine::WaitForSeconds(FADE_COVER_TIME);
    mainCode->nextCheckForDay1();
    beforeLeaving();
    // Must end here when an interstitial is staged: waitForAdvert calls nextPlay once it is
    // dismissed, and going on would call it twice.
    if (AdPacing::tryStageInterstitial(*mainCode, *maxCode)) co_return;
    mainCode->nextPlay();
}

// ---- helpers --------------------------------------------------------------------------

int PlayCode::stepData() const {
    // Reads the current index, so after downOK it describes the following step, not the one just
    // played.
    return dataCode->getDataDays_Data(mainCode->current_day_index, mainCode->current_step_index);
}

// Null stands for a missing touch component, a slot outside 0..4 or an unset entry, so callers
// need to test only the pointer.
EraseCode* PlayCode::canvas(int slot) const {
    if (!rayTouchCode || slot < 0 || slot >= kCanvasSlots) return nullptr;
    return rayTouchCode->eraseCode[static_cast<std::size_t>(slot)];
}

void PlayCode::openOnlyCanvas(int open) {
    // With open = 3, slots 0, 1, 2 and 4 lock and 3 unlocks. With -1 no slot matches, so all lock,
    // and the lookup below gives null, so nothing is reset.
    for (int slot = 0; slot < kCanvasSlots; ++slot)
        if (EraseCode* c = canvas(slot)) c->process_lock = slot != open;
    if (EraseCode* c = canvas(open)) c->ResetCanvas();
}

void PlayCode::toolAtWork() {
    if (mainCode) mainCode->setLoopVib();
    if (soundCode) soundCode->holdToolSound(playKind());
}

void PlayCode::toolStrikes() {
    if (soundCode) soundCode->playToolSound(playKind());
}

void PlayCode::setPainterActive(bool flag) {
    if (rayTouchCode && rayTouchCode->faceTexturePainterCode)
        rayTouchCode->faceTexturePainterCode->active = flag;
}

float PlayCode::handleToHit(const engine::GameObject* handle, const engine::GameObject* hit) {
    if (!handle || !hit) return 0.0f;
    // Positions 0.05 apart in world space give 5.0.
    return glm::distance(handle->transform().position(), hit->transform().position()) * 100.0f;
}

void PlayCode::setAllActive(const std::vector<engine::ObjectHandle>& objects, bool flag) {
    for (engine::GameObject* go : objects)
        if (go) go->SetActive(flag);
}

}  // namespace game
