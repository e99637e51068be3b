/*
 * Runs the game's central controller: it keeps the state of the current day and its plays, the
 * player's saved data, and the windows, icons and fades shown on screen. Start clears the state,
 * then loads, adjusts and saves the player's data, in that order. After that Update counts two
 * timers down, and nextPlay loads the scene of the step that current_step_index stands on, or the
 * result scene after the last one. Changes to the player's data reach the store through saveData,
 * which commits them as one unit. Screen methods skip objects that are not set, and delayed
 * effects run as coroutines.
 */
#include "game/main/MainCode.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/DataCode.h"
#include "game/main/LangCode.h"
#include "game/main/RemoteConfigCode.h"
#include "game/main/SaveData.h"
#include "game/main/SavedCounter.h"
#include "game/main/SoundCode.h"
#include "game/main/UtilityCode.h"

namespace game {
namespace {

using engine::GameObject;
using engine::SceneManager;

// setPlayIcons and updatePlayIcons look for children "Set0" to "Set7" under the icon object, so
// this has to match the number of sets built there.
constexpr int kPlaySets = 8;
constexpr int kEyeLashes = 6;
constexpr int kAcneSpots = 6;
constexpr float kPlayIconInterval = 0.15f;
constexpr float kWindowCloseTime = 0.5f;

// The position is the play kind: kind 5 is "play5_eye_lashes". LangTextCode compares these names
// with the active scene's name, so renaming a scene means changing its entry here too.
constexpr std::array<std::string_view, 10> kPlayScenes = {
    "play0_spots",      "play1_lips",   "play2_eye_brows", "play3_nose_height",   "play4_face_line",
    "play5_eye_lashes", "play6_breast", "play7_acne",      "play8_unwanted_hair", "play9_teeth"};

std::string setName(int i) {
    return "Set" + std::to_string(i);
}

// This helper and the ones below pass a null on or ignore it, so calls can be nested without
// checks: if the parent is missing, child() gives null and setActive() does nothing.
GameObject* child(GameObject* parent, std::string_view path) {
    return parent ? parent->FindChild(path) : nullptr;
}

void setActive(GameObject* go, bool flag) {
    if (go) go->SetActive(flag);
}

template <typename T>
T* componentOf(GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}

void setText(GameObject* go, const std::string& text) {
    if (auto* t = componentOf<engine::Text>(go)) t->text = text;
}

// int.Parse as the review-day list expects it: optional surrounding blanks and
// sign, nothing else.
bool parseInt(std::string_view piece, int& out) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!piece.empty() && blank(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && blank(piece.back())) piece.remove_suffix(1);
    // from_chars accepts a minus sign but not a plus, so the plus is taken off by hand.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    if (piece.empty()) return false;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), out);
    // Both tests are needed: "3x" parses as 3 without an error but stops before the end, and a
    // number too large for an int reaches the end but sets an error.
    return ec == std::errc{} && end == piece.data() + piece.size();
}

}  // namespace

// Gives the lists their sizes at once, so they can be indexed before Start has run. Start repeats
// the clearing and the allocation, but not the sizing of the sprite lists.
MainCode::MainCode() {
    clearGameState();
    clearParams();
    SaveData::allocate(*this);
    spritePlayIconOn.resize(DataCode::PLAY_TYPE_MAX);
    spritePlayIconOff.resize(DataCode::PLAY_TYPE_MAX);
    spriteRewardItem.resize(DataCode::BOX_MAX);
}

// ---- hooks ------------------------------------------------------------------------

void MainCode::Awake() {
    engine::Time::timeScale = 1.0f;
    engine::Application::targetFrameRate = 60;
    engine::QualitySettings::vSyncCount = 0;
    engine::Input::multiTouchEnabled = false;
    // A scene change that cannot happen must not leave the player under the cover.
    missingSceneListener_ =
        SceneManager::addMissingSceneListener([this](std::string_view) { playFade(false); });
}

// The listener captures this, so it has to go before the object does; otherwise the next missing
// scene would call into a destroyed controller.
void MainCode::OnDestroy() {
    SceneManager::removeMissingSceneListener(missingSceneListener_);
}

