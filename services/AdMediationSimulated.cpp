/*
 * Imitates an ad service with no network, taking its delays and outcomes from "ads.sim." settings.
 * Calls change state at once but put their reports on a timed queue; pump() later runs the ones
 * that are due, and these raise the signals. A full-screen advert goes from Idle through Loading,
 * Ready and Showing back to Idle, and a cover id ties its card to the timer and close button
 * allowed to end it. Loads and views requested before initialisation has been reported end in
 * kErrorNotInitialised.
 */
#include "services/AdMediationSimulated.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/platform/Settings.h"
#include "engine/ui/draw/ModalOverlay.h"
#include "services/SettingsTable.h"

namespace services {
namespace {

// These words become part of setting names, so they must match the keys in the settings table.
const char* formatKey(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::MRec:
            return "mrec";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
    }
    // Reached only by a value outside the enum.
    return "banner";
}

// For example, MRec with "fill" gives "ads.sim.mrec.fill".
std::string simKey(AdFormat format, const char* what) {
    return std::string("ads.sim.") + formatKey(format) + "." + what;
}

// Records the operation alone, without the ad unit id, which the settings treat as a secret.
void traceAd(const char* op) {
    engine::Trace::emit("ad", {{"op", op}});
}

// Times are in seconds and apply when the matching setting is absent.
constexpr float kDefaultLoadLatency = 0.5f;
constexpr float kDefaultInterstitialSeconds = 3.0f;
constexpr float kDefaultRewardedSeconds = 5.0f;
// US dollars for one impression, so a thousand impressions report one dollar.
constexpr double kImpressionRevenue = 0.001;

}  // namespace

// The service can also be installed directly, without instance() having registered the settings
// first.
AdMediationSimulated::AdMediationSimulated() {
    registerSettings();
}

// The card's close callback holds this object, so a card still showing must go with it.
AdMediationSimulated::~AdMediationSimulated() {
    uncover();
}

// Keys, defaults and secrecy come from the one settings table.
void AdMediationSimulated::registerSettings() {
    SettingsTable::install();
}

// ---- report queue --------------------------------------------------------------------

double AdMediationSimulated::now() {
    // When the clock has gone back, each due time moves back by the same amount. With lastNow_ at
    // 100, a report due at 100.5 and a new time of 0.2, the due time becomes 0.7, still half a
    // second away.
    const double t = static_cast<double>(engine::Time::realtimeSinceStartup);
    // A new World restarts the clock: keep pending reports their remaining time.
    if (t < lastNow_)
        for (Report& r : reports_) r.due -= lastNow_ - t;
    lastNow_ = t;
    return t;
}

// Even a zero or negative delay only queues the report, so callers never get a signal from inside
// their own call. The sequence number records the order of asking.
void AdMediationSimulated::schedule(double delaySeconds, std::function<void()> run) {
    attachToWorld();
    reports_.push_back({now() + std::max(0.0, delaySeconds), nextSeq_++, std::move(run)});
}

