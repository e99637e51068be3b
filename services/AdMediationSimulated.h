#pragma once
// The ad mediation service as a simulation on this machine. Its behaviour comes
// from settings read at each request, so a test or a config file can change it
// at any time:
//   ads.sim.init_delay                 seconds until initialised (negative: never)
//   ads.sim.<format>.load_latency      seconds from a load to its report
//   ads.sim.<format>.fill              "fill" or "no_fill"
//   ads.sim.<format>.fail_every        every n-th load of the format fails (0: none)
//   ads.sim.interstitial.show_seconds  time on screen before it is hidden
//   ads.sim.interstitial.outcome       "close", "display_fail" or "random" (each show)
//   ads.sim.rewarded.show_seconds      time on screen when watched to the end
//   ads.sim.rewarded.outcome           "reward", "close_early", "display_fail" or "random"
//   ads.sim.seed                       seed of the random outcomes
//   ads.sim.cmp.applies                the consent flow runs during initialisation
//   ads.sim.cmp.flow_seconds           time the consent flow stays open
//   ads.sim.cmp.error                  the consent flow for an existing user reports an error
// with <format> one of banner, mrec, interstitial, rewarded. Reports are due on
// the engine's unscaled clock and delivered at the end of a frame.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/FrameHook.h"
#include "engine/ui/draw/ModalOverlay.h"
#include "services/AdMediation.h"

namespace services {

class AdMediationSimulated : public AdMediation {
  public:
    struct ViewState {
        AdViewPosition position = AdViewPosition::BottomCenter;
        engine::Color background = engine::Color::black();
        bool loaded = false;
        bool showing = false;
    };

    AdMediationSimulated();
    ~AdMediationSimulated() override;
    AdMediationSimulated(const AdMediationSimulated&) = delete;
    AdMediationSimulated& operator=(const AdMediationSimulated&) = delete;

    static void registerSettings();

    void setSdkKey(std::string sdkKey) override;
    void initializeSdk() override;
    [[nodiscard]] bool isInitialized() const override;

    void createBanner(const std::string& adUnitId, AdViewPosition position) override;
    void setBannerBackgroundColor(const std::string& adUnitId, engine::Color color) override;
    void showBanner(const std::string& adUnitId) override;
    void hideBanner(const std::string& adUnitId) override;
    void createMRec(const std::string& adUnitId, AdViewPosition position) override;
    void updateMRecPosition(const std::string& adUnitId, AdViewPosition position) override;
    void showMRec(const std::string& adUnitId) override;
    void hideMRec(const std::string& adUnitId) override;

    void loadInterstitial(const std::string& adUnitId) override;
    [[nodiscard]] bool isInterstitialReady(const std::string& adUnitId) const override;
    void showInterstitial(const std::string& adUnitId) override;
    void loadRewardedAd(const std::string& adUnitId) override;
    [[nodiscard]] bool isRewardedAdReady(const std::string& adUnitId) const override;
    void showRewardedAd(const std::string& adUnitId) override;

    void setDoNotSell(bool doNotSell) override { doNotSell_ = doNotSell; }
    void setHasUserConsent(bool hasUserConsent) override;
    [[nodiscard]] bool isDoNotSell() const override { return doNotSell_; }
    [[nodiscard]] bool hasUserConsent() const override { return hasUserConsent_; }
    [[nodiscard]] bool isUserConsentSet() const override { return userConsentSet_; }
    void showCmpForExistingUser(std::function<void(std::optional<AdError>)> onDone) override;

    // Delivers every report that was due when the call began.
    void pump();

    // Runs whenever the consent flow is on screen (at initialisation where it
    // applies, and when shown again), so a simulated consent store can answer it.
    std::function<void()> onConsentFlow;

    // ---- what a test can observe ----------------------------------------------------
    [[nodiscard]] std::optional<ViewState> banner(const std::string& adUnitId) const;
    [[nodiscard]] std::optional<ViewState> mrec(const std::string& adUnitId) const;
    [[nodiscard]] bool hasSdkKey() const { return !sdkKey_.empty(); }
    [[nodiscard]] int loadRequests(AdFormat format) const;
    [[nodiscard]] int consentFlowsShown() const { return consentFlows_; }
    [[nodiscard]] bool fullscreenShowing() const;
    [[nodiscard]] std::size_t pendingReports() const { return reports_.size(); }

  private:
    enum class SlotState { Idle, Loading, Ready, Showing };
    struct Report {
        double due;
        long seq;
        std::function<void()> run;
    };
    void schedule(double delaySeconds, std::function<void()> run);
    // Polling the service from a new World is enough to keep its reports coming.
    static void attachToWorld() { engine::FrameHook::ensureInstalled(); }
    [[nodiscard]] double now();
    [[nodiscard]] std::optional<AdError> loadOutcome(AdFormat format);
    // The outcome setting's value, or one of choices drawn when it says "random".
    [[nodiscard]] std::string showOutcome(const char* setting, const char* fallback,
                                          const std::vector<std::string>& choices);
    [[nodiscard]] AdInfo info(const std::string& adUnitId) const;

    void createView(std::map<std::string, ViewState>& views, AdFormat format,
                    const std::string& adUnitId, AdViewPosition position);
    void setViewShowing(std::map<std::string, ViewState>& views, const std::string& adUnitId,
                        bool showing, const char* op);
    void load(AdFormat format, std::map<std::string, SlotState>& slots,
              const AdMediationEvent<const AdInfo&>& loaded,
              const AdMediationEvent<const std::string&, const AdError&>& failed,
              const std::string& adUnitId);
    void showInterstitialNow(const std::string& adUnitId);
    void showRewardedNow(const std::string& adUnitId);
    void endInterstitial(const std::string& adUnitId);
    void endRewarded(const std::string& adUnitId, bool earned);
    // Puts the advert panel over the game; returns the id of this showing.
    long cover(engine::ModalCard card, std::function<void()> close);
    // The stand-in creatives the panel shows for each full-screen format.
    [[nodiscard]] static engine::ModalCard interstitialCard();
    [[nodiscard]] static engine::ModalCard rewardedCard();
    void uncover();
    void finishShow(std::map<std::string, SlotState>& slots, const std::string& adUnitId,
                    const char* op);

    std::string sdkKey_;
    std::optional<std::mt19937> outcomeRandom_;  // seeded at the first random outcome
    bool initialized_ = false;
    bool initializing_ = false;
    bool doNotSell_ = false;
    bool hasUserConsent_ = false;
    bool userConsentSet_ = false;
    int consentFlows_ = 0;

    std::map<std::string, ViewState> banners_;
    std::map<std::string, ViewState> mrecs_;
    std::map<std::string, SlotState> interstitials_;
    std::map<std::string, SlotState> rewardeds_;
    std::map<AdFormat, int> loadCounts_;

    long covering_ = 0;  // the showing whose panel is up, 0 for none
    long lastCover_ = 0;
    std::vector<Report> reports_;
    long nextSeq_ = 0;
    double lastNow_ = 0.0;
    engine::FrameHook frameHook_{[this] { pump(); }};
};

}  // namespace services