// The order matters. The lists are allocated before loadData fills them, countStart needs the
// loaded count, and saveData comes after both so that the new count is stored. applyVolume reads
// the loaded volume, and lang is set after clearGameState because that resets it to 0.
void MainCode::Start() {
    clearGameState();
    clearParams();
    SaveData::allocate(*this);
    hideScreenFurniture();
    loadData();
    countStart();
    // Set after loading, so floor 0 is open whatever the store held, and before saveData, so the
    // store agrees.
    data_idle_floor_open_on[0] = 1;
    saveData();
    applyVolume();
    lang = utilityCode ? utilityCode->checkLang() : 0;
    hideDebugControls();
    updateSaveNotice();
}

void MainCode::Update() {
    const float dt = engine::Time::deltaTime;
    // The clamp makes the timer land on exactly 0, which is what lets other code test it with ==
    // and != despite its being a float. From 0.15 with frames of 0.02 s, seven frames leave about
    // 0.01 and the eighth gives 0.
    if (vib_loop_timer != 0.0f) vib_loop_timer = std::max(0.0f, vib_loop_timer - dt);
    if (interstitial_timer != 0.0f) interstitial_timer = std::max(0.0f, interstitial_timer - dt);
}

// The zeros in play_list do not mean "empty", since kind 0 is a real play. play_list_max says how
// many entries count, and at 0 nextPlay goes straight to the result scene.
void MainCode::clearGameState() {
    clearInputFlags();
    vib_loop_timer = 0.0f;
    play_list.assign(DataCode::PLAY_MAX, 0);
    play_score_list.assign(DataCode::PLAY_MAX, 0);
    play_list_max = 0;
    current_get_reward_item_index = 0;
    current_day_index = 0;
    current_step_index = 0;
    lang = 0;
    interstitial_timer = 60.0f;
    idle_interstitial_timer = 60.0f;
}

// assign() sets both the size and the values, so calling this again also wipes what an earlier
// round left in the lists.
void MainCode::clearParams() {
    param_spots = false;
    param_spots_type = 0;
    param_lips = 0.0f;
    param_lips_type = 0;
    param_eye_brows = false;
    param_nose_height = 0.0f;
    param_nose_height_type = 0;
    param_face_line_left = 0.0f;
    param_face_line_right = 0.0f;
    param_face_line_type = 0;
    param_eye_lashes.assign(kEyeLashes, 0);
    param_breast_left = 0.0f;
    param_breast_right = 0.0f;
    param_breast_type = 0;
    param_acne.assign(kAcneSpots, 0);
    param_acne_push.assign(kAcneSpots, 0.0f);
    param_acne_out.assign(kAcneSpots, 0.0f);
    param_unwanted_hair = false;
    param_unwanted_hair_type = 0;
    param_teeth = false;
    param_teeth_type = 0;
}

void MainCode::hideScreenFurniture() {
    showSettingsWindow(false);
    showSystemWindow(false, "");
    showErrorWindow(false, "");
    setPlayIcons(false, -1);
    setOkButton(false);
    showMugen(false);
    showMoney(false, -1);
    setLoading(0);
}

// The first start after install (or after a reset) reports the version the
// player started with.
void MainCode::countStart() {
    // The count before this start decides: 0 means none has been counted yet, so the event goes
    // out once for a save and not on later starts. data_dl_version is set from the running app
    // only on a reset and is otherwise read back, so it keeps the first version after updates.
    const int previous = data_active_count;
    data_active_count = SavedCounter::next(previous);
    if (previous == 0 && utilityCode)
        utilityCode->sendUACustomEvent_STR("dl_version", "dl_version", data_dl_version);
}

void MainCode::applyVolume() {
    if (!soundCode) return;
    soundCode->setBGMVolume(data_volume);
    soundCode->setSEVolume(data_volume);
}

void MainCode::hideDebugControls() {
    setActive(objectUIButtonDebugIntro, false);
    setActive(objectUIButtonDebugForward, false);
    setActive(objectUIButtonDebugBack, false);
    setActive(objectUIDebugText, false);
}

// ---- flow ----------------------------------------------------------------------------

std::string MainCode::getPlaySceneName(int index) {
    // The empty string stands for "no such play"; LangTextCode checks for it and then uses its
    // plain text key.
    if (index < 0 || index >= static_cast<int>(kPlayScenes.size())) return "";
    return std::string(kPlayScenes[static_cast<std::size_t>(index)]);
}

