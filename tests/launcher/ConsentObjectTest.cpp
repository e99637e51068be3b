// The consent object's switching and its later-initialised tools.
#include <string>
#include <vector>

#include "LauncherFixture.h"

namespace launcher_test {
namespace {

using KV::KVL::PrivacyTrackingConsent;
using KV::PTT::PrivacyTrackingConsentPrefs;

// A tool that records its calls; Init completes after `seconds`.
class RecordingTool : public KV::PTT::IPrivacyTrackingTool {
  public:
    // The log is held by reference and has to outlive the tool.
    RecordingTool(std::string name, std::vector<std::string>& log, float seconds)
        : name_(std::move(name)), log_(log), seconds_(seconds) {}
    // The first entry is written before the wait, so it marks the moment of the start, and
    // ".ready" marks the end.
    engine::Task<void> Init(bool isOptIn) override {
        log_.push_back(name_ + ".Init(" + (isOptIn ? "in" : "out") + ")");
        co_await engine::WaitForSecondsRealtime(seconds_);
        log_.push_back(name_ + ".ready");
    }
    void OptIn() override { log_.push_back(name_ + ".OptIn"); }
    void OptOut() override { log_.push_back(name_ + ".OptOut"); }

  private:
    std::string name_;
    std::vector<std::string>& log_;
    float seconds_;
};

class ConsentObjectTest : public LauncherFixture {
  protected:
    // One main tool and two lazy ones with different delays. The last argument leaves out the
    // dialog template, which the final test depends on.
    std::shared_ptr<PrivacyTrackingConsent> make() {
        auto tool = [this](const char* name, float s) {
            return std::make_shared<RecordingTool>(name, log, s);
        };
        return PrivacyTrackingConsent::Create(
            {tool("a", 0.1f)}, {tool("lazy1", 0.3f), tool("lazy2", 0.1f)},
            KV::PTT::PrivacyTrackingDeveloperInfo::FromSettings(), nullptr);
    }
    // The static Controller can keep the tools alive past the test body, but TearDown resets it
    // while this member still exists.
    std::vector<std::string> log;
};

TEST_F(ConsentObjectTest, LazyToolsStartTogetherWithTheStoredApprovalAndAreAwaitedTogether) {
    auto consent = make();
    EXPECT_EQ(PrivacyTrackingConsent::Controller, consent);
    // Stored after the object was built, so the "out" below shows that the approval is read when
    // the lazy tools start.
    PrivacyTrackingConsentPrefs::DisapproveTracking();
    engine::Task<void> lazy = consent->LazyInitialize();
    EXPECT_EQ(log, (std::vector<std::string>{"lazy1.Init(out)", "lazy2.Init(out)"}))
        << "both start at once; the main tools are not touched";
    // Twelve frames are 0.2 s: lazy2 with its 0.1 s is through, lazy1 with 0.3 s is not. Twelve
    // more reach 0.4 s, past both.
    steps(12);
    EXPECT_FALSE(lazy.isDone()) << "the slower one is still running";
    steps(12);
    EXPECT_TRUE(lazy.isCompletedSuccessfully());
}

TEST_F(ConsentObjectTest, SwitchingReachesEveryToolRaisesItsEventAndStoresNothing) {
    auto consent = make();
    int ins = 0, outs = 0;
    consent->OnOptInEvent().Add([&] { ++ins; });
    consent->OnOptOutEvent().Add([&] { ++outs; });
    consent->OptOut();
    consent->OptIn();
    // Main tools are switched first and lazy ones after them, each group in the order it was
    // given.
    EXPECT_EQ(log, (std::vector<std::string>{"a.OptOut", "lazy1.OptOut", "lazy2.OptOut", "a.OptIn",
                                             "lazy1.OptIn", "lazy2.OptIn"}));
    EXPECT_EQ(ins, 1);
    EXPECT_EQ(outs, 1);
    // Switching only informs the tools; saving the decision is a separate step through the
    // preferences.
    EXPECT_FALSE(
        engine::PlayerPrefs::HasKey(PrivacyTrackingConsentPrefs::TrackingApprovedPlayerPrefsKey()));
}

TEST_F(ConsentObjectTest, AMessageWithoutATemplateFailsTheDecision) {
    server.answer({200, R"({"message":"please"})"});
    auto consent = make();
    engine::Task<void> decision = consent->Initialize(false, true);
    // The error stays inside the task, so the test waits for it to end and then looks at its state
    // and text.
    ASSERT_TRUE(stepUntil([&] { return decision.isDone(); }));
    EXPECT_TRUE(decision.isFaulted());
    EXPECT_NE(decision.errorMessage().find("template"), std::string::npos);
}

}  // namespace
}  // namespace launcher_test
