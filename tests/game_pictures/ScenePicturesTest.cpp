// Every scene, in both languages, reached as the program's scene viewer
// reaches it and left to settle, passes the checks on what it shows: what is
// meant to be seen is inside the screen, no two buttons overlap, and every
// text stands out from what is drawn behind it.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "tests/game_pictures/PictureChecks.h"
#include "tests/game_pictures/SceneVisit.h"

namespace pictures_test {
namespace {

constexpr double kMinimumContrast = 4.5;
// Letters at least this high on the 1136-pixel-high screen: about 2.5 mm on a phone.
constexpr float kMinimumLetter = 20.0f;
// Long enough for the reward shelf's new item (2 s) and the home screen's buttons (1 s).
constexpr int kSettleFrames = 200;

struct SceneCase {
    const char* scene;
    const char* language;
    std::vector<const char*>
        seen;  // objects shown whole: the box, the preview, arrows, the tray, effects
    const char* tap = nullptr;  // a button pressed first (the shop's preview shows its item)
    bool fullBox = true;        // every item in the box, else the new game's empty box
};

void PrintTo(const SceneCase& c, std::ostream* out) {
    *out << c.scene << " (" << c.language << ")";
}

std::string caseName(const ::testing::TestParamInfo<SceneCase>& info) {
    return std::string(info.param.scene) + "_" + info.param.language +
           (info.param.fullBox ? "" : "_emptyBox");
}

std::string joined(const PictureChecks::Faults& faults) {
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    return all;
}

class ScenePictures : public ::testing::TestWithParam<SceneCase> {
  protected:
    void SetUp() override {
        visit_ =
            std::make_unique<SceneVisit>(GetParam().scene, GetParam().language, GetParam().fullBox);
    }
    void TearDown() override { visit_.reset(); }

    std::unique_ptr<SceneVisit> visit_;
};

TEST_P(ScenePictures, ShowsEverythingInsideTheScreenWithReadableTextsAndApartButtons) {
    ASSERT_TRUE(visit_->reach(kSettleFrames)) << "never reached and settled in the scene";
    if (GetParam().tap) {
        ASSERT_TRUE(visit_->game().tapUi(engine::GameObject::Find(GetParam().tap)))
            << GetParam().tap;
        visit_->game().step(30);
    }
    for (const char* root : GetParam().seen)
        EXPECT_TRUE(PictureChecks::offScreen(root).empty())
            << joined(PictureChecks::offScreen(root));
    EXPECT_TRUE(PictureChecks::uiCutByEdge().empty()) << joined(PictureChecks::uiCutByEdge());
    EXPECT_TRUE(PictureChecks::overlappingButtons().empty())
        << joined(PictureChecks::overlappingButtons());
    EXPECT_TRUE(PictureChecks::smallTexts(kMinimumLetter).empty())
        << joined(PictureChecks::smallTexts(kMinimumLetter));
    const PictureChecks::Faults texts = PictureChecks::lowContrastTexts(kMinimumContrast);
    EXPECT_TRUE(texts.empty()) << joined(texts);
}

constexpr const char* kShopItem = "Canvas/ItemWindow/ItemWindowPos/window0/ButtonItem0";

const SceneCase kScenes[] = {
    {"intro", "en", {"Box"}},
    {"intro", "ja", {"Box"}},
    {"play0_spots", "en", {"Arrow0", "Arrow1"}},
    {"play0_spots", "ja", {"Arrow0", "Arrow1"}},
    {"play1_lips", "en", {}},
    {"play2_eye_brows", "en", {}},
    {"play3_nose_height", "en", {}},
    {"play4_face_line", "en", {}},
    {"play5_eye_lashes", "en", {"Tray"}},
    {"play5_eye_lashes", "ja", {"Tray"}},
    {"play6_breast", "en", {}},
    {"play7_acne", "en", {}},
    {"play8_unwanted_hair", "en", {}},
    {"play9_teeth", "en", {}},
    {"result", "en", {"EffectRainbow0", "EffectRainbow1"}},
    {"result", "ja", {"EffectRainbow0", "EffectRainbow1"}},
    {"reward_item", "en", {}},
    {"reward_item", "ja", {}},
    // The shelf scene ends close on the new item: RewardShelfViewTest checks every shelf.
    {"reward_item_in_box", "en", {}},
    {"reward_item_in_box", "en", {}, nullptr, false},
    {"shop", "en", {"Box", "RewardItem"}, kShopItem},
    {"shop", "ja", {"Box", "RewardItem"}, kShopItem},
    {"idle_go", "en", {}},
    {"idle_go", "ja", {}},
    {"idle", "en", {}},
    {"idle", "ja", {}},
    {"demoA", "en", {}},
    {"demoB", "en", {}},
    {"demoC", "en", {}},
    {"demoD", "en", {}},
};

INSTANTIATE_TEST_SUITE_P(EveryScene, ScenePictures, ::testing::ValuesIn(kScenes), caseName);

}  // namespace
}  // namespace pictures_test