void MainCode::nextPlay() {
    // Two limits apply: play_list_max is the number of steps in use, and the list's own size keeps
    // the index valid if that number is larger. With play_list_max 3, steps 0 to 2 load a play and
    // step 3 loads the result.
    if (current_step_index >= 0 && current_step_index < play_list_max &&
        current_step_index < static_cast<int>(play_list.size())) {
        SceneManager::LoadScene(getPlaySceneName(play_list[current_step_index]));
        return;
    }
    setPlayIcons(false, -1);
    SceneManager::LoadScene("result");
}

// Day 1 has no interstitial between its plays; one may show after its last.
void MainCode::nextCheckForDay1() {
    // The step has to be moved on before this is called: only when current_step_index has reached
    // play_list_max does the timer drop to 0. On other days the timer is left alone.
    if (!dataCode || dataCode->getDataDays_Day(current_day_index) != 1) return;
    if (current_step_index < play_list_max)
        interstitial_timer =
            remoteConfigCode ? remoteConfigCode->INTERSTITIAL_DISTANCE_TIME : 60.0f;
    else
        interstitial_timer = 0.0f;
}

bool MainCode::checkNowScene(std::string_view str) {
    return SceneManager::isLoaded(str);
}

// data_box_items_on and data_box_items_index are parallel lists: a 1 in the first marks a slot as
// taken, and the second holds its item. The item goes into the first free slot. An item already
// held, the value -1 or a full box adds nothing and sends no event, but the data is saved in each
// case.
void MainCode::addItemBox(int item_index) {
    if (item_index != -1 && !checkItemBox(item_index)) {
        auto free = std::find(data_box_items_on.begin(), data_box_items_on.end(), 0);
        if (free != data_box_items_on.end()) {
            const auto slot = static_cast<std::size_t>(free - data_box_items_on.begin());
            data_box_items_on[slot] = 1;
            data_box_items_index[slot] = item_index;
            if (utilityCode)
                utilityCode->sendUACustomEvent_INT("get_skin", "skin_index", item_index);
        }
    }
    saveData();
}

bool MainCode::checkItemBox(int item_index) const {
    // The flag has to be tested with the index, because the number left in a free slot could equal
    // a real item index.
    for (std::size_t i = 0; i < data_box_items_on.size(); ++i)
        if (data_box_items_on[i] == 1 && data_box_items_index[i] == item_index) return true;
    return false;
}

void MainCode::checkAndReview(int day_index) {
    bool match = false;
    if (dataCode) {
        const int day = dataCode->getDataDays_Day(day_index);
        std::string_view list = dataCode->REVIEW_DAYS;
        bool parsed = true;
        // Walks the comma-separated list piece by piece; after the last comma, substr with npos
        // takes the rest. The loop goes on after a match, because a later bad piece still cancels
        // it: for day 3, "3,5,7" matches but "3,5,x" does not. An empty list fails on its first
        // piece.
        while (parsed) {
            const std::size_t comma = list.find(',');
            int value = 0;
            parsed = parseInt(list.substr(0, comma), value);
            if (parsed && value == day) match = true;
            if (comma == std::string_view::npos) break;
            list.remove_prefix(comma + 1);
        }
        if (!parsed) match = false;  // one bad piece spoils the whole list
        engine::Debug::Log("### USE_REVIEW:" + std::to_string(dataCode->USE_REVIEW));
        if (match && dataCode->USE_REVIEW == 1 && utilityCode) utilityCode->reviewFromAOS();
    }
}

// Can be called on each frame of a touch: while the timer runs the call does nothing, so
// vibrations come at least VIB_DISTANCE apart, or 0.15 s without dataCode.
void MainCode::setLoopVib() {
    if (vib_loop_timer != 0.0f) return;
    vib_loop_timer = dataCode ? dataCode->VIB_DISTANCE : 0.15f;
    if (utilityCode) utilityCode->playVib(data_vib);
}

void MainCode::clearInputFlags() {
    input_close_button = false;
    input_info_button = false;
    input_system_button = false;
    input_error_button = false;
    input_ok_button = false;
}

// ---- debug controls ------------------------------------------------------------------

void MainCode::pushedDebugIntroButton() {
    if (!checkNowScene("intro")) SceneManager::LoadScene("photo");
}

void MainCode::pushedDebugForwardButton() {
    stepDebugDay(+1);
}

void MainCode::pushedDebugBackButton() {
    stepDebugDay(-1);
}

