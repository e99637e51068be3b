// The spots play end to end through the pointer: the laser follows the drag,
// the spots canvas is erased where the painter's ray meets the face, the score
// after a release is what the pixels say, and OK judges it against 70. The
// autopilot's gesture plan reaches both verdicts the same way.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Texture2D.h"
#include "game/autopilot/plays/SpotsPlan.h"
#include "game/facepainters/FaceTexturePainterCode.h"
#include "tests/game_plays/PlayFixture.h"

namespace play_test {
namespace {

using game::Play0_SpotsCode;

int opaque(const engine::Texture2D& t) {
    int n = 0;
    for (const auto& c : t.GetPixels32()) n += c.a != 0 ? 1 : 0;
    return n;
}

// The canvas score recomputed from the pixels alone.
int scoreFromPixels(const game::EraseCode& canvas) {
    const float left = static_cast<float>(opaque(*canvas.erase_texture)) /
                       static_cast<float>(opaque(*canvas.keep_texture)) * 100.0f;
    return 100 - static_cast<int>(left);
}

class SpotsPlayTest : public PlayFixture {
  protected:
    [[nodiscard]] static engine::AudioSource& sourceOf(const char* player) {
        return component<engine::AudioSource>(player);
    }
    void openDay(int data) {
        bootMain();
        startDay({{3, {{0, data}}}}, 0);
        openSpots();
    }
    [[nodiscard]] static engine::GameObject& laser() { return *play().objectHandle; }
    [[nodiscard]] static glm::vec2 laserAt() {
        return glm::vec2(laser().transform().localPosition);
    }
    [[nodiscard]] static bool smoking() {
        return play().objectEffectSmoke->GetComponent<engine::ParticleSystem>()->isEmitting();
    }
};

// ---- the plan an autopilot runs ---------------------------------------------------------

struct PlanCase {
    const char* name;
    int data;  // picks the spot pattern: 0-1 cheeks, 2 also the nose, 3 also the forehead
    game::SpotsPlan::Goal goal;
    bool success;
};

class SpotsPlanTest : public SpotsPlayTest, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(SpotsPlanTest, PointerOnlyPlanReachesItsVerdict) {
    const PlanCase& c = GetParam();
    openDay(c.data);
    game::SpotsPlan plan(c.goal);
    int frames = 0;
    while (plan.update(*input) && frames++ < 60 * 60) step();
    ASSERT_TRUE(plan.finished());
    playInput();

