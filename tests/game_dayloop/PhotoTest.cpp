// The photo scene: the sheet choice, the picture and where it leads.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "DayLoopFixture.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "game/dayloop/PhotoCode.h"
#include "game/main/RemoteConfigCode.h"

namespace dayloop_test {
namespace {

class PhotoTest : public DayLoopFixture {
  protected:
    // Opens "photo" and returns the scene it leads to.
    std::string visit() {
        open("photo");
        const bool left = stepUntil([] { return !engine::SceneManager::isLoaded("photo"); }, 120);
        // A scene that has not left after 120 steps fails here without ending the test, so the
        // caller still gets the name of whichever scene is active.
        EXPECT_TRUE(left);
        return engine::SceneManager::activeSceneName();
    }
};

TEST_F(PhotoTest, LeadsHomeToTheClinicInvitationOnceOrToAClinicOnlyGame) {
    struct Case {
        const char* name;
        int idleOnly;
        const char* showIdleColumn;
        int shownBefore;
        const char* expected;
    };
    const Case cases[] = {
        {"an ordinary day", 0, "0", 0, "intro"},
        {"a day that invites to the clinic", 0, "1", 0, "idle_go"},
        {"the invitation already shown", 0, "1", 1, "intro"},
        {"an unreadable ShowIdle", 0, "x", 0, "intro"},
        {"a clinic-only game", 1, "1", 0, "idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The loader refuses an unreadable cell: it is written in after the load.
        startWithCells({{"dataPac_DaysA", 1, "ShowIdle", c.showIdleColumn}});
        data().IDLE_ONLY = c.idleOnly;  // a package saying so would never reach the home screen
        main().data_current_day_index = 1;
        main().data_day_show_idle[1] = c.shownBefore;
        EXPECT_EQ(visit(), c.expected);
    }
}

TEST_F(PhotoTest, ReviewModePlaysTheReviewSheetWhateverTheRemoteSays) {
    start([](nlohmann::ordered_json& doc) {
        doc["android_is_review"] = "1";
        // The number 77 marks the sheet: it is read back through the getter and again on the start
        // button, so both must come from this row.
        setCell(doc, "dataPac_DaysReview", 0, "Day", "77");
    });
    // The remote asks for B while the package carries the review flag, so the two sources disagree
    // and "DEBUG" below shows which one wins.
    main().remoteConfigCode->_use_sheet = "B";
    visit();
    EXPECT_EQ(data().USE_SHEET, "DEBUG");
    EXPECT_EQ(data().getDataDays_Day(0), 77);
    ASSERT_TRUE(stepUntilScene("intro", 10));
    ASSERT_TRUE(stepUntil([] { return shown("Canvas/FaceWindow"); }, 120));
    EXPECT_EQ(text("Canvas/FaceWindow/ButtonStart/TMP"), "Day 77");
}

TEST_F(PhotoTest, TheRemoteSheetTakesEffectOnTheVisit) {
    start([](nlohmann::ordered_json& doc) { setCell(doc, "dataPac_DaysB", 0, "Day", "55"); });
    main().remoteConfigCode->_use_sheet = "B";
    main().param_spots = true;  // left over from a play
    main().param_lips = 10.0f;
    open("photo");
    // She is photographed in the finished look, on the sheet the remote chose.
    EXPECT_FALSE(main().param_spots);
    EXPECT_FLOAT_EQ(main().param_lips, 50.0f);
    EXPECT_EQ(data().USE_SHEET, "B");
    EXPECT_EQ(data().getDataDays_Day(0), 55);
}

TEST_F(PhotoTest, EachVisitReplacesThePictureKeepingExactlyOneAlive) {
    start();
    // A weak pointer watches the picture without owning it. A shared one would keep it alive, and
    // the expired() check after the visit could not pass.
    std::weak_ptr<engine::Texture2D> first = main().texture2DPhoto;
    ASSERT_FALSE(first.expired());
    EXPECT_EQ(first.lock()->width(), 360);
    EXPECT_EQ(first.lock()->height(), 480);
    visit();
    ASSERT_TRUE(stepUntil([] { return shown("Canvas/FaceWindow"); }, 120));
    EXPECT_TRUE(first.expired());
    ASSERT_NE(main().texture2DPhoto, nullptr);
    EXPECT_EQ(main().texture2DPhoto->width(), 360);
    // The home screen shows the new picture, whole, pivot at the lower left.
    auto* photo = find("Canvas/PhotoFrame/Photo")->GetComponent<engine::Image>();
    ASSERT_NE(photo->sprite, nullptr);
    EXPECT_EQ(photo->sprite->texture(), main().texture2DPhoto);
    EXPECT_EQ(photo->sprite->rect().width, 360);
    EXPECT_EQ(photo->sprite->pivot(), glm::vec2(0.0f, 0.0f));
}

TEST_F(PhotoTest, ATargetOfNoSizeGivesAnEmptyPictureAndTheGameGoesOn) {
    start();
    // The scene is loaded by hand instead of through visit(), because the target has to be swapped
    // after the component exists and before the picture is taken.
    engine::SceneManager::LoadScene("photo");
    ASSERT_TRUE(stepUntilScene("photo", 10));
    component<game::PhotoCode>("PhotoCode").renderTexturePhoto =
        engine::RenderTexture::Create(0, 0);
    ASSERT_TRUE(stepUntilScene("intro", 120));
    ASSERT_TRUE(stepUntil([] { return shown("Canvas/FaceWindow"); }, 120));
    // An empty picture is still an object: the pointer is set and the width is 0, so the home
    // screen has something to show.
    ASSERT_NE(main().texture2DPhoto, nullptr);
    EXPECT_EQ(main().texture2DPhoto->width(), 0);
    EXPECT_EQ(logCount("the photo target has no size"), 1);
    EXPECT_TRUE(pressable(find("Canvas/FaceWindow/ButtonStart")));
}

}  // namespace
}  // namespace dayloop_test