void MainCode::stepDebugDay(int delta) {
    if (!checkNowScene("intro")) return;
    const int days = dataCode ? dataCode->USE_DAYS_MAX : DataCode::DAYS_MAX;
    data_current_day_index += delta;
    // The day wraps at both ends: with 30 days, forward from 29 gives 0 and back from 0 gives 29.
    // This moves the saved day index, not current_day_index.
    if (data_current_day_index >= days) data_current_day_index = 0;
    if (data_current_day_index < 0) data_current_day_index = days - 1;
    saveData();
    SceneManager::LoadScene("photo");
}

// ---- save data ------------------------------------------------------------------------

void MainCode::saveData() {
    engine::Debug::Log("=== SAVE DATA ===");
    {
        // One save is one unit in the store: a crash leaves the last whole save.
        engine::PlayerPrefs::Transaction transaction;
        // loadData treats a missing or zero key as "no save", so without this write the next start
        // would reset the player's data again. It is needed only for the first save after a reset.
        if (checkPending_) engine::PlayerPrefs::SetInt(SaveData::kCheckKey, 1);
        SaveData::writeAll(*this);
        transaction.commit();
    }
    checkPending_ = false;
    engine::Trace::emit("save", {{"keys", SaveData::keyCount()}});
    updateSaveNotice();
}

// Valid rows are 0 to daysMax - 1: with 30 days, 29 is kept and 30 becomes 0. A stored index can
// fall outside when the day table is shorter than the one it was saved with. The corrected value
// is saved at once, so the warning does not return on the next start.
void MainCode::checkSavedDayIndex(int daysMax) {
    if (data_current_day_index >= 0 && data_current_day_index < daysMax) return;
    engine::Debug::LogWarning("### saved day index " + std::to_string(data_current_day_index) +
                              " is outside the day table of " + std::to_string(daysMax) +
                              " days; playing day row 0");
    data_current_day_index = 0;
    saveData();
}

void MainCode::updateSaveNotice() {
    if (!objectUISaveNotice) return;
    const bool failing = !engine::PlayerPrefs::savingProblem().empty();
    // Acts only when the state changes, so calling it after each save neither sets the window
    // again nor repeats the trace entry.
    if (failing == objectUISaveNotice->activeSelf()) return;
    const std::string text =
        failing && langCode ? LangCode::pick(langCode->LANG_SAVE_FAILED, lang) : std::string();
    if (failing) setText(child(objectUISaveNotice, "Window/Text"), text);
    objectUISaveNotice->SetActive(failing);
    engine::Trace::emit("window", {{"which", "save_notice"}, {"open", failing}, {"text", text}});
}

void MainCode::loadData() {
    if (engine::PlayerPrefs::GetInt(SaveData::kCheckKey, 0) == 0) {
        engine::Debug::Log("=== RESET DATA ===");
        // "check" goes out with the first save, in its transaction, so a store
        // never says a save exists before one does.
        checkPending_ = true;
        resetSavedFields();
        return;
    }
    engine::Debug::Log("=== CONTINUE DATA ===");
    SaveData::readAll(*this);
}

// Sets the starting values of the single fields only; the lists, such as data_box_items_on, are
// not touched here. A new saved field needs its starting value here, since readAll does not run on
// this path.
void MainCode::resetSavedFields() {
    data_active_count = 0;
    data_dl_version = engine::Device::appVersion();
    data_volume = 1.0f;
    data_vib = 1;
    data_reward_show_count = 0;
    data_current_day_index = 0;
    data_money = 0;
    data_idle_office_open = 0;
    data_idle_office_first = 0;
    data_idle_doctor_max = 0;
    data_idle_myself_speed = 0;
    data_idle_doctor_speed = 0;
    data_idle_ope_speed = 0;
    data_idle_reward = 0;
    data_idle_first_bed_open = 0;
    data_idle_first_floor_all_bed_open = 0;
    data_idle_show_fukidasi = 0;
    data_idle_show_fukidasi_count = 0;
    data_idle_play_time = 0.0f;
}

// ---- play-progress icons ------------------------------------------------------------------

