// The consent dialog as the player meets it, and a sequence whose step fails.
#include <nlohmann/json.hpp>
#include <string>

#include "LauncherFixture.h"
#include "engine/ui/Text.h"
#include "launcher/Basic/DefaultDialog/DefaultDialog.h"
#include "launcher/Basic/DefaultDialog/DefaultDialogTemplate.h"
#include "launcher/Basic/Launcher/LauncherBase.h"
#include "launcher/TrackingTools/Facebook/FacebookPrivacyTrackingTool.h"
#include "launcher/TrackingTools/Max/MaxPrivacyTrackingTool.h"

namespace launcher_test {
namespace {

using KV::PTT::PrivacyTrackingConsentPrefs;

// Tests start from showDialogWith(), which leaves the launcher waiting at an open dialog. text()
// follows its path without null checks, so it may be used only while the dialog exists and with a
// path that is in it.
class ConsentDialogTest : public LauncherFixture {
  protected:
    void showDialogWith(const std::string& message) {
        // The answer is set before the launcher starts so that it is ready when the message is
        // requested. Building it through the JSON library escapes any quotes in the message.
        server.answer({200, nlohmann::json{{"message", message}}.dump()});
        startLauncher();
        ASSERT_TRUE(stepUntil([] { return dialog() != nullptr; }));
    }
    static engine::Text* text(const char* path) {
        return dialog()->FindChild(path)->GetComponent<engine::Text>();
    }
};

TEST_F(ConsentDialogTest, ShowsTheFilledMessageAndTheDeveloperLinks) {
    showDialogWith("%D_NAME% asks. <link=%T_LINK%>Terms</link> / <link=%P_LINK%>Privacy</link>");
    EXPECT_EQ(text("Window/MessageText")->text,
              "Kiwi Games asks. <link=https://kiwi.example/terms>Terms</link> / "
              "<link=https://kiwi.example/privacy>Privacy</link>");
    // The order matters: terms is link 0 and privacy link 1, and the link-tapping test below
    // relies on that index.
    EXPECT_EQ(
        text("Window/DeveloperText")->linkIds(),
        (std::vector<std::string>{"https://kiwi.example/terms", "https://kiwi.example/privacy"}));
    EXPECT_EQ(text("Window/AgreeButton/Text")->text, "Agree");
    EXPECT_EQ(text("Window/DisagreeButton/Text")->text, "Disagree");
    // stoi throws if the value does not start with a number, which fails the test as well. Both
    // ends of 0 to 999 are allowed.
    const int nocache = std::stoi(server.lastNocache());
    EXPECT_GE(nocache, 0);
    EXPECT_LE(nocache, 999);
    EXPECT_FALSE(inMain()) << "the sequence waits for the answer";
}

TEST_F(ConsentDialogTest, JapaneseDeviceGetsJapaneseCaptions) {
    // Set before showDialogWith(), because that call already starts the launcher and builds the
    // captions.
    engine::Settings::set("device.language", "ja");
    showDialogWith("データを使います");
    EXPECT_EQ(text("Window/AgreeButton/Text")->text, "同意する");
    EXPECT_EQ(text("Window/DisagreeButton/Text")->text, "同意しない");
    EXPECT_EQ(text("Window/MessageText")->text, "データを使います");
}

TEST_F(ConsentDialogTest, TappingALinkOpensItWithoutAnsweringTappingElsewhereDoesNothing) {
    showDialogWith("Please read the <link=%P_LINK%>privacy policy</link> first.");
    engine::Text* message = text("Window/MessageText");
    // Link 0 is the only link in this message, the privacy policy.
    tapAt(message->linkScreenRect(0).center());
    EXPECT_EQ(engine::Application::openedUrls(),
              std::vector<std::string>{"https://kiwi.example/privacy"});
    EXPECT_NE(dialog(), nullptr);
    EXPECT_FALSE(dialog()->GetComponent<KV::KVL::DefaultDialog>()->isSelected());

    // Aims just inside the corner of the message's rectangle, where no link is expected. The URL
    // list only grows, so a link opened by this tap would show up as an extra entry in the
    // comparison below.
    tapAt(message->GetComponent<engine::RectTransform>()->screenRect().min() +
          glm::vec2(2.0f, 2.0f));
    tapAt(text("Window/DeveloperText")->linkScreenRect(0).center());  // terms
    EXPECT_EQ(
        engine::Application::openedUrls(),
        (std::vector<std::string>{"https://kiwi.example/privacy", "https://kiwi.example/terms"}));
    // Gives a wrongly accepted answer time to load "main" before checking that it did not.
    steps(30);
    EXPECT_FALSE(inMain());

    tap(dialog()->FindChild("Window/AgreeButton"));
    EXPECT_TRUE(stepUntil(inMain));
    EXPECT_TRUE(PrivacyTrackingConsentPrefs::TrackingApproved());
}

TEST_F(ConsentDialogTest, LinksThatAreNotWebAddressesAreNeverOpened) {
    showDialogWith(
        "<link=file:///etc/passwd>a</link> <link=javascript:alert(1)>b</link> "
        "<link=https://x.example/a;rm$(id)|x>c</link>");
    engine::Text* message = text("Window/MessageText");
    // Asserted first because the taps below index the links 0 to 2. It also shows that the odd
    // characters in the third link do not break the parsing of the tag.
    ASSERT_EQ(message->linkCount(), 3);
    for (int i = 0; i < 2; ++i) tapAt(message->linkScreenRect(i).center());
    EXPECT_TRUE(engine::Application::openedUrls().empty());
    // One log line for each of the two refused links, so a tap that missed its link would be
    // noticed too.
    EXPECT_EQ(logCount("#KVL: link is not a web address"), 2);
    // A web address with shell characters is handed over whole, as one argument.
    tapAt(message->linkScreenRect(2).center());
    EXPECT_EQ(engine::Application::openedUrls(),
              std::vector<std::string>{"https://x.example/a;rm$(id)|x"});
}

// ---- a tool whose Init fails ------------------------------------------------------------------

class FailingTool : public KV::PTT::IPrivacyTrackingTool {
  public:
    engine::Task<void> Init(bool) override {
        co_await engine::NextFrame{};
        throw engine::TaskError("tool broke");
    }
    void OptIn() override { engine::Debug::Log("#KVL : FailingOptIn"); }
    void OptOut() override { engine::Debug::Log("#KVL : FailingOptOut"); }
};

// Puts the failing tool between two real ones, so the test can see what happens to the tools on
// either side of it. OnInitialized() loads "main", the scene the test waits for.
class LauncherWithFailingTool : public KV::KVL::LauncherBase {
  public:
    void Awake() override { Initialize(); }

