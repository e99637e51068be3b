// The invitation "idle_go", and the ways into the real clinic: the photo
// scene, the home screen's Clinic button and a clinic-only package.
#include <gtest/gtest-spi.h>
#include <nlohmann/json.hpp>

#include "engine/platform/PlayerPrefs.h"
#include "game/clinic/IdleGoCode.h"
#include "tests/game_clinic/ClinicFixture.h"

using ClinicTest = clinic_test::ClinicFixture;

namespace clinic_test {
namespace {

struct InviteCase {
    const char* name;
    bool invitedBefore;
};

// An invitation is the first when no earlier day is marked in data_day_show_idle; the second case
// marks day 0 to make it a later one. In both cases day 3 is marked and stored as soon as the
// scene opens, so closing the game before a press does not lose the mark.
TEST_F(ClinicTest, FirstInvitationCannotBeDeclinedAndTheDayIsMarkedAtOnce) {
    for (const InviteCase& c : {InviteCase{"first", false}, InviteCase{"later", true}}) {
        SCOPED_TRACE(c.name);
        start();
        ASSERT_FALSE(HasFatalFailure());
        main().data_current_day_index = 3;
        if (c.invitedBefore) main().data_day_show_idle[0] = 1;
        open("idle_go");
        auto& code = component<game::IdleGoCode>("IdleGoCode");
        EXPECT_EQ(code.first, !c.invitedBefore);
        EXPECT_EQ(main().data_day_show_idle[3], 1);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("data_day_show_idle[3]"), 1)
            << "saved before any press";
        EXPECT_EQ(on(code.objectRibbon), !c.invitedBefore);
        EXPECT_EQ(on(code.objectRibbon2), c.invitedBefore);
        EXPECT_EQ(pressable(code.objectUIButtonNoThanks), c.invitedBefore);
        if (c.invitedBefore) {
            pressObject(code.objectUIButtonNoThanks);
            EXPECT_TRUE(stepUntilScene("intro", 60));
        } else {
            // Calls the handler directly, past the button that cannot be pressed, so the handler
            // itself has to refuse.
            code.pushedNoThanksButton();  // a press that still arrives
            step(3);
            EXPECT_EQ(engine::SceneManager::activeSceneName(), "idle_go");
            pressObject(code.objectUIButtonStart);
            EXPECT_TRUE(stepUntilScene("idle", 60));
            // The scene's name can change before its objects exist, so the controller gets a few
            // more frames to appear.
            EXPECT_TRUE(stepUntil([] { return find("IdleCode") != nullptr; }, 10));
        }
    }
}

TEST_F(ClinicTest, PhotoSceneOpensTheRealInvitation) {
    // Row 1 of the table and day index 1 below belong together: the edited row is the day being
    // played.
    start([](nlohmann::ordered_json& doc) {
        dayloop_test::setCell(doc, "dataPac_DaysA", 1, "ShowIdle", "1");
    });
    ASSERT_FALSE(HasFatalFailure());
    main().data_current_day_index = 1;
    // Clears every day's mark but keeps the length of the list, so an earlier invitation cannot
    // affect this one.
    main().data_day_show_idle.assign(main().data_day_show_idle.size(), 0);
    open("photo");
    ASSERT_TRUE(stepUntilScene("idle_go", 60 * 10));
    EXPECT_TRUE(stepUntil([] { return find("IdleGoCode") != nullptr; }, 10));
    pressObject(find("Canvas/ButtonStart"));
    EXPECT_TRUE(stepUntilScene("idle", 60));
}

TEST_F(ClinicTest, ClinicButtonOpensTheRealClinicAndHomeLeadsBack) {
    start();
    ASSERT_FALSE(HasFatalFailure());
    // Marks each day as completed once, which makes the Clinic button available on the home
    // screen.
    main().data_day_complete_count.assign(main().data_day_complete_count.size(), 1);
    open("intro");
    ASSERT_TRUE(stepUntil([] { return pressable(find("Canvas/ButtonIdle")); }, 120));
    pressObject(find("Canvas/ButtonIdle"));
    ASSERT_TRUE(stepUntilScene("idle", 60));
    ASSERT_TRUE(stepUntil([] { return find("IdleCode") != nullptr; }, 10));
    ASSERT_TRUE(waitForControl());
    pressObject(find("Canvas/ButtonIntroPos/ButtonIntro"));
    // The way home leads through the photo scene, so both scenes must be seen in this order.
    EXPECT_TRUE(stepUntilScene("photo", 60));
    EXPECT_TRUE(stepUntilScene("intro", 60 * 10));
}

TEST_F(ClinicTest, ClinicOnlyPackageGoesStraightToTheClinic) {
    // Uses boot and not start, because start plays to the home screen and this package never stops
    // there.
    boot([](nlohmann::ordered_json& doc) { doc["android_idle_only"] = "1"; }, {});
    ASSERT_TRUE(stepUntilScene("idle", 60 * 30)) << "a clinic-only game opens the clinic";
    ASSERT_TRUE(stepUntil([] { return find("IdleCode") != nullptr; }, 10));
    step(2);
    auto* holder = idle().objectUIButtonIntroPos->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(holder->anchoredPosition().x, 2000.0f) << "no way home in a clinic-only game";
}

}  // namespace
}  // namespace clinic_test

namespace clinic_test {
namespace {

TEST_F(ClinicTest, LostNetworkShowsTheErrorWindowWhoseButtonQuits) {
    enter(firstBedBought);
    ASSERT_FALSE(HasFatalFailure());
    engine::Settings::set("device.reachability", "none");
    // 31 seconds of frames is just longer than one 30-second interval, so a check must fall within
    // the wait wherever the interval stood when the network went.
    ASSERT_TRUE(stepUntil([] { return shown("MainCanvas/ErrorWindow"); }, 60 * 31))
        << "checked every 30 s";
    EXPECT_EQ(text("MainCanvas/ErrorWindow/Window/Text"),
              main().langCode->LANG_CONNECTION_ERROR_RESTART[0]);
    // The purse is read after the window is up, so money earned earlier cannot blur the
    // comparison.
    const int purse = main().data_money;
    idle().hitBonus(true, 0, 0, 100);
    step(5);
    EXPECT_EQ(main().data_money, purse) << "nothing runs under the error window";
    seconds(0.5f);
    press("MainCanvas/ErrorWindow/Window/Button");
    EXPECT_TRUE(engine::Application::quitRequested());
}

// A scene change to a scene the build lacks: the test hears of it and the
// player is not left under the cover.
TEST_F(ClinicTest, LoadingASceneNotInTheBuildFailsLoudlyAndUncovers) {
    start();
    ASSERT_FALSE(HasFatalFailure());
    main().playFade(true);
    // The macro expects exactly one non-fatal failure whose message contains this text. The loud
    // failure is therefore what passes here, and a silent refusal would fail the test.
    EXPECT_NONFATAL_FAILURE(engine::SceneManager::LoadScene("no_such_scene"), "not in the build");
    // The cover was put up by playFade above, so the fade-out must already be playing when the
    // refused load returns.
    EXPECT_TRUE(main().utilityCode->checkIsPlayAnimation(main().objectUIFade, "anim_fade_out"));
    step(2);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "intro");
}

}  // namespace
}  // namespace clinic_test