float MainCode::getPlayIconX(int index) const {
    // The icons stand 140 apart and centred on 0, so x is (index - (count - 1) / 2) * 140: for
    // index 1 of 4, (1 - 1.5) * 140 = -70. Shorter rows are filled up with zeros, which the check
    // below keeps from being read.
    static constexpr std::array<std::array<float, 5>, 5> kX = {{
        {0.0f},
        {-70.0f, 70.0f},
        {-140.0f, 0.0f, 140.0f},
        {-210.0f, -70.0f, 70.0f, 210.0f},
        {-280.0f, -140.0f, 0.0f, 140.0f, 280.0f},
    }};
    if (play_list_max < 1 || play_list_max > 5 || index < 0 || index >= play_list_max) return 0.0f;
    return kX[static_cast<std::size_t>(play_list_max - 1)][static_cast<std::size_t>(index)];
}

void MainCode::setPlayIcons(bool flag, int index) {
    if (!objectUIPlayIcons) return;
    if (!flag) {
        objectUIPlayIcons->SetActive(false);
        return;
    }
    objectUIPlayIcons->SetActive(true);
    // Clears what the last showing left behind, including sets beyond the current number of steps;
    // a day with 3 plays after one with 5 would otherwise still show Set3 and Set4.
    for (int i = 0; i < kPlaySets; ++i) {
        GameObject* set = child(objectUIPlayIcons, setName(i));
        for (const char* part : {"On", "Off", "Mark", "Check"}) setActive(child(set, part), false);
        setActive(set, false);
    }
    // Bars exist for 2 to 5 steps, since a single icon has nothing to join.
    for (int n = 2; n <= 5; ++n) {
        const std::string bar = "Bar_" + std::to_string(n) + "icons/Bar";
        if (auto* image = componentOf<engine::Image>(child(objectUIPlayIcons, bar)))
            image->setFillAmount(0.0f);
    }
    const int steps = std::min(play_list_max, static_cast<int>(play_list.size()));
    for (int i = 0; i < steps; ++i) {
        const int kind = play_list[i];
        if (kind == -1) continue;
        GameObject* set = child(objectUIPlayIcons, setName(i));
        if (!set) continue;
        if (auto* rect = set->GetComponent<engine::RectTransform>())
            rect->setAnchoredPosition({getPlayIconX(i), 0.0f});
        set->SetActive(true);
        // Scale zero keeps the set out of sight until delayPlayIcons reaches it and starts its
        // animation.
        set->transform().localScale = glm::vec3(0.0f);
        if (kind >= 0 && kind < static_cast<int>(spritePlayIconOn.size())) {
            if (auto* on = componentOf<engine::Image>(child(set, "On")))
                on->sprite = spritePlayIconOn[static_cast<std::size_t>(kind)];
            if (auto* off = componentOf<engine::Image>(child(set, "Off")))
                off->sprite = spritePlayIconOff[static_cast<std::size_t>(kind)];
        }
    }
    StartCoroutine("delayPlayIcons", delayPlayIcons(index));
}

engine::Coroutine MainCode::delayPlayIcons(int index) {
    // The sets appear one by one, the first after 0.15 s and the third after 0.45 s. With index 1
    // of 3, Set0 gets On and Check, Set1 gets On and Mark, and Set2 gets Off. The bar starts
    // together with the first set, and its name follows the step count, for example "Bar_3icons".
    for (int i = 0; i < play_list_max; ++i) {
        co_await engine::WaitForSeconds(kPlayIconInterval);
        GameObject* set = child(objectUIPlayIcons, setName(i));
        setActive(child(set, "On"), index >= i);
        setActive(child(set, "Off"), index < i);
        setActive(child(set, "Mark"), i == index);
        setActive(child(set, "Check"), i < index);
        if (set && utilityCode) utilityCode->setAnimation(set, "anim_play_icon");
        if (i == 0 && play_list_max >= 2 && play_list_max <= 5 && utilityCode) {
            const std::string bar = "Bar_" + std::to_string(play_list_max) + "icons";
            if (GameObject* barObject = child(objectUIPlayIcons, bar))
                utilityCode->setAnimation(barObject,
                                          "anim_bar_" + std::to_string(play_list_max) + "icons");
        }
    }
}

// Switches the icons at once, without animation. It leaves the Check marks as they are;
// setPlayIconsOnCheck turns those on separately.
void MainCode::updatePlayIcons(int index) {
    const int steps = std::min(play_list_max, kPlaySets);
    for (int i = 0; i < steps; ++i) {
        GameObject* set = child(objectUIPlayIcons, setName(i));
        setActive(child(set, "On"), i <= index);
        setActive(child(set, "Off"), i > index);
        setActive(child(set, "Mark"), i == index);
    }
}

