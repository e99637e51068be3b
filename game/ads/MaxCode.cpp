/*
 * Connects the game to the ad mediation service. Start subscribes and initialises the service,
 * whose ready report creates the advert views, requests the first interstitial and rewarded advert
 * and loads the "resource" scene. Showing an advert sets its playing flag and remembers the active
 * scene; later reports clear that flag, record the outcome and request the next advert. Scenes
 * read the flags through AdPacing::poll, and an outcome whose scene has been left is dropped
 * before it can be acted on.
 */
#include "game/ads/MaxCode.h"

#include "engine/core/Color.h"
#include "engine/core/Debug.h"
#include "engine/platform/Settings.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace game {

using services::AdMediation;
using services::AdViewPosition;

namespace {
std::string setting(std::string_view key) {
    return engine::Settings::get(key);
}
}  // namespace

MaxCode::MaxCode() {
    // The settings are registered before the reads below ask for them.
    AdMediation::registerSettings();
    ANDROID_BANNER_ADUNIT_ID = setting(AdMediation::kAndroidBannerSetting);
    ANDROID_MREC_ADUNIT_ID = setting(AdMediation::kAndroidMrecSetting);
    ANDROID_INTERSTITIAL_ADUNIT_ID = setting(AdMediation::kAndroidInterstitialSetting);
    ANDROID_REWARDED_ADUNIT_ID = setting(AdMediation::kAndroidRewardedSetting);
    IOS_BANNER_ADUNIT_ID = setting(AdMediation::kIosBannerSetting);
    IOS_MREC_ADUNIT_ID = setting(AdMediation::kIosMrecSetting);
    IOS_INTERSTITIAL_ADUNIT_ID = setting(AdMediation::kIosInterstitialSetting);
    IOS_REWARDED_ADUNIT_ID = setting(AdMediation::kIosRewardedSetting);
}

// ---- start-up ------------------------------------------------------------------------------

void MaxCode::Start() {
    interstitial_playing = false;
    interstitial_dismissed = false;
    rewarded_playing = false;
    rewarded_dismissed = false;
    // Must come before initSdk, whose create and load calls pass these identifiers.
    copyAdUnitIds();

    // Remembered so that OnDestroy can tell whether the service holding our handlers is still the
    // installed one.
    ads_ = &AdMediation::instance();
    subscribe(ads_->onSdkInitialized, [] { engine::Debug::Log("###:Max:SdkInitializedEvent"); });
    ads_->setSdkKey(setting(AdMediation::kSdkKeySetting));
    ads_->initializeSdk();
    // The game stays in "main" until the service is ready.
    subscribe(ads_->onSdkInitialized, [this] {
        // Runs before the scene change so that the banner and medium rectangle are created before
        // the next scene can ask to show them.
        initSdk();
        engine::SceneManager::LoadScene("resource");
    });
}

// Runs before any scene component's frame hook ("main" is built first), so a
// scene loaded after an advert was shown never sees that advert's outcome.
void MaxCode::Update() {
    // The report handlers make the same check; this one catches an outcome recorded while its
    // scene was shown but not yet polled when the scene was left.
    dropOutcomesOfLeftScenes();
}

void MaxCode::OnDestroy() {
    // The service outlives scenes; drop our handlers unless it was replaced meanwhile.
    if (ads_ && AdMediation::installed() == ads_)
        for (auto& unsubscribe : unsubscribers_) unsubscribe();
    // If the service was replaced, these closures still refer to events of the old one, so they
    // are discarded without being called.
    unsubscribers_.clear();
    ads_ = nullptr;
}

// Looks the service up on each call, whereas ads_ stays the one that Start subscribed to.
services::AdMediation& MaxCode::ads() const {
    return AdMediation::instance();
}

void MaxCode::copyAdUnitIds() {
    // This build is the Android one.
    bannerAdUnitId = ANDROID_BANNER_ADUNIT_ID;
    mrecAdUnitId = ANDROID_MREC_ADUNIT_ID;
    interstitialAdUnitId = ANDROID_INTERSTITIAL_ADUNIT_ID;
    rewardedAdUnitId = ANDROID_REWARDED_ADUNIT_ID;
}