    ASSERT_EQ(play().state, game::PlayCode::STATE_FINISHED) << "OK was pressed";
    EXPECT_EQ(spots().score, scoreFromPixels(spots())) << "the score is what the pixels say";
    EXPECT_EQ(spots().score >= Play0_SpotsCode::SUCCESS_SCORE, c.success) << spots().score;
    EXPECT_EQ(main().play_score_list[0], c.success ? 1 : 0);
    EXPECT_EQ(logged("success play 0"), c.success);
    EXPECT_TRUE(stepUntil([] { return engine::SceneManager::isLoaded("result"); }, 200));
}

INSTANTIATE_TEST_SUITE_P(
    Goals, SpotsPlanTest,
    ::testing::Values(PlanCase{"SuccessCheeksAndNose", 2, game::SpotsPlan::Goal::Success, true},
                      PlanCase{"SuccessWithForehead", 3, game::SpotsPlan::Goal::Success, true},
                      PlanCase{"FailWithForehead", 3, game::SpotsPlan::Goal::Fail, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// ---- the threshold ----------------------------------------------------------------------

// A canvas of 100 opaque pixels: `hit` of them under the laser's rest point,
// the rest in a corner that no stroke reaches. One tap of the laser erases the
// first group, so the score is `hit`.
engine::Texture2DPtr thresholdPicture(glm::ivec2 under, int hit) {
    auto t = std::make_shared<engine::Texture2D>(1024, 1024, engine::Color32{0, 0, 0, 0});
    const engine::Color32 spot{90, 60, 40, 255};
    for (int i = 0; i < hit; ++i) t->SetPixel32(under.x - 3 + i % 7, under.y - 5 + i / 7, spot);
    for (int i = 0; i < 100 - hit; ++i) t->SetPixel32(2 + i, 2, spot);
    t->Apply();
    return t;
}

class SpotsThresholdTest : public SpotsPlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(SpotsThresholdTest, SeventySucceedsSixtyNineFails) {
    const int hit = GetParam();
    openDay(1);
    stepSeconds(1.0f);

    // Where the laser's ray meets the face at rest.
    const engine::Transform& handle = laser().transform();
    engine::RaycastHit h;
    ASSERT_TRUE(
        engine::Physics::Raycast(engine::Ray(handle.position(), handle.forward()), h, 10.0f));
    const glm::ivec2 under{static_cast<int>(h.textureCoord.x * 1024.0f),
                           static_cast<int>(h.textureCoord.y * 1024.0f)};
    spots().keep_texture = thresholdPicture(under, hit);
    spots().ResetCanvas();

    input->press(kFree);
    input->hold(3);
    input->release();
    playInput();
    ASSERT_EQ(spots().score, hit);
    ASSERT_EQ(spots().score, scoreFromPixels(spots()));

    tapOk();
    const bool success = hit >= 70;
    EXPECT_EQ(play().success, success);
    EXPECT_EQ(main().play_score_list[0], success ? 1 : 0);
    EXPECT_EQ(logged("success play 0"), success);
    // The verdict's jingle, outside the effects' turn that the OK sound took.
    EXPECT_EQ(sourceOf("AudioSE3").clip->name, success ? "se_success" : "se_fail");
    EXPECT_TRUE(sourceOf("AudioSE3").isPlaying());
    EXPECT_EQ(sourceOf("AudioSE0").clip->name, "se_button");
}

INSTANTIATE_TEST_SUITE_P(Scores, SpotsThresholdTest, ::testing::Values(70, 69),
                         [](const auto& testCase) {
                             return "Hit" + std::to_string(testCase.param);
                         });

// The laser buzzes while the finger is down and falls silent when it lifts;
// the silent output plays it by its length alone.
TEST_F(SpotsPlayTest, LaserBuzzesWhileHeld) {
    openDay(1);
    stepSeconds(1.0f);
    engine::AudioSource& buzz = sourceOf("AudioToolLoop");
    EXPECT_FALSE(buzz.isPlaying());
    input->press(kFree);
    input->hold(20);
    input->release();
    for (int i = 0; i < 10; ++i) step();
    EXPECT_TRUE(buzz.isPlaying());
    EXPECT_EQ(buzz.clip->name, "tool_laser");
    EXPECT_TRUE(buzz.loop);
    EXPECT_FALSE(buzz.clip->rendered()) << "headless, no samples are ever made";
    playInput();
    step(2);
    EXPECT_FALSE(buzz.isPlaying());
}

// ---- the laser, its beam, smoke and arrows ------------------------------------------------

TEST_F(SpotsPlayTest, BeamWhileDownSmokeOnlyOnTheSkinLaserBackInItsBox) {
    openDay(0);
    EXPECT_TRUE(play().tuto);
    for (engine::GameObject* arrow : play().objectArrow) EXPECT_TRUE(arrow->activeSelf());
    EXPECT_TRUE(play().objectEffectSmoke->activeSelf());
    EXPECT_FALSE(smoking());
    EXPECT_EQ(laserAt(), Play0_SpotsCode::REST_OFFSET);
    stepSeconds(1.0f);

    // Down onto the left cheek: beam and smoke; the laser follows the drag.
    input->press({600.0f, 800.0f});
    input->dragTo({600.0f, 370.0f}, 20);
    playInput();
    EXPECT_TRUE(play().objectBeam->activeSelf());
    EXPECT_TRUE(smoking());
    EXPECT_LT(laserAt().y, 0.0f);

    // Left, past the edge of the face: the beam stays, the smoke stops.
    input->dragTo({40.0f, 370.0f}, 20);
    playInput();
    EXPECT_LT(laserAt().x, -0.1f);
    EXPECT_TRUE(play().objectBeam->activeSelf());
    EXPECT_FALSE(smoking());

    // Let go: back where it last met the face, then to the nearest point of the box.
    input->release();
    playInput();
    EXPECT_FALSE(play().objectBeam->activeSelf());
    EXPECT_FLOAT_EQ(laserAt().x, Play0_SpotsCode::REST_BOX_MIN.x);
    EXPECT_LT(laserAt().y, 0.0f);

    // The released stroke removed spots: the tutorial arrows go.
    ASSERT_GT(spots().score, 0);
    EXPECT_FALSE(play().tuto);
    for (engine::GameObject* arrow : play().objectArrow) EXPECT_FALSE(arrow->activeSelf());
}

struct SkinCase {
    int selected;
    int shown;  // -1: none
};

class SpotsSkinTest : public SpotsPlayTest, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(SpotsSkinTest, TheShopsSkinShows) {
    const SkinCase c = GetParam();
    bootMain();
    main().data_item_selected[0] = c.selected;
    startDay({{3, {{0, 1}}}}, 0);
    openSpots();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(laser().FindChild("skin_laser_" + std::to_string(i))->activeSelf(), i == c.shown)
            << i;
}

INSTANTIATE_TEST_SUITE_P(Skins, SpotsSkinTest,
                         ::testing::Values(SkinCase{0, 0}, SkinCase{2, 2}, SkinCase{5, -1}),
                         [](const auto& testCase) {
                             const SkinCase& c = testCase.param;
                             return "Selected" + std::to_string(c.selected) +
                                    (c.shown < 0 ? std::string("ShowsNone")
                                                 : "Shows" + std::to_string(c.shown));
                         });

}  // namespace
}  // namespace play_test
