/*
 * Runs the home screen as a small state machine: a short pause, the day on offer, then either a
 * plain start or, after a rewarded advert, the VIP money followed by the start. Update looks at
 * the pause and the advert first, then at the shared windows, and only then at the state, so a
 * window holds the day back. Buttons act directly or ask for an advert whose outcome Update picks
 * up on a later frame. Starting copies the day's table row into the main controller, where the
 * play and result scenes find it, and leaves through a fading coroutine.
 */
#include "game/dayloop/IntroCode.h"

#include <algorithm>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/AdPacing.h"
#include "game/ads/MaxCode.h"
#include "game/customer/WomanCode.h"
#include "game/data/DataCode.h"
#include "game/dayloop/BoxCode.h"
#include "game/dayloop/DayLoopSupport.h"
#include "game/dayloop/RewardItems.h"
#include "game/main/LangCode.h"
#include "game/main/MainCode.h"
#include "game/main/SavedCounter.h"
#include "game/main/SoundCode.h"
#include "game/main/UtilityCode.h"

namespace game {
namespace {

using engine::SceneManager;
using Support = DayLoopSupport;

const std::string& textFor(const LangCode::Texts& texts, int lang) {
    // The empty text is static because the function returns a reference, which must outlive the
    // call. A language number outside the list is clamped to its nearest end: with 3 texts, 7
    // reads the last one and -1 the first.
    static const std::string empty;
    if (texts.empty()) return empty;
    const auto i =
        static_cast<std::size_t>(std::clamp(lang, 0, static_cast<int>(texts.size()) - 1));
    return texts[i];
}

std::string replaceAll(std::string text, std::string_view marker, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that contains the marker is
    // not replaced again. The marker must not be empty, since an empty one matches at every
    // position and the loop would not end.
    for (std::size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + with.size()))
        text.replace(at, marker.size(), with);
    return text;
}

}  // namespace

// ---- hooks ----------------------------------------------------------------------------------

void IntroCode::Awake() {
    findControllers();
}

void IntroCode::Start() {
    state = 0;
    timer = 1.0f;  // the screen settles before it offers the day
    first_scene.clear();
    starting_ = false;
    Support::setActive(objectUIButtonStart, false);
    Support::setActive(objectUIButtonVipStart, false);
    Support::setActive(objectUIButtonNoThanks, false);
    Support::setActive(objectUICover, false);
    // The buttons are hidden before this check, so a screen without its controllers offers nothing
    // to press while the game goes back to "main".
    if (!found_) return;
    // The saved day is checked before the calls below, which read table rows by
    // data_current_day_index.
    mainCode->checkSavedDayIndex(dataCode->USE_DAYS_MAX);
    if (womanCode) womanCode->setup();
    if (boxCode) {
        boxCode->clear();
        boxCode->showRewarditemDefault(-1);
    }
    mainCode->showMoney(true, mainCode->data_money);
    if (dataCode->HIDE_IDLE == 1) Support::setActive(objectUIButtonIdle, false);
    setStatus();
    maxCode->showBanner();
    mainCode->checkAndReview(mainCode->data_current_day_index);
    // An error window opened here stays in front of the day: handleWindows keeps returning true,
    // so runState never gets to offer it.
    checkNetworkAtArrival();
    Support::playGameMusic(*soundCode);
    mainCode->setDebugText("");
}

// First matching rule only.
void IntroCode::Update() {
    if (!found_) return;
    switch (pauseThenAdvert(timer)) {
        case AdWait::Playing:
            return;
        case AdWait::InterstitialDismissed:
            nextDay();
            return;
        case AdWait::RewardEarned:
            // The advert's end only raises the cover and sets state 2. The money and the start
            // follow from runState on later frames, and the cover stays up unless startPlay
            // refuses the day.
            Support::setActive(objectUICover, true);
            state = 2;
            return;
        case AdWait::None:
            break;
    }
    if (handleWindows()) return;
    runState();
}

bool IntroCode::windowOpen(engine::GameObject* window) const {
    return window && window->activeSelf();
}