void MaxCode::initSdk() {
    engine::Debug::Log("###:Max:initSdk");
    initializeBannerAds();
    initializeMRecAds();
    initializeInterstitialAds();
    initializeRewardedAds();
}

void MaxCode::initializeBannerAds() {
    engine::Debug::Log("###:Max:InitializeBannerAds");
    ads().createBanner(bannerAdUnitId, AdViewPosition::BottomCenter);
    ads().setBannerBackgroundColor(bannerAdUnitId, engine::Color::clear());
}

void MaxCode::initializeMRecAds() {
    engine::Debug::Log("###:Max:InitializeMRecAds");
    ads().createMRec(mrecAdUnitId, AdViewPosition::Centered);
}

// The handlers are added before the first load so that a failure of that load is heard and starts
// the retry. There is no handler for a successful load, because checkInterstitial asks the service
// directly.
void MaxCode::initializeInterstitialAds() {
    engine::Debug::Log("###:Max:InitializeInterstitialAds");
    subscribe(ads().onInterstitialLoadFailed,
              [this](const std::string&, const services::AdError&) { onInterstitialLoadFailed(); });
    subscribe(ads().onInterstitialDisplayFailed,
              [this](const services::AdError&, const services::AdInfo&) {
                  onInterstitialDisplayFailed();
              });
    subscribe(ads().onInterstitialHidden,
              [this](const services::AdInfo&) { onInterstitialHidden(); });
    loadInterstitial();
}

// Closing and earning the reward are separate reports: the first ends rewarded_playing, the second
// sets rewarded_dismissed. An advert closed early therefore grants nothing.
void MaxCode::initializeRewardedAds() {
    subscribe(ads().onRewardedLoadFailed,
              [this](const std::string&, const services::AdError&) { onRewardedLoadFailed(); });
    subscribe(
        ads().onRewardedDisplayFailed,
        [this](const services::AdError&, const services::AdInfo&) { onRewardedDisplayFailed(); });
    subscribe(ads().onRewardedHidden, [this](const services::AdInfo&) { onRewardedHidden(); });
    subscribe(
        ads().onRewardedReceivedReward,
        [this](const services::AdReward&, const services::AdInfo&) { onRewardedReceivedReward(); });
    loadRewardedAd();
}

// ---- loading ------------------------------------------------------------------------------------

void MaxCode::loadInterstitial() {
    ads().loadInterstitial(interstitialAdUnitId);
}

void MaxCode::loadRewardedAd() {
    ads().loadRewardedAd(rewardedAdUnitId);
}

// Waits 3 seconds and asks again. Another failure report starts a new coroutine, so the retries go
// on without a limit until a load succeeds.
engine::Coroutine MaxCode::loadInterstitialLater() {
    co_await engine::WaitForSeconds(kLoadRetrySeconds);
    loadInterstitial();
}

engine::Coroutine MaxCode::loadRewardedAdLater() {
    co_await engine::WaitForSeconds(kLoadRetrySeconds);
    loadRewardedAd();
}

// ---- service reports ---------------------------------------------------------------------------

void MaxCode::onInterstitialLoadFailed() {
    StartCoroutine(loadInterstitialLater());
}

// False as soon as another scene load is pending, even while the owner is still active. For
// example, an advert shown by scene 5 loses its outcome if scene 6 is active, or if 5 is active
// but about to be replaced.
bool MaxCode::sceneStillShown(int owner) {
    return owner == engine::SceneManager::activeSceneHandle() &&
           !engine::World::current().loadPending();
}

// With the flag cleared, AdPacing::poll never reports the outcome, so a new scene neither runs the
// old one's postponed action nor grants its reward. The pacing timer is not restarted either.
void MaxCode::dropOutcomesOfLeftScenes() {
    if (interstitial_dismissed && !sceneStillShown(interstitialOwner_)) {
        engine::Debug::Log("###:Max:interstitial closed after its scene was left");
        interstitial_dismissed = false;
    }
    if (rewarded_dismissed && !sceneStillShown(rewardedOwner_)) {
        engine::Debug::Log("###:Max:reward earned after its scene was left");
        rewarded_dismissed = false;
    }
}

