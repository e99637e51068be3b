#pragma once
// The ad mediation service: banner, medium rectangle, interstitial and rewarded
// adverts, its initialisation notification and its consent settings. Reports
// are delivered on the main thread between frames, never from another thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "services/AdMediationEvent.h"

namespace services {

enum class AdFormat { Banner, MRec, Interstitial, Rewarded };

enum class AdViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    double revenue = 0.0;  // of one impression, in US dollars
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

class AdMediation {
  public:
    // Deployment values, all secret: they identify the publisher's account.
    static constexpr std::string_view kSdkKeySetting = "ads.sdk_key";
    static constexpr std::string_view kAndroidBannerSetting = "ads.android.banner_ad_unit_id";
    static constexpr std::string_view kAndroidMrecSetting = "ads.android.mrec_ad_unit_id";
    static constexpr std::string_view kAndroidInterstitialSetting =
        "ads.android.interstitial_ad_unit_id";
    static constexpr std::string_view kAndroidRewardedSetting = "ads.android.rewarded_ad_unit_id";
    static constexpr std::string_view kIosBannerSetting = "ads.ios.banner_ad_unit_id";
    static constexpr std::string_view kIosMrecSetting = "ads.ios.mrec_ad_unit_id";
    static constexpr std::string_view kIosInterstitialSetting = "ads.ios.interstitial_ad_unit_id";
    static constexpr std::string_view kIosRewardedSetting = "ads.ios.rewarded_ad_unit_id";
    // Declares the nine deployment settings (empty unless configured) as secrets.
    static void registerSettings();

    static constexpr int kErrorNoFill = 204;
    static constexpr int kErrorNotInitialised = -5;
    static constexpr int kErrorInternal = -1;
    static constexpr int kErrorDisplay = -23;

    AdMediation() = default;
    AdMediation(const AdMediation&) = delete;
    AdMediation& operator=(const AdMediation&) = delete;
    virtual ~AdMediation() = default;

    static AdMediation& instance();
    // The service in use, or null before the first instance() and after a reset.
    [[nodiscard]] static AdMediation* installed();
    static void install(std::unique_ptr<AdMediation> service);
    static void resetInstance();
    // A full-screen advert of this format is asked to show, whichever service is installed.
    [[nodiscard]] static AdMediationEvent<AdFormat>& showsStarted();

    // ---- initialisation -----------------------------------------------------------
    virtual void setSdkKey(std::string sdkKey) = 0;
    // Reports onSdkInitialized when done; asked again once initialised, it reports again.
    virtual void initializeSdk() = 0;
    [[nodiscard]] virtual bool isInitialized() const = 0;

    // ---- banner and medium rectangle ------------------------------------------------
    virtual void createBanner(const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void setBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;
    virtual void showBanner(const std::string& adUnitId) = 0;
    virtual void hideBanner(const std::string& adUnitId) = 0;
    virtual void createMRec(const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void updateMRecPosition(const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void showMRec(const std::string& adUnitId) = 0;
    virtual void hideMRec(const std::string& adUnitId) = 0;

    // ---- full-screen adverts ----------------------------------------------------------
    virtual void loadInterstitial(const std::string& adUnitId) = 0;
    [[nodiscard]] virtual bool isInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void showInterstitial(const std::string& adUnitId) = 0;
    virtual void loadRewardedAd(const std::string& adUnitId) = 0;
    [[nodiscard]] virtual bool isRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void showRewardedAd(const std::string& adUnitId) = 0;

    // ---- consent ------------------------------------------------------------------------
    virtual void setDoNotSell(bool doNotSell) = 0;
    virtual void setHasUserConsent(bool hasUserConsent) = 0;
    [[nodiscard]] virtual bool isDoNotSell() const = 0;
    [[nodiscard]] virtual bool hasUserConsent() const = 0;
    [[nodiscard]] virtual bool isUserConsentSet() const = 0;
    // Shows the consent flow again for a player who already answered it; the
    // callback gets the error, if any, once the flow has closed.
    virtual void showCmpForExistingUser(std::function<void(std::optional<AdError>)> onDone) = 0;

    // ---- reports ----------------------------------------------------------------------------
    AdMediationEvent<> onSdkInitialized;

    AdMediationEvent<const AdInfo&> onBannerLoaded;
    AdMediationEvent<const std::string&, const AdError&> onBannerLoadFailed;
    AdMediationEvent<const AdInfo&> onMRecLoaded;
    AdMediationEvent<const std::string&, const AdError&> onMRecLoadFailed;

    AdMediationEvent<const AdInfo&> onInterstitialLoaded;
    AdMediationEvent<const std::string&, const AdError&> onInterstitialLoadFailed;
    AdMediationEvent<const AdInfo&> onInterstitialDisplayed;
    AdMediationEvent<const AdError&, const AdInfo&> onInterstitialDisplayFailed;
    AdMediationEvent<const AdInfo&> onInterstitialClicked;
    AdMediationEvent<const AdInfo&> onInterstitialHidden;

    AdMediationEvent<const AdInfo&> onRewardedLoaded;
    AdMediationEvent<const std::string&, const AdError&> onRewardedLoadFailed;
    AdMediationEvent<const AdInfo&> onRewardedDisplayed;
    AdMediationEvent<const AdError&, const AdInfo&> onRewardedDisplayFailed;
    AdMediationEvent<const AdInfo&> onRewardedClicked;
    AdMediationEvent<const AdInfo&> onRewardedHidden;
    AdMediationEvent<const AdReward&, const AdInfo&> onRewardedReceivedReward;

    // One impression of any format (attribution of advert revenue listens here).
    AdMediationEvent<AdFormat, const AdInfo&> onAdRevenuePaid;
};

}  // namespace services