// Windows are looked at in a fixed order: settings, system, error. The first open one takes the
// frame, and the result is true even when no button was pressed, because an open window must stop
// the state machine behind it.
bool IntroCode::handleWindows() {
    if (windowOpen(mainCode->objectUISettingsWindow)) {
        if (mainCode->input_close_button) {
            mainCode->clearInputFlags();
            playButtonSound();
            mainCode->showSettingsWindow(false);
        } else if (mainCode->input_info_button) {
            mainCode->clearInputFlags();
            playButtonSound();
            openPrivacyPolicy();
        }
        return true;
    }
    if (windowOpen(mainCode->objectUISystemWindow)) {
        if (mainCode->input_system_button) {
            mainCode->clearInputFlags();
            playButtonSound();
            mainCode->showSystemWindow(false, "");
        }
        return true;
    }
    if (windowOpen(mainCode->objectUIErrorWindow)) {
        if (mainCode->input_error_button) {
            mainCode->clearInputFlags();
            // The error window has no way back to the screen: its button ends the game.
            engine::Application::Quit();
        }
        return true;
    }
    return false;
}

// The usual path is 0 to 1, where the screen waits for a button. An earned reward sets 2 from
// Update, and the path goes 2, 3, 4, or 2, 3 and back to 1 when the day cannot start. Paying and
// starting are separate states, so the payment is not repeated if the start is refused.
void IntroCode::runState() {
    switch (state) {
        case 0:
            offerDay();
            state = 1;
            break;
        case 2:
            grantVipMoney();
            state = 3;
            timer = 0.0f;
            break;
        case 3:
            if (startPlay()) {
                state = 4;
            } else {
                // The cover has to come down here, or the player would be left with a screen whose
                // buttons are hidden under it.
                Support::setActive(objectUICover, false);
                state = 1;
            }
            break;
        default:  // 1: the buttons drive it; 4: the day is starting
            break;
    }
}

void IntroCode::offerDay() {
    const bool vip = dataCode->getDataDays_Vip(mainCode->data_current_day_index) == 1;
    // One of the two start buttons shows, chosen by the table's VIP mark. The way to skip the day
    // is offered on VIP days alone.
    Support::setActive(objectUIButtonStart, !vip);
    Support::setActive(objectUIButtonVipStart, vip);
    if (vip) {
        Support::setActive(objectUIButtonNoThanks, true);
        if (effectSparkleAreaYellow) effectSparkleAreaYellow->Play();
    }
    Support::setActive(objectUIFaceWindow, true);
}

// A VIP day pays before its plays start.
void IntroCode::grantVipMoney() {
    const int vipMoney = dataCode->getDataDays_VipMoney(mainCode->data_current_day_index);
    mainCode->data_money = Support::addMoney(mainCode->data_money, vipMoney);
    // Saved at once, so the money is kept even if the game is closed before the first play loads.
    mainCode->saveData();
}

// ---- screen ---------------------------------------------------------------------------------

void IntroCode::setStatus() {
    // The method is public and can be called from outside Start, so it checks for the controllers
    // itself.
    if (!found_) return;
    Support::setSprite(objectUIPhoto, Support::photoSprite(*mainCode));
    const int row = mainCode->data_current_day_index;
    // The label shows the day number from the table, not the row index. Both start buttons get it
    // here, whichever of them offerDay shows later.
    const std::string dayText = "Day " + std::to_string(dataCode->getDataDays_Day(row));
    Support::setText(objectUIButtonStart ? objectUIButtonStart->FindChild("TMP") : nullptr,
                     dayText);
    if (objectUIButtonVipStart) {
        Support::setText(objectUIButtonVipStart->FindChild("TMP"), dayText);
        Support::setText(objectUIButtonVipStart->FindChild("TMP_MONEY"),
                         UtilityCode::num2Str(dataCode->getDataDays_VipMoney(row)));
    }
    showToggles();
}

// Sound reads as on only at a volume of exactly 1.
void IntroCode::showToggles() {
    const bool soundOn = mainCode->data_volume == 1.0f;
    Support::setActive(objectUIButtonSoundOn, soundOn);
    Support::setActive(objectUIButtonSoundOff, !soundOn);
    const bool vibOn = mainCode->data_vib == 1;
    Support::setActive(objectUIButtonVibOn, vibOn);
    Support::setActive(objectUIButtonVibOff, !vibOn);
}

void IntroCode::checkNetworkAtArrival() {
    // Without the utility controller the check is skipped and the player goes on. Without the
    // language controller the error window still opens, with an empty message.
    if (dataCode->USE_NETWORK_CHECK != 1 || !mainCode->utilityCode) return;
    if (mainCode->utilityCode->checkNetwork()) return;
    const std::string message =
        mainCode->langCode
            ? textFor(mainCode->langCode->LANG_CONNECTION_ERROR_RESTART, mainCode->lang)
            : "";
    mainCode->showErrorWindow(true, message);
}

