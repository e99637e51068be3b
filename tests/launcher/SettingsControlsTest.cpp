// The two consent controls of the settings window.
#include <string>

#include "LauncherFixture.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "launcher/Basic/ApproveTrackingButton/ApproveTrackingButton.h"
#include "launcher/Basic/CmpButton/CmpButton.h"
#include "launcher/Sample/ConsentSettingsControls.h"

namespace launcher_test {
namespace {

using KV::PTT::PrivacyTrackingConsentPrefs;

// Builds the two controls under a bare canvas, either alone or after a full launcher run. Tests
// that call only openSettings have no consent controllers behind the controls; those that use
// launchThenOpenSettings do.
class SettingsControlsTest : public LauncherFixture {
  protected:
    // The home screen's settings window with the two controls, as the home-screen builder adds
    // them.
    void openSettings() {
        engine::GameObject* canvas = engine::GameObject::Create("SettingsCanvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* window = engine::GameObject::Create("Window", canvas);
        window->AddComponent<engine::RectTransform>()->sizeDelta = {600.0f, 800.0f};
        controls = KVL::Sample::ConsentSettingsControls::AddTo(window);
        // The frames let the freshly added components run before a test reads what they show.
        steps(2);
    }
    // Runs the launcher to "main" so the consent objects exist, then opens the settings.
    void launchThenOpenSettings() {
        startLauncher();
        ASSERT_TRUE(stepUntil(inMain));
        steps(30);
        // The launch may log opt-in or opt-out lines of its own. Dropping them here lets the tests
        // expect a count of exactly 1 for a later tap.
        engine::Debug::clearCaptured();
        openSettings();
    }
    // The control shows or hides this child rather than its own object, so the component stays
    // reachable while nothing is visible.
    engine::GameObject* cmpContents() const { return controls.cmpButton->FindChild("Contents"); }
    engine::GameObject* toggle() const {
        return controls.approveTrackingButton->FindChild("Toggle");
    }
    // The part's own flag is not enough, since "On" can be active beneath a hidden toggle. The
    // toggle must be active in the hierarchy as well.
    bool shows(const char* togglePart) const {
        return toggle()->activeInHierarchy() && toggle()->FindChild(togglePart)->activeSelf();
    }
    // Calls the pause handler with false, the value for coming back to the foreground, directly on
    // both components.
    void resume() {
        controls.cmpButton->GetComponent<KV::CMP::CmpButton>()->OnApplicationPause(false);
        controls.approveTrackingButton->GetComponent<KV::PTT::ApproveTrackingButton>()
            ->OnApplicationPause(false);
    }

    KVL::Sample::ConsentSettingsControls::Controls controls;
};

TEST_F(SettingsControlsTest, ShownAndHiddenByTheirRules) {
    // One row of stored state and what the controls should show for it. onShown is only checked
    // when toggleShown is true.
    struct Case {
        const char* name;
        bool consentString;
        std::optional<bool> decision;  // none: never decided
        bool cmpShown, toggleShown, onShown;
    };
    // A consent string wins over a stored decision: the last row has both, and shows the
    // management button but no toggle. Without a string, the toggle appears once a decision
    // exists, whichever way it went.
    const Case cases[] = {
        {"never decided", false, std::nullopt, false, false, false},
        {"decided, approved", false, true, false, true, true},
        {"decided, disapproved", false, false, false, true, false},
        {"managed by the consent string", true, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from empty preferences, otherwise the approval stored by the second row
        // would still count in the third.
        engine::PlayerPrefs::DeleteAll();
        engine::Settings::set(std::string(services::ConsentString::kValueSetting),
                              c.consentString ? tcString(true) : "");
        // A row without a decision writes neither the choice nor the shown flag, which is what
        // "never decided" means to the controls.
        if (c.decision) {
            *c.decision ? PrivacyTrackingConsentPrefs::ApproveTracking()
                        : PrivacyTrackingConsentPrefs::DisapproveTracking();
            PrivacyTrackingConsentPrefs::ActivateConsentDialogShown();
        }
        openSettings();
        EXPECT_EQ(cmpContents()->activeSelf(), c.cmpShown);
        EXPECT_EQ(toggle()->activeSelf(), c.toggleShown);
        if (c.toggleShown) {
            EXPECT_EQ(shows("On"), c.onShown);
            EXPECT_EQ(shows("Off"), !c.onShown);
        }
        // The row's settings objects go before the next row builds its own, with one step in
        // between.
        engine::Object::Destroy(controls.cmpButton->parent()->parent());
        steps(1);
    }
}

TEST_F(SettingsControlsTest, ResumingTheAppChecksAgain) {
    openSettings();
    EXPECT_FALSE(cmpContents()->activeSelf());
    EXPECT_FALSE(toggle()->activeSelf());
    // Only the shown flag is set, with no approval or refusal, and that alone is enough for the
    // toggle to appear on resume.
    PrivacyTrackingConsentPrefs::ActivateConsentDialogShown();  // e.g. a launch link meanwhile
    resume();
    EXPECT_TRUE(toggle()->activeSelf());
    // The string is built with tcString(false) and still swaps the toggle for the button: the
    // choice of control depends on a string being there, not on consent being given.
    engine::Settings::set(std::string(services::ConsentString::kValueSetting), tcString(false));
    resume();
    EXPECT_TRUE(cmpContents()->activeSelf());
    EXPECT_FALSE(toggle()->activeSelf());
}

TEST_F(SettingsControlsTest, ToggleSwitchesEveryToolAndStoresTheChoice) {
    // Approval and the shown flag are stored before the launch, so the toggle starts at "On" and
    // the first tap is an opt-out.
    PrivacyTrackingConsentPrefs::ApproveTracking();
    PrivacyTrackingConsentPrefs::ActivateConsentDialogShown();
    launchThenOpenSettings();
    ASSERT_TRUE(shows("On"));

    tap(toggle());
    EXPECT_FALSE(PrivacyTrackingConsentPrefs::TrackingApproved());
    EXPECT_TRUE(shows("Off"));
    EXPECT_FALSE(shows("On"));
    EXPECT_TRUE(ads().isDoNotSell());
    EXPECT_FALSE(ads().hasUserConsent());
    EXPECT_EQ(social().dataProcessingOptions(), std::vector<std::string>{"LDU"});
    EXPECT_EQ(attribution()->optedIn(), false);
    EXPECT_FALSE(gameAnalytics().eventSubmissionEnabled());
    EXPECT_FALSE(analytics().enabled());
    EXPECT_TRUE(analytics().limitUserTracking());
    // One tap must reach each of the five tools exactly once, so a missing call and a doubled call
    // both fail here.
    for (const char* line :
         {"#KVL : FacebookOptOut", "#KVL : GameAnalyticsOptOut", "#KVL : TenjinOptOut",
          "#KVL : MaxOptOut", "#KVL : EngineAnalyticsOptOut"})
        EXPECT_EQ(logCount(line), 1) << line;
    // The single connect is the one from the launch; opting out must not add a second.
    EXPECT_EQ(attribution()->connects(), 1) << "a switch re-initialises nothing";

    tap(toggle());
    EXPECT_TRUE(PrivacyTrackingConsentPrefs::TrackingApproved());
    EXPECT_TRUE(shows("On"));
    EXPECT_FALSE(ads().isDoNotSell());
    EXPECT_TRUE(ads().hasUserConsent());
    EXPECT_EQ(social().dataProcessingOptions(), std::vector<std::string>{});
    EXPECT_EQ(attribution()->optedIn(), true);
    EXPECT_TRUE(gameAnalytics().eventSubmissionEnabled());
    EXPECT_TRUE(analytics().enabled());
    // Nothing clears the captured log between the taps, so these counts cover both. The texts are
    // matched as written here, and a change to the logged wording needs the same change in this
    // list.
    for (const char* line :
         {"#KVL : FacebookOptIn", "#KVL : GameAnalyticeOptIn", "#KVL : TenjinOptIn",
          "#KVL : MaxOptIn", "#KVL : EngineAnalyticsOptIn"})
        EXPECT_EQ(logCount(line), 1) << line;
}

TEST_F(SettingsControlsTest, ConsentManagementButtonReopensTheFlowAndAppliesItsAnswer) {
    // A player under the framework who consented at first and now withdraws.
    engine::Settings::set("ads.sim.cmp.applies", "1");
    engine::Settings::set("ads.sim.cmp.flow_seconds", "0.3");
    std::string answer = tcString(true);
    // The callback captures answer by reference, so assigning a new string later changes what the
    // next flow stores.
    ads().onConsentFlow = [&answer] {
        services::ConsentString::SetString("IABTCF_TCString", answer);
    };
    launchThenOpenSettings();
    ASSERT_TRUE(PrivacyTrackingConsentPrefs::TrackingApproved());
    ASSERT_TRUE(cmpContents()->activeSelf());
    // The launch can show flows of its own, so the test compares against this count instead of a
    // fixed number.
    const int flowsBefore = ads().consentFlowsShown();

    answer = tcString(false);
    tap(cmpContents());
    // The steps leave time for the 0.3 s flow to end and for its answer to reach the tools.
    steps(40);
    EXPECT_EQ(ads().consentFlowsShown(), flowsBefore + 1);
    EXPECT_FALSE(PrivacyTrackingConsentPrefs::TrackingApproved());
    EXPECT_TRUE(ads().isDoNotSell());
    EXPECT_FALSE(ads().hasUserConsent());
    EXPECT_EQ(logCount("#KVL : FacebookOptOut"), 1);
    EXPECT_EQ(logCount("#KVL : EngineAnalyticsOptOut"), 1);

    answer = tcString(true);
    tap(cmpContents());
    steps(40);
    EXPECT_TRUE(PrivacyTrackingConsentPrefs::TrackingApproved());
    EXPECT_TRUE(ads().hasUserConsent());
    EXPECT_EQ(logCount("#KVL : MaxOptIn"), 1);
}

// The launcher never runs here, so neither controller exists when the two handlers are called.
TEST_F(SettingsControlsTest, MissingConsentObjectsOnlyLog) {
    engine::Settings::set(std::string(services::ConsentString::kValueSetting), tcString(true));
    PrivacyTrackingConsentPrefs::ActivateConsentDialogShown();
    openSettings();
    controls.cmpButton->GetComponent<KV::CMP::CmpButton>()->OnClick();
    controls.approveTrackingButton->GetComponent<KV::PTT::ApproveTrackingButton>()->OnClick();
    EXPECT_EQ(logCount("CmpService is null"), 1);
    EXPECT_EQ(logCount("PrivacyTrackingConsent is null"), 1);
    // Approval reads as true although its key was never stored, so true is what an unset
    // preference gives. The missing key then proves that the click saved nothing.
    EXPECT_TRUE(PrivacyTrackingConsentPrefs::TrackingApproved());
    EXPECT_FALSE(
        engine::PlayerPrefs::HasKey(PrivacyTrackingConsentPrefs::TrackingApprovedPlayerPrefsKey()));
    EXPECT_FALSE(ads().isUserConsentSet());
}

TEST_F(SettingsControlsTest, AnUnreadableConsentStoreHidesTheButtonInsteadOfFailing) {
    // The path names a directory, so reading it as a file fails.
    engine::Settings::set(std::string(services::ConsentString::kFileSetting), "/");
    openSettings();
    EXPECT_FALSE(cmpContents()->activeSelf());
    // At least one line is enough, since the number of times the control reads the store is not
    // part of the rule.
    EXPECT_GE(logCount("kv.cmp.CmpNativePlayerPrefs.GetString"), 1);
}

}  // namespace
}  // namespace launcher_test
