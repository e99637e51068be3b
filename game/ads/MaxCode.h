#pragma once
// Drives the ad mediation service from "main": initialises it, creates the
// banner and medium rectangle, keeps one interstitial and one rewarded advert
// loaded, and turns the service's reports into four flags that scenes poll in
// their frame hooks. Reports arrive between frames.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/scene/Component.h"
#include "services/AdMediation.h"

namespace game {

class MaxCode : public engine::Component {
  public:
    MaxCode();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void initSdk();

    void showBanner();
    void hideBanner();
    void showMrec();
    void hideMrec();
    void changeMrecCenter();
    void changeMrecBottom();

    [[nodiscard]] bool checkInterstitial() const;
    void showInterstitial();
    [[nodiscard]] bool checkRewarded() const;
    void showRewarded();

    void setInterStitialDismissed(bool flag) { interstitial_dismissed = flag; }
    [[nodiscard]] bool checkInterStitialDismissed() const { return interstitial_dismissed; }
    void setInterStitialPlaying(bool flag) { interstitial_playing = flag; }
    [[nodiscard]] bool checkInterStitialPlaying() const { return interstitial_playing; }
    void setRewardedDismissed(bool flag) { rewarded_dismissed = flag; }
    [[nodiscard]] bool checkRewardedDismissed() const { return rewarded_dismissed; }
    void setRewardedPlaying(bool flag) { rewarded_playing = flag; }
    [[nodiscard]] bool checkRewardedPlaying() const { return rewarded_playing; }

    // Ad unit identifiers of both platforms, from the deployment settings.
    std::string ANDROID_BANNER_ADUNIT_ID;
    std::string ANDROID_MREC_ADUNIT_ID;
    std::string ANDROID_INTERSTITIAL_ADUNIT_ID;
    std::string ANDROID_REWARDED_ADUNIT_ID;
    std::string IOS_BANNER_ADUNIT_ID;
    std::string IOS_MREC_ADUNIT_ID;
    std::string IOS_INTERSTITIAL_ADUNIT_ID;
    std::string IOS_REWARDED_ADUNIT_ID;

    // The running platform's identifiers, copied on the first frame.
    std::string bannerAdUnitId;
    std::string mrecAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;

    bool interstitial_playing = false;
    bool interstitial_dismissed = false;
    bool rewarded_playing = false;
    bool rewarded_dismissed = false;

    static constexpr float kLoadRetrySeconds = 3.0f;

  private:
    void copyAdUnitIds();
    void initializeBannerAds();
    void initializeMRecAds();
    void initializeInterstitialAds();
    void initializeRewardedAds();
    void loadInterstitial();
    void loadRewardedAd();
    engine::Coroutine loadInterstitialLater();
    engine::Coroutine loadRewardedAdLater();

    [[nodiscard]] services::AdMediation& ads() const;

    void onInterstitialLoadFailed();
    void onInterstitialDisplayFailed();
    void onInterstitialHidden();
    void onRewardedLoadFailed();
    void onRewardedDisplayFailed();
    void onRewardedHidden();
    void onRewardedReceivedReward();
    // An advert's outcome belongs to the scene that showed it.
    [[nodiscard]] static bool sceneStillShown(int owner);
    void dropOutcomesOfLeftScenes();

    template <typename Event, typename Handler>
    void subscribe(Event& event, Handler handler) {
        const int id = event.add(std::move(handler));
        unsubscribers_.push_back([&event, id] { event.remove(id); });
    }

    int interstitialOwner_ = 0;  // the scene load that showed the advert
    int rewardedOwner_ = 0;
    services::AdMediation* ads_ = nullptr;  // the service our handlers are subscribed to
    std::vector<std::function<void()>> unsubscribers_;
};

}  // namespace game
