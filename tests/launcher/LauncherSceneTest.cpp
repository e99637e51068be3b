// The game's first scene with the game's real scenes behind it.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "LauncherFixture.h"
#include "engine/core/Trace.h"
#include "scenes/AllScenes.h"

namespace launcher_test {
namespace {

using KV::PTT::PrivacyTrackingConsentPrefs;

// The fixture's trace sink appends each scene line's name to loaded, so the tests check both which
// scenes came up and in what order.
class LauncherSceneTest : public LauncherFixture {
  protected:
    void SetUp() override {
        LauncherFixture::SetUp();
        // The registry is emptied first, so the launcher and main scenes under test are the ones
        // registerAllScenes puts there.
        engine::SceneManager::clearRegistry();
        scenes::registerAllScenes();
        engine::Trace::setSink([this](const nlohmann::json& line) {
            if (line.value("kind", "") == "scene") loaded.push_back(line.value("name", ""));
        });
    }
    void TearDown() override {
        // The sink's lambda holds this, so it is taken out while loaded still exists.
        engine::Trace::clearSink();
        LauncherFixture::TearDown();
    }
    // This counts scene lines without looking at their names, which is why the tests check
    // loaded[0] or loaded[1] afterwards.
    bool reachedMain() const { return loaded.size() >= 2; }

    std::vector<std::string> loaded;
};

TEST_F(LauncherSceneTest, UnreachableServerOptsInAndLoadsMain) {
    pointTrackingAt(closedPort());
    startLauncher();
    ASSERT_TRUE(stepUntil([this] { return reachedMain(); }));
    EXPECT_EQ(loaded[0], "launcher");
    EXPECT_EQ(loaded[1], "main");
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_NE(engine::GameObject::Find("UrlParameterHandler"), nullptr) << "it survives into main";
    EXPECT_EQ(engine::GameObject::Find("AppLauncher"), nullptr) << "the launcher scene is gone";
    steps(30);
    EXPECT_TRUE(PrivacyTrackingConsentPrefs::TrackingApproved());
    // Approval without an answered dialog is not recorded as a decision, so the two flags differ
    // here.
    EXPECT_FALSE(PrivacyTrackingConsentPrefs::ConsentDialogShown()) << "asked again next start";
    EXPECT_TRUE(ads().hasUserConsent());
    EXPECT_FALSE(ads().isDoNotSell());
    EXPECT_EQ(social().autoLogAppEvents(), true);
    EXPECT_NE(KV::KVL::PrivacyTrackingConsent::Controller, nullptr);
    EXPECT_NE(KV::CMP::CmpService::Controller, nullptr);
}

TEST_F(LauncherSceneTest, ServerMessageAnsweredInTheDialogThenMain) {
    server.answer({200, R"({"country_code":"DE","message":"%D_NAME% asks for your consent."})"});
    startLauncher();
    ASSERT_TRUE(stepUntil([] { return dialog() != nullptr; }));
    // These extra steps give main the chance to load too early, which the next expectation would
    // catch.
    steps(20);
    EXPECT_FALSE(reachedMain()) << "main waits for the answer";
    tap(dialog()->FindChild("Window/DisagreeButton"));
    ASSERT_TRUE(stepUntil([this] { return reachedMain(); }));
    EXPECT_EQ(loaded[1], "main");
    EXPECT_EQ(dialog(), nullptr) << "the dialog goes with the launcher scene";
    // The tools are read some frames after main's scene line, not in the same frame.
    steps(30);
    EXPECT_FALSE(PrivacyTrackingConsentPrefs::TrackingApproved());
    EXPECT_TRUE(PrivacyTrackingConsentPrefs::ConsentDialogShown());
    EXPECT_TRUE(ads().isDoNotSell());
    EXPECT_FALSE(ads().hasUserConsent());
    EXPECT_EQ(social().dataProcessingOptions(), std::vector<std::string>{"LDU"});
    EXPECT_EQ(attribution()->optedIn(), false);
}

}  // namespace
}  // namespace launcher_test