void AdMediationSimulated::pump() {
    const double t = now();
    // Reports queued by a handler during this pump wait for the next one.
    std::vector<Report> due;
    // Due reports leave the queue before any of them runs, because a handler may call schedule()
    // and grow reports_, which would invalidate iterators into it.
    auto notDue = std::stable_partition(reports_.begin(), reports_.end(),
                                        [t](const Report& r) { return r.due <= t; });
    std::move(reports_.begin(), notDue, std::back_inserter(due));
    reports_.erase(reports_.begin(), notDue);
    // Earliest first; reports due at the same moment run in the order they were scheduled.
    std::sort(due.begin(), due.end(), [](const Report& a, const Report& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (Report& r : due) r.run();
}

// ---- initialisation ----------------------------------------------------------------------

bool AdMediationSimulated::isInitialized() const {
    attachToWorld();
    return initialized_;
}

void AdMediationSimulated::setSdkKey(std::string sdkKey) {
    sdkKey_ = std::move(sdkKey);
}

// Asking again after success repeats the report, while asking again during the wait adds nothing,
// so one report answers both requests.
void AdMediationSimulated::initializeSdk() {
    if (initialized_) {
        schedule(0.0, [this] { onSdkInitialized.raise(); });
        return;
    }
    if (initializing_) return;
    const float delay = engine::Settings::getFloat("ads.sim.init_delay", 0.5f);
    // initializing_ is still false here, so a later call reads the setting afresh and can succeed.
    if (delay < 0.0f) return;  // a service that never answers
    initializing_ = true;
    schedule(delay, [this] {
        // The consent flow comes before the service counts as initialised, so its hook runs ahead
        // of the onSdkInitialized listeners.
        if (engine::Settings::getBool("ads.sim.cmp.applies")) {
            ++consentFlows_;
            if (onConsentFlow) onConsentFlow();
        }
        // Both flags change before the signal is raised, so a listener can start loading adverts
        // straight away.
        initializing_ = false;
        initialized_ = true;
        traceAd("initialized");
        onSdkInitialized.raise();
    });
}

// ---- banner and medium rectangle ----------------------------------------------------------

void AdMediationSimulated::createView(std::map<std::string, ViewState>& views, AdFormat format,
                                      const std::string& adUnitId, AdViewPosition position) {
    // Creating the same unit again keeps its entry, including whether it is showing, changes its
    // position and starts another load.
    ViewState& view = views[adUnitId];
    view.position = position;
    // The outcome is fixed now, not when the report runs. A view created too early therefore fails
    // even if initialisation finishes during the latency.
    const auto error =
        initialized_ ? loadOutcome(format)
                     : std::optional<AdError>(AdError{kErrorNotInitialised, "SDK not initialised"});
    const double latency =
        engine::Settings::getFloat(simKey(format, "load_latency"), kDefaultLoadLatency);
    // The map is captured by reference, which holds because callers pass this object's own
    // members.
    schedule(latency, [this, &views, format, adUnitId, error] {
        auto it = views.find(adUnitId);
        if (it == views.end()) return;
        const bool banner = format == AdFormat::Banner;
        if (error) {
            (banner ? onBannerLoadFailed : onMRecLoadFailed).raise(adUnitId, *error);
            return;
        }
        it->second.loaded = true;
        (banner ? onBannerLoaded : onMRecLoaded).raise(info(adUnitId));
        // A load pays for one impression if the view is already showing when it completes.
        if (it->second.showing) onAdRevenuePaid.raise(format, info(adUnitId));
    });
}

void AdMediationSimulated::setViewShowing(std::map<std::string, ViewState>& views,
                                          const std::string& adUnitId, bool showing,
                                          const char* op) {
    // Showing may come before the load has finished; the flag is kept and createView's report
    // reads it.
    auto it = views.find(adUnitId);
    if (it == views.end()) return;  // never created: nothing on screen to change
    it->second.showing = showing;
    traceAd(op);
}

void AdMediationSimulated::createBanner(const std::string& adUnitId, AdViewPosition position) {
    createView(banners_, AdFormat::Banner, adUnitId, position);
}

void AdMediationSimulated::setBannerBackgroundColor(const std::string& adUnitId,
                                                    engine::Color color) {
    // A colour set before createBanner is dropped, since there is no entry yet to hold it.
    if (auto it = banners_.find(adUnitId); it != banners_.end()) it->second.background = color;
}

void AdMediationSimulated::showBanner(const std::string& adUnitId) {
    setViewShowing(banners_, adUnitId, true, "show_banner");
}

void AdMediationSimulated::hideBanner(const std::string& adUnitId) {
    setViewShowing(banners_, adUnitId, false, "hide_banner");
}

void AdMediationSimulated::createMRec(const std::string& adUnitId, AdViewPosition position) {
    createView(mrecs_, AdFormat::MRec, adUnitId, position);
}

void AdMediationSimulated::updateMRecPosition(const std::string& adUnitId,
                                              AdViewPosition position) {
    // Moves only a view that createMRec has made; other ids are ignored.
    if (auto it = mrecs_.find(adUnitId); it != mrecs_.end()) it->second.position = position;
}

void AdMediationSimulated::showMRec(const std::string& adUnitId) {
    setViewShowing(mrecs_, adUnitId, true, "show_mrec");
}

void AdMediationSimulated::hideMRec(const std::string& adUnitId) {
    setViewShowing(mrecs_, adUnitId, false, "hide_mrec");
}

// Returns a copy of the state, so later changes do not show in it; empty if the unit was never
// created.
std::optional<AdMediationSimulated::ViewState> AdMediationSimulated::banner(
    const std::string& adUnitId) const {
    auto it = banners_.find(adUnitId);
    return it == banners_.end() ? std::nullopt : std::optional<ViewState>(it->second);
}

std::optional<AdMediationSimulated::ViewState> AdMediationSimulated::mrec(
    const std::string& adUnitId) const {
    auto it = mrecs_.find(adUnitId);
    return it == mrecs_.end() ? std::nullopt : std::optional<ViewState>(it->second);
}

// ---- loading -----------------------------------------------------------------------------------

std::optional<AdError> AdMediationSimulated::loadOutcome(AdFormat format) {
    // With fail_every at 3, loads 3, 6 and 9 of this format fail whatever the fill setting says.
    // Zero or less turns this off and also keeps the remainder from dividing by zero.
    const int n = ++loadCounts_[format];
    const int failEvery = engine::Settings::getInt(simKey(format, "fail_every"), 0);
    if (failEvery > 0 && n % failEvery == 0) return AdError{kErrorInternal, "simulated failure"};
    // Only the exact word "no_fill" withholds an advert; other values fill.
    if (engine::Settings::get(simKey(format, "fill"), "fill") == "no_fill")
        return AdError{kErrorNoFill, "no fill"};
    return std::nullopt;
}

// Counts the attempts that reached loadOutcome, so requests made before initialisation are not
// included.
int AdMediationSimulated::loadRequests(AdFormat format) const {
    auto it = loadCounts_.find(format);
    return it == loadCounts_.end() ? 0 : it->second;
}

AdInfo AdMediationSimulated::info(const std::string& adUnitId) const {
    return AdInfo{adUnitId, "Simulated", kImpressionRevenue};
}

void AdMediationSimulated::load(AdFormat format, std::map<std::string, SlotState>& slots,
                                const AdMediationEvent<const AdInfo&>& loaded,
                                const AdMediationEvent<const std::string&, const AdError&>& failed,
                                const std::string& adUnitId) {
    // A unit seen for the first time gets a value-initialised entry, which has to mean Idle for
    // its load to start.
    SlotState& slot = slots[adUnitId];
    // A request for a unit that is loading, ready or showing is dropped without a report.
    if (slot != SlotState::Idle) return;  // one advert per unit at a time
    slot = SlotState::Loading;
    const auto error =
        initialized_ ? loadOutcome(format)
                     : std::optional<AdError>(AdError{kErrorNotInitialised, "SDK not initialised"});
    const double latency =
        engine::Settings::getFloat(simKey(format, "load_latency"), kDefaultLoadLatency);
    // The slots and both signals are captured by reference, so they must be members that live as
    // long as the queue.
    schedule(latency, [this, &slots, &loaded, &failed, adUnitId, error] {
        SlotState& s = slots[adUnitId];
        if (s != SlotState::Loading) return;
        if (error) {
            // The state changes before the signal, so a failure handler can ask for another load
            // at once; were it still Loading, that request would be dropped.
            s = SlotState::Idle;
            failed.raise(adUnitId, *error);
            return;
        }
        // Set first for the same reason: a handler may show the advert from within this signal.
        s = SlotState::Ready;
        loaded.raise(info(adUnitId));
    });
}

void AdMediationSimulated::loadInterstitial(const std::string& adUnitId) {
    load(AdFormat::Interstitial, interstitials_, onInterstitialLoaded, onInterstitialLoadFailed,
         adUnitId);
}

void AdMediationSimulated::loadRewardedAd(const std::string& adUnitId) {
    load(AdFormat::Rewarded, rewardeds_, onRewardedLoaded, onRewardedLoadFailed, adUnitId);
}

// Turns false as soon as the show begins, not when the advert is closed.
bool AdMediationSimulated::isInterstitialReady(const std::string& adUnitId) const {
    attachToWorld();
    auto it = interstitials_.find(adUnitId);
    return it != interstitials_.end() && it->second == SlotState::Ready;
}

bool AdMediationSimulated::isRewardedAdReady(const std::string& adUnitId) const {
    attachToWorld();
    auto it = rewardeds_.find(adUnitId);
    return it != rewardeds_.end() && it->second == SlotState::Ready;
}

// True from the show call until finishShow, which includes the short wait before a display failure
// is reported.
bool AdMediationSimulated::fullscreenShowing() const {
    auto showing = [](const auto& slots) {
        return std::any_of(slots.begin(), slots.end(),
                           [](const auto& kv) { return kv.second == SlotState::Showing; });
    };
    return showing(interstitials_) || showing(rewardeds_);
}

// ---- showing ---------------------------------------------------------------------------------

void AdMediationSimulated::finishShow(std::map<std::string, SlotState>& slots,
                                      const std::string& adUnitId, const char* op) {
    // Back to Idle, the unit accepts a new load. Callers do this before raising the closing signal
    // so that its handler can request the next advert.
    slots[adUnitId] = SlotState::Idle;
    traceAd(op);
}

void AdMediationSimulated::showInterstitial(const std::string& adUnitId) {
    if (!isInterstitialReady(adUnitId)) return;  // the caller asks isInterstitialReady first
    // Marked before showsStarted is raised, so listeners already see a full-screen advert and a
    // repeated show of this unit is refused.
    interstitials_[adUnitId] = SlotState::Showing;
    traceAd("show_interstitial");
    showsStarted().raise(AdFormat::Interstitial);
    showInterstitialNow(adUnitId);
}

// A setting other than "random" is returned as it stands. The generator is seeded on its first use
// and shared by both formats, so the draws depend on the order of shows, and a later change of
// seed has no effect. The choices must not be empty, because the upper bound is the size minus
// one.
std::string AdMediationSimulated::showOutcome(const char* setting, const char* fallback,
                                              const std::vector<std::string>& choices) {
    std::string outcome = engine::Settings::get(setting, fallback);
    if (outcome != "random") return outcome;
    if (!outcomeRandom_)
        outcomeRandom_.emplace(static_cast<unsigned>(engine::Settings::getInt("ads.sim.seed", 1)));
    std::uniform_int_distribution<std::size_t> pick(0, choices.size() - 1);
    return choices[pick(*outcomeRandom_)];
}

void AdMediationSimulated::showInterstitialNow(const std::string& adUnitId) {
    using engine::Settings;
    // On a display failure no card appears and no impression is paid; the unit stays Showing until
    // the queued report frees it. An outcome that is not recognised plays as a normal advert.
    if (showOutcome("ads.sim.interstitial.outcome", "close", {"close", "display_fail"}) ==
        "display_fail") {
        schedule(0.0, [this, adUnitId] {
            finishShow(interstitials_, adUnitId, "interstitial_display_failed");
            onInterstitialDisplayFailed.raise(AdError{kErrorDisplay, "failed to display"},
                                              info(adUnitId));
        });
        return;
    }
    const long id = cover(interstitialCard(), [this, adUnitId] { endInterstitial(adUnitId); });
    // Queued ahead of the closing timer, so even with show_seconds at 0 the displayed report comes
    // before the hidden one.
    schedule(0.0, [this, adUnitId] {
        onInterstitialDisplayed.raise(info(adUnitId));
        onAdRevenuePaid.raise(AdFormat::Interstitial, info(adUnitId));
    });
    const float seconds =
        Settings::getFloat("ads.sim.interstitial.show_seconds", kDefaultInterstitialSeconds);
    schedule(seconds, [this, adUnitId, id] {
        // If the player has already closed advert 1 and advert 2 is up, covering_ is 2 and advert
        // 1's timer does nothing.
        if (id == covering_) endInterstitial(adUnitId);
    });
}

// The card goes and the unit is freed before the signal, so a handler finds the screen clear.
void AdMediationSimulated::endInterstitial(const std::string& adUnitId) {
    uncover();
    finishShow(interstitials_, adUnitId, "hide_interstitial");
    onInterstitialHidden.raise(info(adUnitId));
}

// Follows the same steps as showInterstitial: a unit that is not ready is ignored without a
// report.
void AdMediationSimulated::showRewardedAd(const std::string& adUnitId) {
    if (!isRewardedAdReady(adUnitId)) return;
    rewardeds_[adUnitId] = SlotState::Showing;
    traceAd("show_rewarded");
    showsStarted().raise(AdFormat::Rewarded);
    showRewardedNow(adUnitId);
}

void AdMediationSimulated::showRewardedNow(const std::string& adUnitId) {
    using engine::Settings;
    const std::string outcome = showOutcome("ads.sim.rewarded.outcome", "reward",
                                            {"reward", "close_early", "display_fail"});
    if (outcome == "display_fail") {
        schedule(0.0, [this, adUnitId] {
            finishShow(rewardeds_, adUnitId, "rewarded_display_failed");
            onRewardedDisplayFailed.raise(AdError{kErrorDisplay, "failed to display"},
                                          info(adUnitId));
        });
        return;
    }
    // The player's close button ends it before the reward.
    const long id = cover(rewardedCard(), [this, adUnitId] { endRewarded(adUnitId, false); });
    schedule(0.0, [this, adUnitId] {
        onRewardedDisplayed.raise(info(adUnitId));
        onAdRevenuePaid.raise(AdFormat::Rewarded, info(adUnitId));
    });
    const float seconds =
        Settings::getFloat("ads.sim.rewarded.show_seconds", kDefaultRewardedSeconds);
    // Display failure has returned by now, so every outcome but "close_early" earns. With the
    // default 5 seconds, closing early ends the advert at 2.5.
    const bool earns = outcome != "close_early";
    // A player who closes early leaves halfway, before the reward is earned.
    schedule(earns ? seconds : seconds * 0.5, [this, adUnitId, earns, id] {
        if (id == covering_) endRewarded(adUnitId, earns);
    });
}

// Listeners hear of the reward before the hidden report, while the unit still counts as showing,
// so the reward can be granted before the game resumes.
void AdMediationSimulated::endRewarded(const std::string& adUnitId, bool earned) {
    uncover();
    if (earned) {
        traceAd("reward_earned");
        onRewardedReceivedReward.raise(AdReward{"reward", 1}, info(adUnitId));
    }
    finishShow(rewardeds_, adUnitId, "hide_rewarded");
    onRewardedHidden.raise(info(adUnitId));
}

engine::ModalCard AdMediationSimulated::interstitialCard() {
    return {"AD", "Interstitial advert", "Advert", {0.18f, 0.62f, 0.68f, 1.0f}};
}

engine::ModalCard AdMediationSimulated::rewardedCard() {
    return {"AD", "Rewarded advert", "Rewarded advert", {0.93f, 0.72f, 0.20f, 1.0f}};
}

// The advert covers the game from the moment it shows; a press on its close
// button is reported between frames, as the service's other reports are.
long AdMediationSimulated::cover(engine::ModalCard card, std::function<void()> close) {
    // Ids are counted up before use because 0 in covering_ means that no advert covers the game.
    const long id = ++lastCover_;
    covering_ = id;
    engine::ModalOverlay::show(std::move(card), [this, id, close = std::move(close)] {
        schedule(0.0, [this, id, close] {
            // Checked when the report runs, not at the press: the timer or an earlier press may
            // have ended the advert in between, and it must not end twice.
            if (id == covering_) close();
        });
    });
    return id;
}

void AdMediationSimulated::uncover() {
    // Hides the overlay only if this service is covering the game, so a card shown by other code
    // stays up and a repeated call does nothing.
    if (covering_ == 0) return;
    covering_ = 0;
    engine::ModalOverlay::hide();
}

// ---- consent
// --------------------------------------------------------------------------------------

void AdMediationSimulated::setHasUserConsent(bool hasUserConsent) {
    hasUserConsent_ = hasUserConsent;
    // Kept apart from the answer itself, so a refusal can be told from a question never answered.
    userConsentSet_ = true;
}

void AdMediationSimulated::showCmpForExistingUser(
    std::function<void(std::optional<AdError>)> onDone) {
    const float seconds = engine::Settings::getFloat("ads.sim.cmp.flow_seconds", 1.0f);
    // The flow is counted and its hook runs even when an error is configured. The callback comes
    // last, with an empty value on success, and may itself be empty.
    schedule(seconds, [this, onDone = std::move(onDone)] {
        ++consentFlows_;
        if (onConsentFlow) onConsentFlow();
        std::optional<AdError> error;
        if (engine::Settings::getBool("ads.sim.cmp.error"))
            error = AdError{kErrorInternal, "consent flow failed"};
        if (onDone) onDone(error);
    });
}

}  // namespace services
