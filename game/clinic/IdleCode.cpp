/*
 * Runs the clinic scene: beds and floors are bought by standing on them, customers and hired
 * doctors are created and steered, fees are collected and upgrades sold. Start rebuilds the scene
 * from the saved values in MainCode. Update then runs the clocks, stops while an advert or window
 * is up, and works through the zones. The trigger callbacks just record where the player stands;
 * the payments happen in Update. bed_status ties it together: the dispatcher, the people and the
 * head zone move a bed from free through treatment to a waiting fee, and collectFee frees it
 * again.
 */
#include "game/clinic/IdleCode.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdPacing.h"
#include "game/ads/MaxCode.h"
#include "game/clinic/AirMoneyCode.h"
#include "game/clinic/WomanIdleAgentCode.h"
#include "game/clinic/WomanMyselfCode.h"
#include "game/data/DataCode.h"
#include "game/dayloop/DayLoopSupport.h"
#include "game/main/LangCode.h"
#include "game/main/MainCode.h"
#include "game/main/SoundCode.h"
#include "game/main/UtilityCode.h"

namespace game {
namespace {

using Support = DayLoopSupport;

constexpr float kSceneChangeWait = 0.3f;
constexpr float kWindowOutTime = 0.5f;
constexpr float kFocusWait = 1.5f;
constexpr float kFeeDelay = 0.5f;
constexpr float kCoinInterval = 0.1f;
constexpr float kOffScreenX = 2000.0f;
constexpr int kPaySteps = 60;
constexpr const char* kFloorPrefix = "prefabFloors";
// The order follows the upgrade rows in upgradeLevel; a row moved there has to move here too.
constexpr const char* kUpgradeAnalytics[IdleCode::UPGRADE_ROWS] = {
    "doctor_max", "myself_speed", "doctor_speed", "ope_speed", "reward"};

int capped(long long money) {
    // Takes a long long so that a sum beyond the range of int can be cut to MONEY_MAX; callers
    // widen one operand before they add.
    return static_cast<int>(std::min<long long>(money, IdleCode::MONEY_MAX));
}

// Whole part of price / 60, at least 1: a price of -1 (unreadable) pays 1 a frame.
int payStep(int price) {
    // A price of 500 gives 8 a frame and is met by the 63rd payment, at 504; a price of 30 gives
    // 0, raised to 1.
    return std::max(1, price / kPaySteps);
}

void playParticles(engine::GameObject* go) {
    if (auto* ps = go ? go->GetComponent<engine::ParticleSystem>() : nullptr) ps->Play(true);
}

void stopParticles(engine::GameObject* go) {
    // Emission ends, but particles already in the air live out their time.
    if (auto* ps = go ? go->GetComponent<engine::ParticleSystem>() : nullptr)
        ps->Stop(true, engine::ParticleSystem::StopBehavior::StopEmitting);
}

std::vector<int>& sized(std::vector<int>& v) {
    v.assign(IdleCode::SLOT_MAX, 0);
    return v;
}

}  // namespace

IdleCode::IdleCode() {
    // The scene setup indexes these lists up to SLOT_MAX without a size check, so the slots have
    // to exist even where no object is assigned.
    objectFloor.resize(SLOT_MAX, nullptr);
    objectBed.resize(SLOT_MAX, nullptr);
    objectBonus.resize(SLOT_MAX, nullptr);
    objectWoman.resize(SLOT_MAX, nullptr);
}

void IdleCode::Awake() {
    findControllers();
}

// ---- first frame ------------------------------------------------------------------------------

void IdleCode::Start() {
    idle_network_timer = NETWORK_CHECK_PERIOD;
    state = 0;
    // Holds Update's main part back for the first second.
    timer = 1.0f;
    action_flag = true;
    action_timer = 1.0f;
    door = false;
    door_param = 0.0f;
    // What follows uses the controllers without null checks, so it must not run unless they were
    // found.
    if (!found_) return;
    if (dataCode->IDLE_ONLY == 1 && objectUIButtonIntroPos)
        if (auto* r = objectUIButtonIntroPos->GetComponent<engine::RectTransform>())
            r->setAnchoredPosition({kOffScreenX, r->anchoredPosition().y});
    Support::setActive(objectUIFukidasi, false);
    Support::setActive(objectUIMark, false);
    open_office_look =
        mainCode->data_idle_office_open == 1 && mainCode->data_idle_office_first == 0;
    add_customer_active = false;
    hit_bed = hit_head = hit_floor_open = hit_bonus = false;
    hit_bed_index = hit_head_index = hit_floor_index = 0;
    hit_bonus_index = hit_bonus_type = hit_bonus_param = 0;
    reward_type.clear();
    reward_index = 0;
    // setBed ignores its call unless bed_on has SLOT_MAX entries, so the lists are sized before
    // setUpBeds.
    for (auto* v : {&bed_on, &bed_open, &bed_money, &bed_status, &bed_finish, &bed_stock})
        sized(*v);
    bed_timer.assign(SLOT_MAX, 0.0f);
    // The order matters. setUpFloors hides floor 0's arrow before setUpFloorZeroPoint may show it,
    // and setUpBeds shows the price signs that setUpTutorial hides again. The navigation mesh
    // comes last, built from the finished layout.
    setUpFloors();
    setUpFloorZeroPoint();
    setUpBeds();
    setUpTutorial();
    setUpOffice();
    setUpBonuses();
    rebakeNavigation();
    Support::setActive(objectUICover, false);
    // Starts the shown amount at the real one, so the counter does not roll up from an old value.
    display_money = mainCode->data_money;
    mainCode->showMoney(true, display_money);
    setStatus();
    maxCode->showBanner();
    setUpTexts();
    mainCode->playFade(false);
    // Track 2 is left running if it already plays, instead of starting over.
    if (soundCode->checkBGM() != 2) soundCode->playBGM(2, true);
}

void IdleCode::setUpFloors() {
    for (int f = 0; f < SLOT_MAX; ++f) {
        engine::GameObject* floor = objectFloor[static_cast<std::size_t>(f)];
        if (!floor) continue;
        if (floorOpen(f)) {
            floor->SetActive(true);
            for (const char* part : {"Stoper", "Money", "Arrow"})
                Support::setActive(floorPart(f, part), false);
            if (f >= FLOOR_TOP) {
                Support::setActive(floorPart(f, "Stoper"), true);
                Support::setActive(floorPart(f, "Point"), false);
                Support::setActive(floorPart(f, "Arrow"), false);
            }
        } else {
            floor->SetActive(false);
            // A closed floor turns the barrier and price sign of the floor below back on. With
            // floors 0 and 1 open and 2 closed, pass 1 hides floor 1's sign and pass 2 shows it
            // again, so the highest open floor is the one offering the next purchase.
            Support::setActive(floorPart(f - 1, "Stoper"), true);
            Support::setActive(floorPart(f - 1, "Money"), true);
            Support::setActive(floorPart(f - 1, "Arrow"), false);
        }
        // Runs for closed floors as well, so the sign already carries its remaining price when
        // openFloor shows the floor.
        const int paid = Support::entryOr(mainCode->data_idle_floor_open_money, f, 0);
        Support::setText(floorPart(f, "Money/base/FLOOR_TMP"),
                         UtilityCode::num2Str(dataCode->getDataIdleInfo_FloorOpenMoney(f) - paid));
    }
}

void IdleCode::setUpFloorZeroPoint() {
    // Floor 1 isn't for sale until the four beds of floor 0 are bought; after that the arrow
    // points the player to the purchase until floor 1 is open.
    if (mainCode->data_idle_first_floor_all_bed_open == 0) {
        for (const char* part : {"Money", "Point", "Arrow"})
            Support::setActive(floorPart(0, part), false);
    } else if (!floorOpen(1)) {
        Support::setActive(floorPart(0, "Arrow"), true);
    }
}

void IdleCode::setUpBeds() {
    for (int b = 0; b < SLOT_MAX; ++b)
        if (objectBed[static_cast<std::size_t>(b)])
            setBed(b, Support::entryOr(mainCode->data_idle_bed_open_on, b, 0),
                   Support::entryOr(mainCode->data_idle_bed_open_money, b, 0));
}

void IdleCode::setUpTutorial() {
    if (mainCode->data_idle_first_bed_open != 0) {
        add_customer_active = true;
        return;
    }
    for (int b : {0, 2, 3}) Support::setActive(bedPart(b, "Money"), false);
    // While this is false, doAction creates no customers; bed 1 has to be bought first.
    add_customer_active = false;
    Support::setActive(bedPart(1, "Arrow"), true);
    focus(WomanMyselfCode::FOCUS_TUTORIAL, bedPart(1, "CamPos"));
}

void IdleCode::setUpOffice() {
    const bool open = mainCode->data_idle_office_open == 1;
    Support::setActive(objectOffice ? objectOffice->FindChild("Body") : nullptr, open);
    Support::setActive(objectOfficeZone, open);
}

void IdleCode::setUpBonuses() {
    for (int i = 0; i < SLOT_MAX; ++i) {
        engine::GameObject* spot = objectBonus[static_cast<std::size_t>(i)];
        if (spot)
            Support::setActive(spot->FindChild("moneys"),
                               Support::entryOr(mainCode->data_idle_bonus_status, i, 0) != 1);
    }
}

void IdleCode::setUpTexts() {
    if (!mainCode->langCode) return;
    const LangCode& l = *mainCode->langCode;
    const std::vector<std::string>* rows[UPGRADE_ROWS] = {
        &l.LANG_IDLE_ADD_ASSISTANT, &l.LANG_IDLE_MOVE_SPEED, &l.LANG_IDLE_ASSISTANT_MOVE_SPEED,
        &l.LANG_IDLE_SURGERY_SPEED, &l.LANG_IDLE_REWARD};
    // The position in `rows` is the menu number, so row 3 fills Window/Menu3/Mes with the surgery
    // speed text.
    for (int row = 0; row < UPGRADE_ROWS; ++row)
        if (objectUIUpgradeWindow)
            Support::setText(
                objectUIUpgradeWindow->FindChild("Window/Menu" + std::to_string(row) + "/Mes"),
                lang(*rows[row]));
    if (objectUIFukidasi)
        Support::setText(objectUIFukidasi->FindChild("Mes"), lang(l.LANG_IDLE_BACK_NOME_MESSAGE));
}

// ---- the frame loop ---------------------------------------------------------------------------

void IdleCode::Update() {
    if (!found_) return;
    const float dt = engine::Time::deltaTime;
    // These two clocks run ahead of the start pause and the gates, so they count on while an
    // advert or window blocks the rest.
    tickBalloonClock(dt);
    tickNetworkWatch(dt);
    if (timer != 0.0f) {
        // The clamp makes the timer end on exactly 0, which the test above relies on.
        timer = std::max(0.0f, timer - dt);
        return;
    }
    // The advert comes first: while one is pending, the windows aren't looked at either.
    if (!passAdvertGate() || !passWindows()) return;
    updateMoneyCounter();
    tickInterstitialClock(dt);
    tickDispatcher(dt);
    updateFinishDisplay();
    updateBedZone();
    updateHeadZone();
    updateFloorZone();
    updateBonusZone();
    updateDoor(dt);
}

void IdleCode::tickBalloonClock(float dt) {
    // Counts play time until the balloon falls due, then stands still until pushedIntroButton
    // resets it. The first wait uses its own threshold; later ones use the loop threshold.
    if (mainCode->data_idle_show_fukidasi != 0) return;
    mainCode->data_idle_play_time += dt;
    const float threshold = mainCode->data_idle_show_fukidasi_count == 0
                                ? dataCode->getDataIdleInfo_IdleFukidasiShowTime()
                                : dataCode->getDataIdleInfo_IdleFukidasiShowTimeLoop();
    if (mainCode->data_idle_play_time > threshold) mainCode->data_idle_show_fukidasi = 1;
}

void IdleCode::tickNetworkWatch(float dt) {
    if (idle_network_timer == 0.0f) return;
    idle_network_timer -= dt;
    if (idle_network_timer > 0.0f) return;
    // The timer is reset in the same call in which it runs out, because a value of exactly 0 at
    // the start of a call means that the watch is off.
    idle_network_timer = NETWORK_CHECK_PERIOD;
    if (dataCode->USE_NETWORK_CHECK != 1 || !mainCode->utilityCode ||
        mainCode->utilityCode->checkNetwork())
        return;
    const std::string message =
        mainCode->langCode ? lang(mainCode->langCode->LANG_CONNECTION_ERROR_RESTART) : "";
    mainCode->showErrorWindow(true, message);
}

bool IdleCode::passAdvertGate() {
    switch (AdPacing::poll(*mainCode, *maxCode, AdPacer::Clinic)) {
        case AdWait::None:
            return true;
        case AdWait::RewardEarned:
            // The level is granted with reward 1, so no money is taken. Clearing reward_type
            // afterwards keeps the same advert from paying twice. This frame still returns false,
            // and play resumes once the poll reports None.
            if (reward_type == "upgrade") {
                finishUpgrade(reward_index, 1);
                updateUpgradeWindow();
            }
            reward_type.clear();
            return false;
        case AdWait::Playing:
        case AdWait::InterstitialDismissed:
            return false;
    }
    return false;
}

bool IdleCode::passWindows() {
    engine::GameObject* system = mainCode->objectUISystemWindow;
    if (system && system->activeSelf()) {
        if (mainCode->input_system_button) {
            // The flags are cleared first so that one tap is used once and cannot trigger
            // something else in a later frame. The player's doctor may move again after the system
            // window; the error window ends the application instead.
            mainCode->clearInputFlags();
            playSE(0);
            mainCode->showSystemWindow(false, "");
            if (womanMyselfCode) womanMyselfCode->active = true;
        }
        return false;
    }
    engine::GameObject* error = mainCode->objectUIErrorWindow;
    if (error && error->activeSelf()) {
        if (mainCode->input_error_button) {
            mainCode->clearInputFlags();
            engine::Application::Quit();
        }
        return false;
    }
    return true;
}

void IdleCode::updateMoneyCounter() {
    if (display_money == mainCode->data_money) return;
    const long long gap = static_cast<long long>(mainCode->data_money) - display_money;
    // Closes a tenth of the gap a frame, at least 1, without overshooting. From 100 towards 200
    // the display goes to 110, then 119, then 127. Just the shown number moves; data_money already
    // holds the result.
    const long long step = std::max<long long>(1, std::llabs(gap) / 10);
    display_money =
        static_cast<int>(gap > 0 ? std::min<long long>(display_money + step, mainCode->data_money)
                                 : std::max<long long>(display_money - step, mainCode->data_money));
    mainCode->showMoney(true, display_money);
}

void IdleCode::tickInterstitialClock(float dt) {
    if (mainCode->idle_interstitial_timer != 0.0f)
        mainCode->idle_interstitial_timer = std::max(0.0f, mainCode->idle_interstitial_timer - dt);
}

void IdleCode::tickDispatcher(float dt) {
    action_timer -= dt;
    if (action_timer > 0.0f) return;
    action_timer = ACTION_PERIOD;
    doAction();
    // The dispatcher above keeps customers and doctors going even while the player's doctor is
    // held, but the balloon and the timed advert wait until the player can move.
    if (!womanMyselfCode || !womanMyselfCode->active) return;
    updateBalloon();
    AdPacing::tryIdleInterstitial(*mainCode, *maxCode);
}

void IdleCode::updateBalloon() {
    if (!objectUIFukidasi) return;
    const bool due = mainCode->data_idle_show_fukidasi == 1;
    if (objectUIFukidasi->activeSelf() || (objectUIMark && objectUIMark->activeSelf())) {
        if (!due) {
            objectUIFukidasi->SetActive(false);
            Support::setActive(objectUIMark, false);
        }
    } else if (due) {
        // Only the first time the balloon speaks; later only the mark shows.
        if (mainCode->data_idle_show_fukidasi_count == 0) objectUIFukidasi->SetActive(true);
        Support::setActive(objectUIMark, true);
    }
}

void IdleCode::updateFinishDisplay() {
    for (int b = 0; b < SLOT_MAX; ++b) {
        if (bed_open[static_cast<std::size_t>(b)] != 1) continue;
        int& finish = bed_finish[static_cast<std::size_t>(b)];
        // Values below 2 mean that no countdown runs. From 2 the value rises by one a frame, so
        // the treatment display goes away FINISH_FRAMES - 2 frames later.
        if (finish < 2) continue;
        if (++finish < FINISH_FRAMES) continue;
        finish = 0;
        Support::setActive(bedPart(b, "Ope"), false);
        stopParticles(bedPart(b, "prefabShampoo"));
    }
}

void IdleCode::updateBedZone() {
    const int b = hit_bed_index;
    if (!hit_bed || !bedPresent(b)) return;
    const auto i = static_cast<std::size_t>(b);
    // Runs each frame while the player stands there. collectFee frees the bed at once, so a fee is
    // taken a single time, whereas payBed takes one instalment a frame.
    if (bed_open[i] == 1 && bed_status[i] == BED_FEE_WAITING)
        collectFee(b);
    else if (bed_open[i] == 0)
        payBed(b);
}

void IdleCode::updateHeadZone() {
    if (!womanMyselfCode) return;
    if (!hit_head) {
        womanMyselfCode->setOpe(false, -1);
        return;
    }
    const int b = hit_head_index;
    if (!bedPresent(b)) return;
    const auto i = static_cast<std::size_t>(b);
    if (bed_open[i] == 1 &&
        (bed_status[i] == BED_CUSTOMER_WAITING || bed_status[i] == BED_DOCTOR_WALKING))
        handOffHead(b);
    // When the treatment is done, the zone is released although the player still stands in it.
    // Since hitHead sets it again on entry, the player has to step out and back to treat the next
    // customer here.
    if (bed_timer[i] >= BED_TIMER_DONE) {
        hit_head = false;
        hit_head_index = -1;
        womanMyselfCode->setOpe(false, -1);
    }
}

// A hired doctor still on its way gives the bed up to the player.
void IdleCode::handOffHead(int b) {
    for (int k = 0; k < SLOT_MAX; ++k) {
        WomanIdleAgentCode* w = person(k);
        if (w && w->TYPE == "DOCTOR" && w->index == b) w->setAction(2);
    }
    // The bed returns to waiting because no hired doctor holds it now. treatedByPlayer keeps
    // checkBedCustomerOn from sending a new one while the player treats there.
    bed_status[static_cast<std::size_t>(b)] = BED_CUSTOMER_WAITING;
    womanMyselfCode->setOpe(true, b);
}

void IdleCode::updateFloorZone() {
    const int f = hit_floor_index;
    // The last condition stops the payments by itself: once the next floor is open, standing here
    // costs nothing more. FLOOR_TOP has no next floor to sell.
    if (hit_floor_open && f >= 0 && f < FLOOR_TOP && !floorOpen(f + 1)) payFloor(f);
}

void IdleCode::updateBonusZone() {
    const int i = hit_bonus_index;
    // A spot without a saved status reads as 1, already taken, because its pick-up could not be
    // recorded.
    if (hit_bonus && i >= 0 && i < SLOT_MAX &&
        Support::entryOr(mainCode->data_idle_bonus_status, i, 1) == 0)
        pickUpBonus(i);
}

void IdleCode::updateDoor(float dt) {
    door = false;
    if (objectWallDoorCenter) {
        const glm::vec3 c = objectWallDoorCenter->transform().position();
        for (engine::GameObject* w : objectWoman) {
            if (!w) continue;
            const glm::vec3 p = w->transform().position();
            if (UtilityCode::hitCheck(p.x, p.z, DOOR_RADIUS_PERSON, c.x, c.z, DOOR_RADIUS_CENTER)) {
                door = true;
                break;
            }
        }
    }
    const float step = DOOR_OPEN_SPEED * dt;
    // door_param is how far the door is open, from 0 to 1. It moves by `step` towards the side
    // wanted now, so a door caught half open turns back from where it stands.
    door_param = std::clamp(door ? door_param + step : door_param - step, 0.0f, 1.0f);
    auto* animator = objectWallDoor ? objectWallDoor->GetComponent<engine::Animator>() : nullptr;
    if (!animator) return;
    const std::string current = animator->GetCurrentAnimatorStateInfo(0).name;
    // Sets the clip to the position door_param each frame instead of letting it run, which lets
    // one clip serve for both opening and closing.
    if (!current.empty()) animator->Play(current, 0, door_param);
}

// ---- zones --------------------------------------------------------------------------------------

void IdleCode::hitBed(bool flag, int index) {
    if (!found_) return;
    if (flag) {
        // The opening tutorial sells bed 1 only.
        if (mainCode->data_idle_first_bed_open == 0 && index != 1) return;
        hit_bed = true;
        hit_bed_index = index;
    } else {
        hit_bed = false;
        hit_bed_index = -1;
    }
    engine::Debug::Log("hit_bed:" + std::string(hit_bed ? "True" : "False"));
    engine::Debug::Log("hit_bed_index:" + std::to_string(hit_bed_index));
}

void IdleCode::hitHead(bool flag, int index) {
    hit_head = flag;
    hit_head_index = flag ? index : -1;
}

void IdleCode::hitFloorOpen(bool flag, int index) {
    if (!found_) return;
    if (!flag) {
        hit_floor_open = false;
        hit_floor_index = -1;
        return;
    }
    // Floor 0's point is refused on entry until its beds are bought, so no payment can start there
    // early.
    if (index != 0 || mainCode->data_idle_first_floor_all_bed_open != 0) {
        hit_floor_open = true;
        hit_floor_index = index;
    }
}

void IdleCode::hitBonus(bool flag, int index, int type, int param) {
    hit_bonus_index = index;
    hit_bonus = flag;
    // The exit call sends -1 for type and amount; both are stored as 0, and the index of -1 marks
    // that there is no spot.
    hit_bonus_type = flag ? type : 0;
    hit_bonus_param = flag ? param : 0;
}

void IdleCode::hitOffice() {
    if (!found_ || mainCode->data_idle_office_open != 1) return;
    if (mainCode->data_idle_office_first == 0) {
        mainCode->data_idle_office_first = 1;
        open_office_look = false;
        mainCode->saveData();
    }
    showUpgradeWindow(true);
    // Holds the player's doctor still while the window is open; pushedCloseButton lets it go.
    if (womanMyselfCode) womanMyselfCode->active = false;
}

// ---- buttons ------------------------------------------------------------------------------------

void IdleCode::pushedSoundButton(bool flag) {
    if (!found_) return;
    // `flag` true switches the sound off: the On button gives way to the Off button and the volume
    // becomes 0. The click is played just when sound is switched on.
    Support::setActive(objectUIButtonSoundOn, !flag);
    Support::setActive(objectUIButtonSoundOff, flag);
    mainCode->data_volume = flag ? 0.0f : 1.0f;
    if (!flag) playSE(0);
    mainCode->saveData();
    soundCode->setBGMVolume(mainCode->data_volume);
    soundCode->setSEVolume(mainCode->data_volume);
}

void IdleCode::pushedVibButton(bool flag) {
    if (!found_) return;
    Support::setActive(objectUIButtonVibOn, !flag);
    Support::setActive(objectUIButtonVibOff, flag);
    // Stored before vibrate(), which passes this value on, so switching vibration on is confirmed
    // by a buzz.
    mainCode->data_vib = flag ? 0 : 1;
    if (!flag) {
        playSE(0);
        vibrate();
    }
    mainCode->saveData();
}

void IdleCode::setStatus() {
    if (!found_) return;
    // The sound button writes 0 or 1 and nothing between, so an exact comparison is enough.
    const bool sound = mainCode->data_volume == 1.0f;
    Support::setActive(objectUIButtonSoundOn, sound);
    Support::setActive(objectUIButtonSoundOff, !sound);
    const bool vib = mainCode->data_vib == 1;
    Support::setActive(objectUIButtonVibOn, vib);
    Support::setActive(objectUIButtonVibOff, !vib);
}

void IdleCode::pushedIntroButton() {
    if (!found_) return;
    playSE(0);
    if (mainCode->data_idle_show_fukidasi == 1) {
        // Using the button answers a due balloon: its clock restarts, and the raised count selects
        // the loop threshold and the mark without speech from then on.
        mainCode->data_idle_show_fukidasi = 0;
        mainCode->data_idle_play_time = 0.0f;
        mainCode->data_idle_show_fukidasi_count += 1;
        mainCode->saveData();
    }
    startIntro();
}

void IdleCode::startIntro() {
    // A second press while the fade runs must not load the scene twice.
    if (isCoroutineRunning("lateIntroScene")) return;
    // Started under the same name that the check above looks for; the two strings have to match.
    StartCoroutine("lateIntroScene", lateIntroScene());
}

engine::Coroutine IdleCode::lateIntroScene() {
    mainCode->playFade(true);
    // Gives the fade 0.3 seconds before the scene is replaced.
    co_await engine::WaitForSeconds(kSceneChangeWait);
    engine::SceneManager::LoadScene("photo");
}

void IdleCode::pushedCloseButton() {
    if (!found_) return;
    playSE(0);
    showUpgradeWindow(false);
    if (womanMyselfCode) womanMyselfCode->active = true;
}

void IdleCode::pushedUpgradeButton(int index) {
    if (!found_ || index < 0 || index >= UPGRADE_ROWS) return;
    // The button is disabled then; a press that still arrives buys nothing.
    if (upgradeMaxed(index) ||
        mainCode->data_money < dataCode->getDataIdleUpgrade_Money(index, *upgradeLevel(index) + 1))
        return;
    playSE(0);
    vibrate();
    finishUpgrade(index, 0);
    updateUpgradeWindow();
}

void IdleCode::pushedUpgradeRewardButton(int index) {
    if (!found_ || index < 0 || index >= UPGRADE_ROWS || upgradeMaxed(index)) return;
    playSE(0);
    vibrate();
    reward_type = "upgrade";
    // The advert finishes many frames later, so the row is remembered here for passAdvertGate to
    // use.
    reward_index = index;
    showRewardUpgrade();
}

// ---- economy and upgrades
// -------------------------------------------------------------------------

void IdleCode::showUpgradeWindow(bool flag) {
    if (!objectUIUpgradeWindow) return;
    if (flag) {
        if (objectUIUpgradeWindow->activeSelf()) return;
        // The rows are filled before the window shows, so no old price or level is seen.
        updateUpgradeWindow();
        objectUIUpgradeWindow->SetActive(true);
        playClip(objectUIUpgradeWindow, "anim_upgrade_window_in");
    } else if (objectUIUpgradeWindow->activeSelf()) {
        playClip(objectUIUpgradeWindow, "anim_upgrade_window_out");
        // Keeps the window active for half a second so that its closing clip can be seen.
        delaySetActive(kWindowOutTime, objectUIUpgradeWindow, false);
    }
}

void IdleCode::updateUpgradeWindow() {
    if (!found_ || !objectUIUpgradeWindow) return;
    for (int row = 0; row < UPGRADE_ROWS; ++row) updateUpgradeRow(row);
}

void IdleCode::updateUpgradeRow(int row) {
    const std::string menu = "Window/Menu" + std::to_string(row);
    auto part = [&](const char* suffix) { return objectUIUpgradeWindow->FindChild(menu + suffix); };
    auto enable = [](engine::GameObject* go, bool on) {
        if (auto* b = go ? go->GetComponent<engine::Button>() : nullptr) b->interactable = on;
    };
    const int level = *upgradeLevel(row);
    if (upgradeMaxed(row)) {
        Support::setText(part("/ButtonUpgrade/Text"), "MAX");
        Support::setActive(part("/ButtonUpgrade/Gray"), true);
        enable(part("/ButtonUpgrade"), false);
        Support::setActive(part("/ButtonUpgradeReward/Gray"), true);
        enable(part("/ButtonUpgradeReward"), false);
    } else {
        // The table stores a price under the level it leads to, so at saved level 2 the row shows
        // the price of level 3. The paid button needs that much money; the advert button stays
        // enabled regardless.
        const int price = dataCode->getDataIdleUpgrade_Money(row, level + 1);
        const bool covered = mainCode->data_money >= price;
        Support::setText(part("/ButtonUpgrade/Text"), UtilityCode::num2Str(price));
        Support::setActive(part("/ButtonUpgrade/Gray"), !covered);
        enable(part("/ButtonUpgrade"), covered);
        Support::setActive(part("/ButtonUpgradeReward/Gray"), false);
        enable(part("/ButtonUpgradeReward"), true);
    }
    // Saved levels count from 0 and shown ones from 1.
    Support::setText(part("/Lv"), "Lv." + std::to_string(level + 1));
}

void IdleCode::finishUpgrade(int index, int reward) {
    if (!found_ || index < 0 || index >= UPGRADE_ROWS) return;
    // Past the top level the table has nothing to sell (its price reads -1).
    if (upgradeMaxed(index)) return;
    // A reference into the saved data, so raising it changes the save. The level goes up before
    // the price lookup: from 2 to 3 it charges the price of level 3, the same one updateUpgradeRow
    // displayed.
    int& level = *upgradeLevel(index);
    level += 1;
    if (reward == 0) mainCode->data_money -= dataCode->getDataIdleUpgrade_Money(index, level);
    mainCode->saveData();
    if (mainCode->utilityCode)
        mainCode->utilityCode->sendUACustomEvent_INT("upgrade", kUpgradeAnalytics[index], level);
    // Doctors already in the clinic received their speed earlier, so a new doctor speed (row 2)
    // has to be handed to them here.
    if (index != 2) return;
    const float speed = dataCode->getDataIdleUpgrade_Param(2, level);
    for (int k = 0; k < SLOT_MAX; ++k)
        if (WomanIdleAgentCode* w = person(k); w && w->TYPE == "DOCTOR") w->updateAgentSpeed(speed);
}

void IdleCode::showRewardUpgrade() {
    if (!found_) return;
    AdPacing::tryRewarded(*mainCode, *maxCode, "upgrade");
}

void IdleCode::addMoney(int num) {
    if (found_) mainCode->data_money = capped(static_cast<long long>(mainCode->data_money) + num);
}

void IdleCode::deleteMoney(int num) {
    if (found_) mainCode->data_money -= num;
}

void IdleCode::delayAddMoney(float delay, int num) {
    StartCoroutine(delayAddMoneyLater(delay, num));
}

engine::Coroutine IdleCode::delayAddMoneyLater(float delay, int num) {
    co_await engine::WaitForSeconds(delay);
    addMoney(num);
    // The money counts once the delay is over, and it is saved right then so that the collected
    // fee is kept.
    mainCode->saveData();
}

void IdleCode::payBed(int b) {
    const auto i = static_cast<std::size_t>(b);
    // Splits the bed number into floor and place on that floor. With BEDS_PER_FLOOR at 4, bed 6
    // would be place 2 on floor 1.
    const int price =
        dataCode->getDataIdleInfo_FloorOPenBedMoney(b / BEDS_PER_FLOOR, b % BEDS_PER_FLOOR);
    const int step = payStep(price);
    if (mainCode->data_money >= step) {
        vibrate();
        bed_money[i] += step;
        mainCode->data_money -= step;
        Support::setText(bedPart(b, "Money/base/TMP"), UtilityCode::num2Str(price - bed_money[i]));
        engine::GameObject* sign = bedPart(b, "Money");
        // Payments come every frame, so the sign's clip is started again only after it has
        // finished; otherwise it would stick at its first frame.
        if (!(mainCode->utilityCode &&
              mainCode->utilityCode->checkIsPlayAnimation(sign, "anim_money_up")))
            playClip(sign, "anim_money_up");
        if (int* saved = Support::entry(mainCode->data_idle_bed_open_money, b))
            *saved = bed_money[i];
        mainCode->saveData();
    }
    // Stands outside the money check: a bed whose payments already cover the price opens even if
    // the player cannot afford another instalment.
    if (bed_money[i] >= price) openBed(b);
}

void IdleCode::openBed(int b) {
    // Written before the checks below, since `bought` reads the saved flags and must count this
    // bed as well.
    if (int* on = Support::entry(mainCode->data_idle_bed_open_on, b)) *on = 1;
    if (int* money = Support::entry(mainCode->data_idle_bed_open_money, b)) *money = 0;
    if (mainCode->data_idle_first_bed_open == 0) {
        mainCode->data_idle_first_bed_open = 1;
        for (int other : {0, 2, 3}) Support::setActive(bedPart(other, "Money"), true);
        focus(WomanMyselfCode::FOCUS_FIRST_BED, floorPart(0, "CamPos"));
    }
    auto bought = [&](int bed) {
        return Support::entryOr(mainCode->data_idle_bed_open_on, bed, 0) == 1;
    };
    if (mainCode->data_idle_first_floor_all_bed_open == 0 && bought(0) && bought(1) && bought(2) &&
        bought(3)) {
        mainCode->data_idle_first_floor_all_bed_open = 1;
        for (const char* part : {"Money", "Point", "Arrow"})
            Support::setActive(floorPart(0, part), true);
        focus(WomanMyselfCode::FOCUS_FLOOR0_DONE, floorPart(0, "CamPos2"));
    }
    mainCode->saveData();
    playParticles(bedPart(b, "prefabEffectOpenSmoke"));
    setBed(b, 1, 0);
    playClip(bedPart(b, "Body"), "anim_bed_body_in");
    // Counts from bed_open, which setBed has just updated, so the new bed is included. The saved
    // flag makes the office open a single time.
    if (checkBedOpenMax() >= dataCode->getDataIdleInfo_OfficeOpenBedCount() &&
        mainCode->data_idle_office_open == 0) {
        mainCode->data_idle_office_open = 1;
        mainCode->saveData();
        focus(WomanMyselfCode::FOCUS_OFFICE,
              objectOffice ? objectOffice->FindChild("CamPos") : nullptr);
    }
}

void IdleCode::payFloor(int f) {
    // Points into the saved list, which serves as both running total and save. Without an entry
    // there is nowhere to record a payment, so none is taken.
    int* paid = Support::entry(mainCode->data_idle_floor_open_money, f);
    if (!paid) return;
    const int price = dataCode->getDataIdleInfo_FloorOpenMoney(f);
    const int step = payStep(price);
    if (mainCode->data_money >= step) {
        vibrate();
        *paid += step;
        mainCode->data_money -= step;
        Support::setText(floorPart(f, "Money/base/FLOOR_TMP"), UtilityCode::num2Str(price - *paid));
        engine::GameObject* sign = floorPart(f, "Money");
        if (!(mainCode->utilityCode &&
              mainCode->utilityCode->checkIsPlayAnimation(sign, "anim_money_up")))
            playClip(sign, "anim_money_up");
        mainCode->saveData();
    }
    if (*paid >= price) openNextFloor(f);
}

void IdleCode::openNextFloor(int f) {
    if (int* on = Support::entry(mainCode->data_idle_floor_open_on, f + 1)) *on = 1;
    // A floor's counter holds what was paid there towards the floor above it, so the new floor
    // begins at 0.
    if (int* money = Support::entry(mainCode->data_idle_floor_open_money, f + 1)) *money = 0;
    mainCode->saveData();
    if (mainCode->utilityCode)
        mainCode->utilityCode->sendUACustomEvent_INT("floor_open", "floor_index", f + 1);
    playParticles(floorPart(f, "Point/prefabEffectOpenSmoke"));
    openFloor(f + 1);
}

void IdleCode::openFloor(int index) {
    if (index < 0 || index >= SLOT_MAX) return;
    engine::GameObject* floor = objectFloor[static_cast<std::size_t>(index)];
    if (!floor || floor->activeSelf()) return;
    floor->SetActive(true);
    Support::setActive(floorPart(index, "Stoper"), true);
    // Clears the way up from the floor below, whose purchase is finished. The new floor keeps its
    // own barrier until the next one opens.
    for (const char* part : {"Stoper", "Money", "Arrow"})
        Support::setActive(floorPart(index - 1, part), false);
    if (index >= FLOOR_TOP)
        for (const char* part : {"Money", "Point", "Arrow"})
            Support::setActive(floorPart(index, part), false);
    // The new floor and the removed barrier change where people can walk, so the mesh has to be
    // built again.
    rebakeNavigation();
}

void IdleCode::rebakeNavigation() {
    if (navMeshSurface) navMeshSurface->BuildNavMesh();
}

void IdleCode::openOffice() {
    if (!objectOffice) return;
    playParticles(objectOffice->FindChild("prefabEffectOpenSmoke"));
    engine::GameObject* body = objectOffice->FindChild("Body");
    Support::setActive(body, true);
    playClip(body, "anim_office_body_in");
    Support::setActive(objectOfficeZone, true);
    open_office_look = true;
}

void IdleCode::layFee(int b) {
    const auto i = static_cast<std::size_t>(b);
    const int floor = floorOfBed(objectBed[i]);
    const float base =
        std::trunc(dataCode->getDataIdleUpgrade_Param(4, mainCode->data_idle_reward));
    // The upgrade value loses its fraction before the floor's factor applies, and the product is
    // cut once more: 50.7 becomes 50, and with a factor of 1.5 the fee is 75.
    bed_stock[i] = static_cast<int>(base * dataCode->getDataIdleInfo_FloorRewardMultiply(floor));
    Support::setActive(bedPart(b, "Stock"), true);
    const int pile = pileSize(floor);
    // Shows as many coins as the pile size. On floor 2 these are money0 to money5 and the rest are
    // hidden; flyCoins later launches the ones switched on here.
    for (int q = 0; q < COIN_MAX; ++q)
        Support::setActive(bedPart(b, "Stock/money" + std::to_string(q)), q < pile);
}

void IdleCode::collectFee(int b) {
    const auto i = static_cast<std::size_t>(b);
    bed_status[i] = BED_FREE;
    // The fee is passed by value, here and to the label below, before bed_stock is cleared further
    // down.
    delayAddMoney(kFeeDelay, bed_stock[i]);
    Support::setText(bedPart(b, "MoneyUp/anim/base/TMP"), "+" + UtilityCode::num2Str(bed_stock[i]));
    playClip(bedPart(b, "MoneyUp/anim"), "anim_money_num_up");
    bed_timer[i] = 0.0f;
    bed_finish[i] = 0;
    if (engine::GameObject* finish = bedPart(b, "Ope/icon_ope_gage_finish"))
        finish->transform().localScale = glm::vec3(0.0f);
    setGauge(b, 0.0f);
    bed_stock[i] = 0;
    // Hiding the parent leaves the coins' own activeSelf as layFee set it, and flyCoins reads just
    // that, so the coins still fly.
    Support::setActive(bedPart(b, "Stock"), false);
    flyCoins(b);
}

// The coins rise one after another, highest-numbered first.
void IdleCode::flyCoins(int b) {
    if (!prefabAirMoney) return;
    int n = 0;
    for (int q = COIN_MAX - 1; q >= 0; --q) {
        engine::GameObject* coin = bedPart(b, "Stock/money" + std::to_string(q));
        if (!coin || !coin->activeSelf()) continue;
        engine::GameObject* air = engine::Object::Instantiate(prefabAirMoney);
        if (!air) continue;
        air->transform().setPosition(coin->transform().position());
        if (engine::GameObject* money = air->FindChild("base/money"))
            money->transform().setRotation(coin->transform().rotation());
        if (auto* code = air->GetComponent<AirMoneyCode>()) {
            code->objectAirMoneyTarget = objectAirMoneyTarget;
            // With a pile of 4, coins 3, 2, 1 and 0 wait 0, 0.1, 0.2 and 0.3 seconds. Set right
            // after creation, because AirMoneyCode::Start reads it.
            code->timer = static_cast<float>(n) * kCoinInterval;
        }
        ++n;
    }
}

void IdleCode::pickUpBonus(int i) {
    // Marked as taken first; updateBonusZone asks for status 0, so the spot does not pay again in
    // the next frame.
    if (int* status = Support::entry(mainCode->data_idle_bonus_status, i)) *status = 1;
    playSE(1);
    vibrate();
    mainCode->data_money = capped(static_cast<long long>(mainCode->data_money) + hit_bonus_param);
    mainCode->saveData();
    engine::GameObject* spot = objectBonus[static_cast<std::size_t>(i)];
    if (!spot) return;
    Support::setActive(spot->FindChild("moneys"), false);
    Support::setText(spot->FindChild("MoneyUp/anim/base/TMP"),
                     "+" + std::to_string(hit_bonus_param));
    playClip(spot->FindChild("MoneyUp/anim"), "anim_money_num_up");
    playParticles(spot->FindChild("prefabMoneyUpper"));
}

int* IdleCode::upgradeLevel(int row) {
    // Returns a pointer so that finishUpgrade can raise the saved level in place. Rows outside 0
    // to 3 end at the reward level, so callers check the range beforehand.
    switch (row) {
        case 0:
            return &mainCode->data_idle_doctor_max;
        case 1:
            return &mainCode->data_idle_myself_speed;
        case 2:
            return &mainCode->data_idle_doctor_speed;
        case 3:
            return &mainCode->data_idle_ope_speed;
        default:
            return &mainCode->data_idle_reward;
    }
}

bool IdleCode::upgradeMaxed(int row) {
    const int level = *upgradeLevel(row);
    // A level above 6 is the top without asking the table; below that, a next value of -1 marks
    // the end of the row. At most a saved level of 7 is reached, shown as Lv.8.
    return level > 6 || static_cast<int>(dataCode->getDataIdleUpgrade_Param(row, level + 1)) == -1;
}

// ---- dispatcher and beds
// ----------------------------------------------------------------------------

void IdleCode::doAction() {
    if (!found_ || !action_flag) return;
    // Each empty slot first tries to become a customer for a free bed and, failing that, a doctor
    // for a waiting customer. The bed's status changes at once, which reserves it: the next slot
    // in this same pass no longer finds that bed.
    for (int k = 0; k < SLOT_MAX; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        if (!objectWoman[slot] && add_customer_active) {
            if (const int bed = checkBedFree(); bed != -1 && createPerson(k)) {
                bed_status[static_cast<std::size_t>(bed)] = BED_CUSTOMER_WALKING;
                setCustomer(k, bed);
            }
        }
        if (!objectWoman[slot]) {
            const int bed = checkBedCustomerOn();
            const int limit = static_cast<int>(
                dataCode->getDataIdleUpgrade_Param(0, mainCode->data_idle_doctor_max));
            // The limit is read from upgrade row 0. createPerson stands last in the condition, so
            // nobody is created without a bed to serve and room for another doctor.
            if (bed != -1 && checkMaxDoctor() < limit && createPerson(k)) {
                bed_status[static_cast<std::size_t>(bed)] = BED_DOCTOR_WALKING;
                setDoctor(k, bed);
            }
        }
        WomanIdleAgentCode* woman = person(k);
        // A person whose timer still runs is busy and is left alone until a later pass.
        if (!woman || woman->timer != 0.0f) continue;
        if (woman->TYPE == "CUSTOMER")
            actOnCustomer(k, *woman);
        else if (woman->TYPE == "DOCTOR")
            actOnDoctor(k, *woman);
    }
}

void IdleCode::actOnCustomer(int k, WomanIdleAgentCode& woman) {
    const int b = woman.index;
    if (b < 0 || b >= SLOT_MAX) return;
    int& status = bed_status[static_cast<std::size_t>(b)];
    switch (woman.status) {
        case WomanIdleAgentCode::STATUS_BED_ON_END:
            // The customer lies in bed through the whole treatment. The first pass after arrival
            // reports it as waiting; the next change comes when the doctor leaves, and then the
            // customer gets up.
            if (status == BED_CUSTOMER_WALKING) {
                status = BED_CUSTOMER_WAITING;
            } else if (status == BED_DOCTOR_LEAVING) {
                status = BED_CUSTOMER_UP;
                woman.setAction(1);
            }
            break;
        case WomanIdleAgentCode::STATUS_BED_OUT_END:
            woman.setAction(2);
            status = BED_FEE_WAITING;
            layFee(b);
            break;
        case WomanIdleAgentCode::STATUS_MOVE_HOME_END:
            engine::Object::Destroy(objectWoman[static_cast<std::size_t>(k)]);
            // Frees the slot, so a later pass can put a new customer or doctor there.
            objectWoman[static_cast<std::size_t>(k)] = nullptr;
            break;
        default:
            break;
    }
}

void IdleCode::actOnDoctor(int k, WomanIdleAgentCode& woman) {
    const int b = woman.index;
    const int status_now = woman.status;
    if (status_now == WomanIdleAgentCode::STATUS_BED_ON_END && b >= 0 && b < SLOT_MAX) {
        // One step is taken per pass: walking, treating, done, leaving, each in its own call
        // because the branches exclude each other.
        int& status = bed_status[static_cast<std::size_t>(b)];
        if (status == BED_CUSTOMER_WAITING) {
            status = BED_DOCTOR_WALKING;
        } else if (status == BED_DOCTOR_WALKING) {
            status = BED_DOCTOR_TREATING;
        } else if (status == BED_DOCTOR_TREATING) {
            // Tests for equality, so the code that advances bed_timer has to stop on exactly
            // BED_TIMER_DONE.
            if (bed_timer[static_cast<std::size_t>(b)] == BED_TIMER_DONE) {
                engine::Debug::Log("### timer is 60 from doctor!");
                status = BED_DOCTOR_DONE;
            }
        } else if (status == BED_DOCTOR_DONE) {
            status = BED_DOCTOR_LEAVING;
            woman.setAction(1);
        }
    } else if (status_now == WomanIdleAgentCode::STATUS_BED_OUT_END) {
        woman.setAction(2);
    } else if (status_now == WomanIdleAgentCode::STATUS_MOVE_HOME ||
               status_now == WomanIdleAgentCode::STATUS_MOVE_HOME_END) {
        // A doctor on the way home, or back there, takes the next waiting customer itself. Doctors
        // aren't destroyed here as customers are, so they keep their slot and count towards the
        // limit.
        if (const int bed = checkBedCustomerOn(); bed != -1) {
            bed_status[static_cast<std::size_t>(bed)] = BED_DOCTOR_WALKING;
            setDoctor(k, bed);
        }
    }
}

engine::GameObject* IdleCode::createPerson(int k) {
    if (!prefabWoman) return nullptr;
    engine::GameObject* go = engine::Object::Instantiate(prefabWoman);
    objectWoman[static_cast<std::size_t>(k)] = go;
    return go;
}

void IdleCode::setCustomer(int index, int bed_index) {
    bindPerson(index, bed_index, "CustomerTarget", "CustomerLook", "CUSTOMER");
}

void IdleCode::setDoctor(int index, int bed_index) {
    bindPerson(index, bed_index, "DoctorTarget", "DoctorLook", "DOCTOR");
}

void IdleCode::bindPerson(int k, int bed_index, const char* target, const char* look,
                          const std::string& type) {
    WomanIdleAgentCode* woman = person(k);
    if (!woman) return;
    woman->setAgent();
    woman->setIndex(bed_index);
    woman->setTarget(bedPart(bed_index, target));
    woman->setLook(bedPart(bed_index, look));
    // A re-bound doctor keeps the looks it was hired with.
    if (woman->TYPE != type) woman->addWoman(type);
    // Comes last, when the bed, target and look point are in place for the action to use.
    woman->setAction(0);
}

int IdleCode::checkBedFree() const {
    for (int b = 0; b < static_cast<int>(bed_on.size()); ++b) {
        const auto i = static_cast<std::size_t>(b);
        // The lowest-numbered free bed wins; -1 means there is none.
        if (bed_on[i] == 1 && bed_open[i] == 1 && bed_status[i] == BED_FREE) return b;
    }
    return -1;
}

int IdleCode::checkBedCustomerOn() const {
    for (int b = 0; b < static_cast<int>(bed_on.size()); ++b) {
        const auto i = static_cast<std::size_t>(b);
        // A finished timer rules the bed out, so a customer who has been treated does not get a
        // second doctor.
        if (bed_on[i] == 1 && bed_open[i] == 1 && bed_timer[i] != BED_TIMER_DONE &&
            bed_status[i] == BED_CUSTOMER_WAITING && !treatedByPlayer(b))
            return b;
    }
    return -1;
}

// The player's own patient needs no hired doctor: one bound to it would be
// sent off again at once, every tick, and serve no other bed meanwhile.
bool IdleCode::treatedByPlayer(int b) const {
    return womanMyselfCode && womanMyselfCode->ope && womanMyselfCode->ope_index == b;
}

int IdleCode::checkBedOpenMax() const {
    int n = 0;
    for (std::size_t i = 0; i < bed_on.size(); ++i) n += bed_on[i] == 1 && bed_open[i] == 1;
    return n;
}

int IdleCode::checkMaxDoctor() const {
    int n = 0;
    for (int k = 0; k < SLOT_MAX; ++k)
        if (const WomanIdleAgentCode* w = person(k)) n += w->TYPE == "DOCTOR";
    return n;
}

void IdleCode::setBed(int index, int open, int money) {
    // The status lists must have been sized by Start; an earlier call or a bad index is ignored.
    if (index < 0 || index >= SLOT_MAX || bed_on.size() != SLOT_MAX) return;
    const auto i = static_cast<std::size_t>(index);
    bed_on[i] = 1;
    bed_open[i] = open;
    bed_money[i] = money;
    bed_status[i] = BED_FREE;
    bed_timer[i] = 0.0f;
    bed_finish[i] = 0;
    bed_stock[i] = 0;
    // Other values keep the reset state above but leave the bed's parts as they are.
    if (open != 0 && open != 1) return;
    const bool bought = open == 1;
    Support::setActive(bedPart(index, "Body"), bought);
    Support::setActive(bedPart(index, "Under"), !bought);
    Support::setActive(bedPart(index, "Money"), !bought);
    for (const char* part : {"Ope", "Angry", "Arrow"})
        Support::setActive(bedPart(index, part), false);
    if (!bought) {
        const int price = dataCode->getDataIdleInfo_FloorOPenBedMoney(index / BEDS_PER_FLOOR,
                                                                      index % BEDS_PER_FLOOR);
        // Shows what is still to pay: a price of 500 with 120 paid gives 380.
        Support::setText(bedPart(index, "Money/base/TMP"), UtilityCode::num2Str(price - money));
    }
}

void IdleCode::delaySetActive(float delay, engine::ObjectHandle go, bool flag) {
    StartCoroutine(delaySetActiveLater(delay, go, flag));
}

engine::Coroutine IdleCode::delaySetActiveLater(float delay, engine::ObjectHandle go, bool flag) {
    co_await engine::WaitForSeconds(delay);
    Support::setActive(go, flag);
}

// ---- small helpers
// ------------------------------------------------------------------------------------

WomanIdleAgentCode* IdleCode::person(int k) const {
    if (k < 0 || k >= static_cast<int>(objectWoman.size())) return nullptr;
    engine::GameObject* go = objectWoman[static_cast<std::size_t>(k)];
    // Null covers an empty slot and a destroyed object alike, so callers need a single test.
    return go && !go->isDestroyed() ? go->GetComponent<WomanIdleAgentCode>() : nullptr;
}

int IdleCode::pileSize(int floor) {
    static constexpr int kPile[FLOOR_TOP + 1] = {2, 4, 6, 8, 10, 12, 15};
    // Floors beyond the table use its nearest end; floor 3 gets 8 coins.
    return kPile[std::clamp(floor, 0, FLOOR_TOP)];
}

int IdleCode::floorOfBed(const engine::GameObject* bed) {
    const engine::GameObject* parent = bed ? bed->parent() : nullptr;
    if (!parent) return 0;
    const std::string_view name = parent->name;
    const std::string_view prefix = kFloorPrefix;
    // The name has to be the prefix and one digit: "prefabFloors3" gives 3, while "prefabFloors12"
    // or another name falls back to floor 0.
    if (name.substr(0, prefix.size()) != prefix || name.size() != prefix.size() + 1) return 0;
    const char digit = name.back();
    return digit >= '0' && digit <= '0' + FLOOR_TOP ? digit - '0' : 0;
}

engine::GameObject* IdleCode::floorPart(int f, std::string_view path) const {
    if (f < 0 || f >= static_cast<int>(objectFloor.size())) return nullptr;
    engine::GameObject* floor = objectFloor[static_cast<std::size_t>(f)];
    return floor ? floor->FindChild(path) : nullptr;
}

engine::GameObject* IdleCode::bedPart(int b, std::string_view path) const {
    if (b < 0 || b >= static_cast<int>(objectBed.size())) return nullptr;
    engine::GameObject* bed = objectBed[static_cast<std::size_t>(b)];
    return bed ? bed->FindChild(path) : nullptr;
}

bool IdleCode::floorOpen(int f) const {
    // A floor without a saved entry counts as closed.
    return Support::entryOr(mainCode->data_idle_floor_open_on, f, 0) == 1;
}

bool IdleCode::bedPresent(int b) const {
    // bed_on becomes 1 in setBed, which Start calls just for slots that hold a bed, so this also
    // keeps the zones off empty slots and the index -1.
    return b >= 0 && b < static_cast<int>(bed_on.size()) &&
           bed_on[static_cast<std::size_t>(b)] == 1;
}

std::string IdleCode::lang(const std::vector<std::string>& texts) const {
    const auto i = static_cast<std::size_t>(mainCode->lang == 1 ? 1 : 0);
    // Language 1 takes the second text and the others the first. A list too short for that falls
    // back to its first text, and an empty list gives an empty string.
    return i < texts.size() ? texts[i] : (texts.empty() ? std::string{} : texts.front());
}

void IdleCode::playClip(engine::GameObject* go, const std::string& clip) {
    if (go && mainCode && mainCode->utilityCode) mainCode->utilityCode->setAnimation(go, clip);
}

void IdleCode::setGauge(int b, float fill) const {
    engine::GameObject* gauge = bedPart(b, "Ope/icon_ope_gage");
    if (auto* r = gauge ? gauge->GetComponent<engine::Renderer>() : nullptr)
        if (engine::MaterialPtr m = r->material()) m->SetFloat("_FillAmount", fill);
}

void IdleCode::vibrate() {
    // Uses mainCode unchecked, so callers have to make sure of found_ first; the same goes for
    // soundCode in playSE.
    if (mainCode->utilityCode) mainCode->utilityCode->playVib(mainCode->data_vib);
}

void IdleCode::playSE(int n) {
    soundCode->playSE(n, true);
}

void IdleCode::focus(int type, engine::GameObject* point) {
    if (!womanMyselfCode) return;
    // A missing camera point aims at the world origin, so the focus still runs.
    const glm::vec3 at = point ? point->transform().position() : glm::vec3(0.0f);
    womanMyselfCode->startFocus(type, 1, kFocusWait, at);
}

}  // namespace game