// The engine opens only http and https addresses, handing the address to the
// system opener as a single argument (no shell); anything else is refused.
void IntroCode::openPrivacyPolicy() {
    engine::Application::OpenURL(dataCode->PP_URL);
}

// ---- buttons --------------------------------------------------------------------------------

void IntroCode::pushedSoundButton(bool flag) {
    if (!found_) return;
    // The flag tells which icon was pressed: true comes from the "on" icon and turns the sound
    // off, false turns it on again. Volumes are written as exactly 0 or 1, which keeps them in
    // step with the exact comparison in showToggles. Muting makes no button sound.
    if (flag) {
        Support::setActive(objectUIButtonSoundOn, false);
        Support::setActive(objectUIButtonSoundOff, true);
        mainCode->data_volume = 0.0f;
    } else {
        Support::setActive(objectUIButtonSoundOff, false);
        Support::setActive(objectUIButtonSoundOn, true);
        mainCode->data_volume = 1.0f;
        playButtonSound();
    }
    mainCode->saveData();
    applyVolume();
}

void IntroCode::pushedVibButton(bool flag) {
    if (!found_) return;
    // As with the sound, true means switching off. Switching on answers with a vibration, so the
    // player feels the new setting.
    if (flag) {
        Support::setActive(objectUIButtonVibOn, false);
        Support::setActive(objectUIButtonVibOff, true);
        mainCode->data_vib = 0;
    } else {
        Support::setActive(objectUIButtonVibOff, false);
        Support::setActive(objectUIButtonVibOn, true);
        mainCode->data_vib = 1;
        playButtonSound();
        if (mainCode->utilityCode) mainCode->utilityCode->playVib(1);
    }
    mainCode->saveData();
}

// Music and effects share the one saved volume, so both are set together.
void IntroCode::applyVolume() {
    soundCode->setBGMVolume(mainCode->data_volume);
    soundCode->setSEVolume(mainCode->data_volume);
}

void IntroCode::pushedSettingsButton() {
    if (!found_) return;
    playButtonSound();
    mainCode->showSettingsWindow(true);
}

void IntroCode::pushedStartButton() {
    if (!found_ || starting_) return;
    playButtonSound();
    // The result can be dropped: a refused day leaves the screen as it was, still waiting in state
    // 1, and playableDay has logged the reason.
    startPlay();
}

// The reward arrives through the frame hook; a closed-early advert leaves the
// day on offer.
void IntroCode::pushedStartVipButton() {
    if (!found_ || starting_) return;
    playButtonSound();
    AdPacing::tryRewarded(*mainCode, *maxCode, "reward_vip");
}

void IntroCode::pushedNoThanksButton() {
    if (!found_) return;
    playButtonSound();
    // When an advert is shown the day must not move yet; Update calls nextDay once the advert is
    // dismissed. When none is shown, the day moves on right here.
    if (!AdPacing::tryStageInterstitial(*mainCode, *maxCode)) nextDay();
}

void IntroCode::pushedIdleButton() {
    if (!found_) return;
    playButtonSound();
    if (idleOpen())
        startIdle();
    else
        mainCode->showSystemWindow(true, idleLockMessage());
}

void IntroCode::pushedShopButton() {
    if (!found_) return;
    playButtonSound();
    startShop();
}

// The clinic opens once the day OPEN_IDLE_DAY has been completed; a setting
// outside the table keeps it locked.
bool IntroCode::idleOpen() const {
    // The list counts from 0 and the setting from 1: a setting of 3 reads element 2, while 0 reads
    // element -1 and gets the fallback, which means locked.
    return Support::entryOr(mainCode->data_day_complete_count, dataCode->OPEN_IDLE_DAY - 1, 0) != 0;
}

std::string IntroCode::idleLockMessage() const {
    if (!mainCode->langCode) return "";
    return replaceAll(textFor(mainCode->langCode->LANG_IDLE_LOCK, mainCode->lang), "<day>",
                      std::to_string(dataCode->OPEN_IDLE_DAY));
}

// ---- leaving --------------------------------------------------------------------------------

