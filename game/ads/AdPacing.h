#pragma once
// The interstitial pacing rules and the advert wait that every scene showing
// adverts applies, kept in one place. Scenes call these from their frame hook
// and button handlers; the pacing timers live on the main controller.
#include <string>

namespace game {

class MainCode;
class MaxCode;

// What the scene's frame hook does after polling the advert flags.
enum class AdWait {
    None,                   // no advert business: run the frame as usual
    Playing,                // an advert is on screen: do nothing this frame
    InterstitialDismissed,  // closed or failed to show: perform the postponed action
    RewardEarned,           // grant the scene's reward
};

// Which pacing timer and distance a scene uses.
enum class AdPacer { DayFlow, Clinic };

class AdPacing {
  public:
    // The day flow's opportunity rule: an interstitial is ready, interstitial_timer
    // is exactly 0 and USE_INTERSTITIAL is 1. Then "watch_interstitial" is sent
    // with the integer parameter given and "dl_version", and the interstitial
    // shows. Returns true when it showed (the caller postpones its action).
    static bool tryInterstitial(MainCode& main, MaxCode& max, const std::string& intName,
                                int intValue);
    // The opportunity after a play and on the home and result screens: "stage_no" = Day.
    static bool tryStageInterstitial(MainCode& main, MaxCode& max);
    // The reward item scene's no-thanks: "intro" = -1.
    static bool tryRewardItemInterstitial(MainCode& main, MaxCode& max);
    // The clinic's rule on its action tick: idle_interstitial_timer and "idle" = -1.
    static bool tryIdleInterstitial(MainCode& main, MaxCode& max);

    // A rewarded placement: when an advert is ready, count it in
    // data_reward_show_count, save, send "watch_ad" with placement = the new
    // count and show it. Returns false (and does nothing) when none is ready.
    static bool tryRewarded(MainCode& main, MaxCode& max, const std::string& placement);

    // The wait at the top of a frame hook: clears the flag it reports and resets
    // the pacer's timer to its distance time after an interstitial or a reward.
    static AdWait poll(MainCode& main, MaxCode& max, AdPacer pacer = AdPacer::DayFlow);

    // Sets the pacer's timer to its distance time (60 s / 180 s before the
    // remote configuration is known).
    static void resetTimer(MainCode& main, AdPacer pacer);

    static constexpr float kDefaultDistance = 60.0f;
    static constexpr float kDefaultIdleDistance = 180.0f;
};

}  // namespace game
