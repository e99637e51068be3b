/*
 * Decides when a scene may show an advert and turns the advert flags into one answer per frame. A
 * try function checks its conditions, sends the analytics event and starts the advert through
 * MaxCode; the scene then calls poll each frame until the outcome arrives, which also restarts the
 * pacing timer. No state is kept here: the timers live on MainCode and the flags on MaxCode.
 */
#include "game/ads/AdPacing.h"

#include "game/ads/MaxCode.h"
#include "game/data/DataCode.h"
#include "game/main/MainCode.h"
#include "game/main/RemoteConfigCode.h"
#include "game/main/SavedCounter.h"
#include "game/main/UtilityCode.h"

namespace game {
namespace {

// Without dataCode interstitials count as off.
bool interstitialsOn(const MainCode& main) {
    return main.dataCode && main.dataCode->USE_INTERSTITIAL == 1;
}

bool showWhenDue(MainCode& main, MaxCode& max, float timer, const std::string& intName,
                 int intValue) {
    // Exactly 0: the timer stops at 0 and stays there until reset.
    if (!(max.checkInterstitial() && timer == 0.0f && interstitialsOn(main))) return false;
    // Without utilityCode only the event is skipped; the advert still shows.
    if (main.utilityCode)
        main.utilityCode->sendUACustomEvent_INT_STR("watch_interstitial", intName, intValue,
                                                    "dl_version", main.data_dl_version);
    max.showInterstitial();
    return true;
}

}  // namespace

bool AdPacing::tryInterstitial(MainCode& main, MaxCode& max, const std::string& intName,
                               int intValue) {
    return showWhenDue(main, max, main.interstitial_timer, intName, intValue);
}

bool AdPacing::tryStageInterstitial(MainCode& main, MaxCode& max) {
    // The -1 for a missing dataCode is never sent, because interstitialsOn refuses in that case.
    const int day = main.dataCode ? main.dataCode->getDataDays_Day(main.current_day_index) : -1;
    return tryInterstitial(main, max, "stage_no", day);
}

bool AdPacing::tryRewardItemInterstitial(MainCode& main, MaxCode& max) {
    return tryInterstitial(main, max, "intro", -1);
}

bool AdPacing::tryIdleInterstitial(MainCode& main, MaxCode& max) {
    return showWhenDue(main, max, main.idle_interstitial_timer, "idle", -1);
}

bool AdPacing::tryRewarded(MainCode& main, MaxCode& max, const std::string& placement) {
    if (!max.checkRewarded()) return false;
    // Counted and saved before the advert starts, so one that then fails to display stays counted.
    main.data_reward_show_count = SavedCounter::next(main.data_reward_show_count);
    main.saveData();
    if (main.utilityCode)
        main.utilityCode->sendUACustomEvent_INT("watch_ad", placement, main.data_reward_show_count);
    max.showRewarded();
    return true;
}

void AdPacing::resetTimer(MainCode& main, AdPacer pacer) {
    const RemoteConfigCode* remote = main.remoteConfigCode;
    if (pacer == AdPacer::Clinic)
        main.idle_interstitial_timer =
            remote ? remote->IDLE_INTERSTITIAL_DISTANCE_TIME : kDefaultIdleDistance;
    else
        main.interstitial_timer = remote ? remote->INTERSTITIAL_DISTANCE_TIME : kDefaultDistance;
}

// Reports at most one outcome per call; if both dismissed flags are set, the interstitial comes
// first and the reward on a later call. The playing checks come before the dismissed ones, so a
// reward earned while the advert is still open is held back until it closes. A rewarded advert
// closed without a reward gives None and leaves the timer alone.
AdWait AdPacing::poll(MainCode& main, MaxCode& max, AdPacer pacer) {
    if (max.interstitial_playing) return AdWait::Playing;
    if (max.interstitial_dismissed) {
        max.interstitial_dismissed = false;
        resetTimer(main, pacer);
        return AdWait::InterstitialDismissed;
    }
    if (max.rewarded_playing) return AdWait::Playing;
    if (max.rewarded_dismissed) {
        // A rewarded advert also restarts the interstitial distance.
        max.rewarded_dismissed = false;
        resetTimer(main, pacer);
        return AdWait::RewardEarned;
    }
    return AdWait::None;
}

}  // namespace game