bool IntroCode::startPlay() {
    // Fills the main controller from the day's row, then decides whether the day can run.
    // starting_ is set only after that check has passed, so a refused day can be tried again,
    // while a second press during the fade is turned away here.
    if (!found_ || starting_) return false;
    const int row = mainCode->data_current_day_index;
    mainCode->play_list.resize(DataCode::PLAY_MAX);
    mainCode->play_score_list.resize(DataCode::PLAY_MAX);
    int steps = 0;
    for (int s = 0; s < DataCode::PLAY_MAX; ++s) {
        const int kind = dataCode->getDataDays_Game(row, s);
        mainCode->play_list[static_cast<std::size_t>(s)] = kind;
        mainCode->play_score_list[static_cast<std::size_t>(s)] = 0;
        // Unused slots hold -1. A row that begins 4, 7 and is -1 from there on gives 2 steps. The
        // plays have to stand at the front of the row, because playableDay looks at just the first
        // play_list_max entries.
        if (kind != -1) ++steps;
    }
    mainCode->play_list_max = steps;
    mainCode->current_get_reward_item_index =
        RewardItems::checkedDayItem(dataCode->getDataDays_RewardItem(row), "IntroCode");
    mainCode->current_step_index = 0;
    // From here on current_day_index names the day being played. It stays put when the result
    // screen advances data_current_day_index, so money and events still belong to the played row.
    mainCode->current_day_index = row;
    if (!playableDay(row)) return false;
    starting_ = true;
    // Reading element 0 is allowed because playableDay has already required at least one step.
    first_scene = MainCode::getPlaySceneName(mainCode->play_list[0]);
    StartCoroutine("lateFirstPlayScene", lateFirstPlayScene());
    return true;
}

// Every step up to play_list_max must name a play scene, or the day cannot start (the package
// loader refuses such tables; this holds the line for whatever else reaches here).
bool IntroCode::playableDay(int row) {
    // A row without steps fails at once, and the loop stops at the first step that names no scene.
    bool playable = mainCode->play_list_max > 0;
    for (int s = 0; playable && s < mainCode->play_list_max; ++s)
        playable =
            !MainCode::getPlaySceneName(mainCode->play_list[static_cast<std::size_t>(s)]).empty();
    // Logged once in the life of the component, so repeated presses on an unplayable day do not
    // fill the log.
    if (!playable && !reportedUnplayable_)
        engine::Debug::LogError("### day row " + std::to_string(row) + " has no play to start");
    reportedUnplayable_ |= !playable;
    return playable;
}

// The fade is started first and the wait gives it 0.3 seconds to cover the screen before the money
// disappears and the scene changes.
engine::Coroutine IntroCode::lateFirstPlayScene() {
    mainCode->playFade(true);
    co_await engine::WaitForSeconds(kSceneChangeWait);
    mainCode->showMoney(false, -1);
    const int dayNumber = day();
    int* starts = Support::entry(mainCode->data_day_start_count, mainCode->current_day_index);
    // Must be tested before the counter is raised below, because a count of 0 is what marks the
    // first start of this day. A day outside the saved list gives a null pointer: it sends no
    // "level_start" and is not counted, but "game_start" still goes out.
    if (starts && *starts == 0 && mainCode->utilityCode)
        mainCode->utilityCode->sendUACustomEvent_INT_STR("level_start", "level_index", dayNumber,
                                                         "dl_version", mainCode->data_dl_version);
    if (starts) *starts = SavedCounter::next(*starts);
    mainCode->saveData();
    if (mainCode->utilityCode)
        mainCode->utilityCode->sendUACustomEvent_INT_STR("game_start", "stage_no", dayNumber,
                                                         "game_mode", "ope");
    SceneManager::LoadScene(first_scene);
}

void IntroCode::nextDay() {
    // The new day is stored and saved before the scene changes, because "photo" reads it to
    // prepare the next customer and to choose where to go. Skipping a day this way does not raise
    // its completion count.
    mainCode->data_current_day_index =
        Support::nextDayIndex(mainCode->data_current_day_index, dataCode->USE_DAYS_MAX);
    mainCode->saveData();
    SceneManager::LoadScene("photo");
}

void IntroCode::startIdle() {
    StartCoroutine("lateIdleScene", lateScene("idle"));
}

void IntroCode::startShop() {
    StartCoroutine("lateShopScene", lateScene("shop"));
}

// The name is taken by value so that the coroutine owns a copy. A reference to the caller's
// temporary string would be dangling after the wait.
engine::Coroutine IntroCode::lateScene(std::string name) {
    mainCode->playFade(true);
    co_await engine::WaitForSeconds(kSceneChangeWait);
    SceneManager::LoadScene(name);
}

int IntroCode::day() const {
    // Reads the day being started, so it is meaningful only after startPlay has set
    // current_day_index.
    return dataCode->getDataDays_Day(mainCode->current_day_index);
}

}  // namespace game