// A failed display counts as a closed advert, because the scene has postponed its action until
// interstitial_dismissed is set.
void MaxCode::onInterstitialDisplayFailed() {
    engine::Debug::Log("###:Max:InterstitialFailedToDisplayEvent");
    interstitial_dismissed = true;
    interstitial_playing = false;
    // Must follow the assignment above, since it only acts on a flag that is already set.
    dropOutcomesOfLeftScenes();
    loadInterstitial();
}

void MaxCode::onInterstitialHidden() {
    engine::Debug::Log("###:Max:OnInterstitialHiddenEvent");
    interstitial_dismissed = true;
    interstitial_playing = false;
    dropOutcomesOfLeftScenes();
    // The next advert is requested at once; only a failed load waits before trying again.
    loadInterstitial();
}

void MaxCode::onRewardedLoadFailed() {
    StartCoroutine(loadRewardedAdLater());
}

// Leaves rewarded_dismissed unset, so poll goes from Playing to None and no reward is granted.
void MaxCode::onRewardedDisplayFailed() {
    rewarded_playing = false;
    loadRewardedAd();
}

void MaxCode::onRewardedHidden() {
    engine::Debug::Log("###:Max:OnRewardedAdHiddenEvent");
    rewarded_playing = false;
    loadRewardedAd();
}

// Does not touch rewarded_playing, which onRewardedHidden clears. When this report comes while the
// advert is open, poll keeps answering Playing and gives RewardEarned only after it closes.
void MaxCode::onRewardedReceivedReward() {
    engine::Debug::Log("###:Max:OnRewardedAdReceivedRewardEvent");
    rewarded_dismissed = true;
    dropOutcomesOfLeftScenes();
}

// ---- placements
// -----------------------------------------------------------------------------------

void MaxCode::showBanner() {
    engine::Debug::Log("###:Max:showBanner");
    ads().showBanner(bannerAdUnitId);
}

void MaxCode::hideBanner() {
    engine::Debug::Log("###:Max:hideBanner");
    ads().hideBanner(bannerAdUnitId);
}

void MaxCode::showMrec() {
    engine::Debug::Log("###:Max:showMrec");
    ads().showMRec(mrecAdUnitId);
}

void MaxCode::hideMrec() {
    engine::Debug::Log("###:Max:hideMrec");
    ads().hideMRec(mrecAdUnitId);
}

void MaxCode::changeMrecCenter() {
    engine::Debug::Log("###:Max:changeMrecCenter");
    ads().updateMRecPosition(mrecAdUnitId, AdViewPosition::Centered);
}

void MaxCode::changeMrecBottom() {
    engine::Debug::Log("###:Max:changeMrecBottom");
    ads().updateMRecPosition(mrecAdUnitId, AdViewPosition::BottomCenter);
}

bool MaxCode::checkInterstitial() const {
    return ads().isInterstitialReady(interstitialAdUnitId);
}

void MaxCode::showInterstitial() {
    engine::Debug::Log("###:Max:showInterstitial");
    // With nothing ready the flags stay as they were, so a caller waiting on them would see no
    // outcome.
    if (!checkInterstitial()) return;
    // Flags and owner are set before the service is called, so a report arriving during that call
    // is not overwritten and is checked against the right scene.
    interstitial_dismissed = false;
    interstitial_playing = true;
    interstitialOwner_ = engine::SceneManager::activeSceneHandle();
    ads().showInterstitial(interstitialAdUnitId);
}

bool MaxCode::checkRewarded() const {
    engine::Debug::Log("###:Max:checkRewarded");
    return ads().isRewardedAdReady(rewardedAdUnitId);
}

void MaxCode::showRewarded() {
    engine::Debug::Log("###:Max:reward_show");
    if (!ads().isRewardedAdReady(rewardedAdUnitId)) return;
    // Clears a reward left over from an earlier advert, which would otherwise be granted once this
    // one closes.
    rewarded_dismissed = false;
    rewarded_playing = true;
    rewardedOwner_ = engine::SceneManager::activeSceneHandle();
    ads().showRewardedAd(rewardedAdUnitId);
}

}  // namespace game
