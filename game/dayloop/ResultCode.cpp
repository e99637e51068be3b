/*
 * Scores the finished day, plays the outcome and books the earnings. Start turns the step scores
 * into stars and a gauge limit; Update then reveals the stars, counts the money up with the gauge
 * and shows the buttons. The count is display only: the balance, the completion count and the day
 * change together in nextScene, which is reached after an interstitial, without one, or through
 * the message window that follows a rewarded advert. The played row comes from current_day_index
 * and the step lists, so these must be filled before this scene opens.
 */
#include "game/dayloop/ResultCode.h"

#include <algorithm>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/ads/AdPacing.h"
#include "game/ads/MaxCode.h"
#include "game/customer/WomanCode.h"
#include "game/data/DataCode.h"
#include "game/dayloop/DayLoopSupport.h"
#include "game/dayloop/RewardItems.h"
#include "game/main/LangCode.h"
#include "game/main/MainCode.h"
#include "game/main/SavedCounter.h"
#include "game/main/SoundCode.h"
#include "game/main/UtilityCode.h"

namespace game {
namespace {

using Support = DayLoopSupport;

// The lowest score counts as 20 percent, which guarantees one star and a fifth of the day's money.
constexpr float kMinimumFix = 20.0f;
// A day that contains this kind of play gets its own success animation.
constexpr int kTeethPlay = 9;

}  // namespace

ResultCode::ResultCode() {
    // Both slots start as null, and showOutcomeIcons checks them before playing.
    effectRainbow.resize(2, nullptr);
}

// ---- hooks ----------------------------------------------------------------------------------

void ResultCode::Awake() {
    findControllers();
}

void ResultCode::Start() {
    money = ac_type = reward_money = star_max = 0;
    gauge = gauge_max = fix = 0.0f;
    state = 0;
    timer = 0.5f;
    ac_flag = false;
    Support::setActive(objectUIButtonNext, false);
    Support::setActive(objectUILogo, false);
    Support::setActive(objectUIButtonNoThanks, false);
    if (!found_) return;
    if (womanCode) womanCode->setup();
    countStars();
    setResultBaseOnStar(false, -1, gauge_max);
    setResultBaseOnGauge(false, 0.0f);
    Support::setText(objectUIGaugeText, "+0");
    mainCode->showMoney(true, mainCode->data_money);
    setStatus();
    mainCode->playFade(false);
    mainCode->showMugen(false);
    maxCode->hideBanner();
    maxCode->changeMrecBottom();
    maxCode->showMrec();
    sendDayEvents();
    Support::playGameMusic(*soundCode);
    mainCode->setDebugText("");
}

// Single precision throughout, so 2 of 3 reads 66.66667 % and 3 stars.
void ResultCode::countStars() {
    // The step count is limited to the length of the list, so a count larger than the list cannot
    // read past its end.
    const int steps =
        std::clamp(mainCode->play_list_max, 0, static_cast<int>(mainCode->play_list.size()));
    int successes = 0;
    for (int i = 0; i < steps; ++i) {
        if (mainCode->play_list[static_cast<std::size_t>(i)] == kTeethPlay) ac_type = 1;
        if (Support::entryOr(mainCode->play_score_list, i, 0) == 1) ++successes;
    }
    // A day without plays scores like a day without successes.
    fix = steps > 0 ? static_cast<float>(successes) / static_cast<float>(steps) * 100.0f : 0.0f;
    engine::Debug::Log("### fix:" + Support::floatText(fix));
    if (fix < kMinimumFix) fix = kMinimumFix;
    // The fraction is dropped: 3 of 4 steps give 75, which is 3.75 and so 3 stars, with a gauge
    // limit of 0.75. No success at all gives 20, 1 star and 0.2.
    star_max = static_cast<int>(fix / 20.0f);
    gauge_max = fix / 100.0f;
}

void ResultCode::sendDayEvents() {
    UtilityCode* utility = mainCode->utilityCode;
    if (!utility) return;
    const int day = dataCode->getDataDays_Day(mainCode->current_day_index);
    // Sent on the first completion only. It works because nextScene raises the count later, when
    // the player leaves.
    if (Support::entryOr(mainCode->data_day_complete_count, mainCode->current_day_index, 0) == 0)
        utility->sendUACustomEvent_INT_STR("level_complete", "level_index", day, "dl_version",
                                           mainCode->data_dl_version);
    utility->sendUACustomEvent_STR("game_end", "game_mode", "ope");
}

void ResultCode::Update() {
    if (!found_) return;
    // Runs ahead of the pause, so the customer already reacts during the first half second.
    if (!ac_flag) playOutcome();
    switch (pauseThenAdvert(timer)) {
        case AdWait::Playing:
            return;
        case AdWait::InterstitialDismissed:
            nextScene(false);
            return;
        case AdWait::RewardEarned:
            // The window only announces the tripled sum; it is booked when the player closes the
            // window. The product is widened to 64 bits, because three times a large int might not
            // fit.
            mainCode->showSystemWindow(
                true,
                moneyMessage() + "\n+" + std::to_string(static_cast<long long>(reward_money) * 3));
            return;
        case AdWait::None:
            break;
    }
    if (systemWindowOpen()) {
        if (mainCode->input_system_button) {
            mainCode->clearInputFlags();
            playButtonSound();
            mainCode->showSystemWindow(false, "");
            nextScene(true);
        }
        return;
    }
    runState();
}

void ResultCode::playOutcome() {
    ac_flag = true;
    const char* outcome = "FAILED";
    // Three stars separate success from failure: 1 of 2 steps gives 50 percent, 2 stars and
    // "FAILED".
    if (star_max >= 3) outcome = ac_type == 1 ? "SUCCESS_TEETH" : "SUCCESS";
    if (mainCode->utilityCode) mainCode->utilityCode->crossFade(objectWoman, outcome);
}

void ResultCode::runState() {
    switch (state) {
        case 0:
            // delayStars expects the index of the last star to light, so 3 stars are passed as 2.
            setResultBaseOnStar(true, star_max - 1, gauge_max);
            state = 1;
            timer = kStepWait;
            break;
        // No pause is set while counting, so this step repeats frame by frame until countMoney
        // moves on to state 2.
        case 1:
            countMoney();
            break;
        case 2:
            Support::setActive(objectUIButtonNext, true);
            Support::setActive(objectUIButtonNoThanks, true);
            state = 3;
            break;
        default:  // 3: the buttons act
            break;
    }
}

// The gauge fills at one unit a second, so the count lasts gauge_max seconds.
void ResultCode::countMoney() {
    // The minimum makes the last step land exactly on gauge_max, which is why the exact comparison
    // further down can end the count.
    gauge = std::min(gauge + engine::Time::deltaTime, gauge_max);
    const int dayMoney = dataCode->getDataDays_Money(mainCode->current_day_index);
    // The sum is cut to whole units: with day money of 300 and a limit of 0.75 the count ends at
    // 225.
    money = static_cast<int>(gauge * static_cast<float>(dayMoney));
    Support::setText(objectUIGaugeText, "+" + UtilityCode::num2Str(money));
    reward_money = money;
    setResultBaseOnGauge(true, gauge);
    // Shows the balance as it would be after this day. data_money itself stays unchanged until
    // nextScene.
    mainCode->showMoney(true, Support::addMoney(mainCode->data_money, money));
    if (gauge != gauge_max) return;
    showOutcomeIcons();
    state = 2;
    timer = kStepWait;
}

void ResultCode::showOutcomeIcons() {
    // The day's verdict sounds as its face appears, outside the effects' turn.
    soundCode->playSE(star_max >= 3 ? SoundCode::SE_SUCCESS : SoundCode::SE_FAIL, false);
    if (star_max >= 3)
        for (engine::ParticleSystem* rainbow : effectRainbow)
            if (rainbow) rainbow->Play();
    if (!objectUIFaces) return;
    // The star count picks the child object, for instance "Face3".
    Support::setActive(objectUIFaces->FindChild("Face" + std::to_string(star_max)), true);
    if (mainCode->utilityCode)
        mainCode->utilityCode->setAnimation(objectUIFaces, "anim_face_icon_in");
}

// ---- display --------------------------------------------------------------------------------

engine::GameObject* ResultCode::star(int i, const char* part) const {
    if (!objectUIResultBase) return nullptr;
    return objectUIResultBase->FindChild("Star" + std::to_string(i) + "/" + part);
}

// With false it just resets the row to unlit stars. With true it also shrinks the lit stars to
// nothing and starts their timed reveal. The gauge argument is ignored.
void ResultCode::setResultBaseOnStar(bool flag, int stars, float /*gauge*/) {
    for (int i = 0; i < STAR_MAX; ++i) {
        engine::GameObject* on = star(i, "On");
        Support::setActive(on, false);
        if (flag && on) on->transform().localScale = glm::vec3(0.0f);
        Support::setActive(star(i, "Off"), true);
    }
    if (flag) StartCoroutine("delayStars", delayStars(stars));
}

engine::Coroutine ResultCode::delayStars(int index) {
    for (int i = 0; i < STAR_MAX; ++i) {
        co_await engine::WaitForSeconds(kStarInterval);
        // Star i is switched on after i + 1 intervals. Later rounds pass without effect once the
        // index is reached, and the money count does not wait for the reveal.
        if (i <= index) Support::setActive(star(i, "On"), true);
    }
}

void ResultCode::setResultBaseOnGauge(bool flag, float param) {
    engine::GameObject* in =
        objectUIResultBase ? objectUIResultBase->FindChild("Gauge/In") : nullptr;
    if (auto* image = in ? in->GetComponent<engine::Image>() : nullptr)
        image->setFillAmount(flag ? param : 0.0f);
}

void ResultCode::setStatus() {
    if (found_) Support::setSprite(objectUIPhoto, Support::photoSprite(*mainCode));
}

bool ResultCode::systemWindowOpen() const {
    return mainCode->objectUISystemWindow && mainCode->objectUISystemWindow->activeSelf();
}

// ---- buttons and leaving --------------------------------------------------------------------

void ResultCode::pushedNextButton() {
    if (!found_) return;
    playButtonSound();
    // Nothing is paid here. The reward reaches Update through the advert flags, and the day stays
    // unbooked until then.
    AdPacing::tryRewarded(*mainCode, *maxCode, "result");
}

void ResultCode::pushedNoThanksButton() {
    if (!found_) return;
    playButtonSound();
    // If an interstitial is shown, Update leaves the screen once it is dismissed; otherwise the
    // screen is left at once.
    if (!AdPacing::tryStageInterstitial(*mainCode, *maxCode)) nextScene(false);
}

// Books the day once, however the player leaves.
void ResultCode::nextScene(bool rewarded) {
    // left_ is set before anything is booked, so a second call before the scene changes cannot pay
    // or count the day again.
    if (!found_ || left_) return;
    left_ = true;
    playButtonSound();
    maxCode->hideMrec();
    const int day = mainCode->current_day_index;
    if (int* completed = Support::entry(mainCode->data_day_complete_count, day))
        *completed = SavedCounter::next(*completed);
    // The completion was booked on the played day; this moves the saved day on, so the next scene
    // prepares the following customer.
    mainCode->data_current_day_index =
        Support::nextDayIndex(mainCode->data_current_day_index, dataCode->USE_DAYS_MAX);
    // A count of 225 becomes 675 with the reward. It is widened before the multiplication, and
    // addMoney then applies the cap.
    const long long earned = rewarded ? static_cast<long long>(money) * 3 : money;
    mainCode->data_money = Support::addMoney(mainCode->data_money, earned);
    mainCode->saveData();
    mainCode->showMoney(false, -1);
    // The item index was set by IntroCode::startPlay. A day without an item goes straight on to
    // "photo".
    const bool item = RewardItems::isItem(mainCode->current_get_reward_item_index);
    engine::SceneManager::LoadScene(item ? "reward_item" : "photo");
}

std::string ResultCode::moneyMessage() const {
    // Falls back from the main controller's language object to a lookup by name, and then to a
    // fixed English text, so the window always has something to say.
    LangCode* lang = mainCode->langCode ? mainCode->langCode
                                        : engine::GameObject::FindComponent<LangCode>("LangCode");
    return lang ? LangCode::pick(lang->LANG_UI_GET_MONEY, mainCode->lang) : "Get money!";
}

}  // namespace game