void MainCode::setPlayIconsOnCheck(int index) {
    setActive(child(objectUIPlayIcons, setName(index) + "/Check"), true);
}

// ---- OK button, hint, money -----------------------------------------------------------------

void MainCode::setOkButton(bool flag) {
    setActive(objectUIOkButton, flag);
}

bool MainCode::checkOkButton() const {
    return objectUIOkButton && objectUIOkButton->activeSelf();
}

void MainCode::showMugen(bool flag) {
    setActive(objectUIMugen, flag);
}

void MainCode::showMoney(bool flag, int num) {
    // The number is written before the object is shown, so an old amount never flashes up.
    if (utilityCode) setText(child(objectUIMoney, "TMP"), utilityCode->num2Str(num));
    setActive(objectUIMoney, flag);
}

// ---- windows --------------------------------------------------------------------------------

void MainCode::showSettingsWindow(bool flag) {
    showWindow(objectUISettingsWindow, "settings", flag, nullptr);
}

void MainCode::showSystemWindow(bool flag, const std::string& message) {
    showWindow(objectUISystemWindow, "system", flag, &message);
}

void MainCode::showErrorWindow(bool flag, const std::string& message) {
    showWindow(objectUIErrorWindow, "error", flag, &message);
}

// A window counts as hidden while it is closing: opening it again cancels the
// pending hide and plays it in, so a quick close-and-reopen never leaves the
// player without the window.
void MainCode::showWindow(GameObject* window, std::string_view which, bool flag,
                          const std::string* message) {
    if (!window) return;
    // The name differs per window, so reopening one cancels its own pending hide and not that of
    // another.
    const std::string hideName = "delaySetActive:" + std::string(which);
    const bool closing = isCoroutineRunning(hideName);
    if (flag) {
        if (message) setText(child(window, "Window/Text"), *message);
        if (!window->activeSelf() || closing) {
            // Without this stop, a window closed at 0 s and reopened at 0.2 s would still be
            // hidden at 0.5 s by the earlier close.
            StopCoroutine(hideName);
            window->SetActive(true);
            if (utilityCode) utilityCode->setAnimation(window, "anim_window_in");
        }
        engine::Trace::emit("window",
                            {{"which", which}, {"open", true}, {"text", message ? *message : ""}});
        return;
    }
    // A second close while the first is running is ignored, so the closing animation and its delay
    // do not start over.
    if (!window->activeSelf() || closing) return;
    if (utilityCode) utilityCode->setAnimation(window, "anim_window_out");
    StartCoroutine(hideName, delaySetActive(kWindowCloseTime, window, false));
    engine::Trace::emit("window", {{"which", which}, {"open", false}, {"text", ""}});
}

// ---- fades, loading, debug line -------------------------------------------------------------

void MainCode::playFade(bool flag) {
    if (objectUIFade && utilityCode)
        utilityCode->setAnimation(objectUIFade, flag ? "anim_fade_in" : "anim_fade_out");
}

void MainCode::resetFade() {
    if (objectUIFade && utilityCode) utilityCode->setAnimation(objectUIFade, "anim_fade_reset");
}

// Type 1 shows the logo with the gauge, 0 the logo alone and -1 neither; other values change
// nothing.
void MainCode::setLoading(int type) {
    switch (type) {
        case 1:
            setActive(objectUILoadingLogo, true);
            setActive(objectUILoadingGauge, true);
            break;
        case 0:
            setActive(objectUILoadingLogo, true);
            setActive(objectUILoadingGauge, false);
            break;
        case -1:
            setActive(objectUILoadingLogo, false);
            setActive(objectUILoadingGauge, false);
            break;
        default:
            break;
    }
}

void MainCode::setLoadingGauge(float param) {
    if (auto* image = componentOf<engine::Image>(objectUILoadingGaugeIn))
        image->setFillAmount(param);
}

void MainCode::setDebugText(const std::string& str) {
    setText(objectUIDebugText, str);
}

// The handle is taken by value, so the coroutine keeps its own copy across the wait and can test
// it afterwards.
engine::Coroutine MainCode::delaySetActive(float delay, engine::ObjectHandle go, bool flag) {
    co_await engine::WaitForSeconds(delay);
    // A scene load may have destroyed it meanwhile.
    if (go) go->SetActive(flag);
}

}  // namespace game