  protected:
    std::shared_ptr<KV::ATT::IAtt> GetAtt() override { return nullptr; }
    // This and the status checker are defined further down, after the headers of the classes they
    // create.
    std::shared_ptr<KV::CMP::ICmp> GetCmp() override;
    std::shared_ptr<KV::CMP::ICmpStatusChecker> GetCmpStatusChecker() override;
    Tools GetPrivacyTrackingTools() override {
        return {std::make_shared<KV::PTT::FacebookPrivacyTrackingTool>(),
                std::make_shared<FailingTool>(),
                std::make_shared<KV::PTT::MaxPrivacyTrackingTool>()};
    }
    void OnInitialized() override { engine::SceneManager::LoadScene("main"); }
};

}  // namespace
}  // namespace launcher_test

#include "launcher/ConsentManagementPlatform/Cmp/EmptyCmp/EmptyCmp.h"
#include "launcher/ConsentManagementPlatform/CmpStatusChecker/TenjinCmpStatusChecker/TenjinCmpStatusChecker.h"

namespace launcher_test {
namespace {

std::shared_ptr<KV::CMP::ICmp> LauncherWithFailingTool::GetCmp() {
    return std::make_shared<KV::CMP::EmptyCmp>();
}
std::shared_ptr<KV::CMP::ICmpStatusChecker> LauncherWithFailingTool::GetCmpStatusChecker() {
    return std::make_shared<KV::CMP::TenjinCmpStatusChecker>();
}

TEST_F(ConsentDialogTest, AFailingToolStillLeadsIntoMainWithTheStoredApproval) {
    // The stored state is a refusal with the dialog marked as already shown, so the launcher has a
    // decision to work from without asking the player.
    PrivacyTrackingConsentPrefs::DisapproveTracking();
    PrivacyTrackingConsentPrefs::ActivateConsentDialogShown();
    engine::SceneManager::registerScene("custom", [] {
        engine::GameObject::Create("Launcher")->AddComponent<LauncherWithFailingTool>();
    });
    engine::SceneManager::LoadScene("custom");
    ASSERT_TRUE(stepUntil(inMain));
    // Keeps running after "main" appears, so that a second failure or a repeated opt-out would
    // raise the counts checked below.
    steps(30);
    EXPECT_EQ(logCount("#KVL: consent start-up failed: tool broke"), 1);
    // Init gave every tool the decision; the failure then switches them all to the stored one.
    EXPECT_EQ(logCount("#KVL : FailingOptOut"), 1);
    // The refusal must also show in the social and ad services, although the tool listed between
    // theirs threw.
    EXPECT_EQ(social().autoLogAppEvents(), false);
    EXPECT_TRUE(ads().isDoNotSell());
    EXPECT_FALSE(ads().hasUserConsent());
    // The failure must not turn the stored refusal into an approval.
    EXPECT_FALSE(PrivacyTrackingConsentPrefs::TrackingApproved());
}

}  // namespace
}  // namespace launcher_test
