// The shared pictures of buttons and screen art: one per look, parked packed
// between the scenes that show them, reading back as painted, and the fixed art
// painted ahead by the loading scenes being the very art the scenes then show.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DayLoopFixture.h"
#include "assets/gen/UiPictures.h"
#include "engine/ui/Image.h"
#include "game/main/MainCode.h"
#include "scenes/ButtonFaces.h"
#include "scenes/MainScene.h"

namespace {

using scenes::ButtonFaces;

TEST(ButtonFacesTest, SharedPicturesWaitPackedAndReadBackAsPainted) {
    const engine::Color32 teal{23, 171, 160, 255};
    const engine::SpritePtr face = ButtonFaces::face({123.0f, 45.0f}, teal);
    const engine::SpritePtr coin =
        ButtonFaces::art("coin", [] { return assets::UiPictures::coin(); });
    EXPECT_TRUE(face->texture()->packed());
    EXPECT_TRUE(coin->texture()->packed());
    EXPECT_EQ(ButtonFaces::face({122.8f, 45.2f}, teal), face) << "one picture per look";
    EXPECT_EQ(face->texture()->GetPixels32(),
              assets::UiPictures::button(123, 45, teal)->GetPixels32());
    EXPECT_EQ(coin->texture()->GetPixels32(), assets::UiPictures::coin()->GetPixels32());
}

class FixedArtTest : public dayloop_test::DayLoopFixture {
  protected:
    // Every piece of fixed art the loading scenes paint ahead.
    static std::set<const engine::Sprite*> paintedAhead() {
        std::set<const engine::Sprite*> ahead;
        for (int piece = 0; engine::SpritePtr art = ButtonFaces::paintAhead(piece); ++piece)
            ahead.insert(art.get());
        return ahead;
    }
    // The sprite of the image at `path` under the active object `root`, shown or not.
    static const engine::Sprite* shownAt(const std::string& root, const std::string& path) {
        engine::GameObject* top = find(root);
        engine::GameObject* go = top ? top->FindChild(path) : nullptr;
        EXPECT_NE(go, nullptr) << root << "/" << path;
        auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
        return image ? image->sprite.get() : nullptr;
    }
};

TEST_F(FixedArtTest, ArtPaintedAheadIsTheArtTheScenesShow) {
    const std::set<const engine::Sprite*> ahead = paintedAhead();
    EXPECT_EQ(ahead.size(), 7u) << "each piece a picture of its own";
    EXPECT_EQ(paintedAhead(), ahead) << "painted once, then looked up";
    start();
    const std::pair<const char*, const char*> home[] = {
        {"MainCanvas", "LoadingLogo"},
        {"MainCanvas", "SafeArea/Money/Coin"},
        {"Canvas", "ButtonSettings/Gear"},
        {"Canvas", "FaceWindow/ButtonVipStart/AdSign"}};
    for (const auto& [root, path] : home) EXPECT_EQ(ahead.count(shownAt(root, path)), 1u) << path;
    open("result");
    for (const char* path : {"ResultBase/Star0/On", "ResultBase/Star4/Off"})
        EXPECT_EQ(ahead.count(shownAt("Canvas", path)), 1u) << path;
}

// The loading scene paints the play icons ahead too; the main scene shows those.
TEST_F(FixedArtTest, PlayIconsPaintedAheadAreTheIconsTheMainSceneShows) {
    std::vector<engine::SpritePtr> ahead;
    for (int piece = 0; engine::SpritePtr icon = scenes::paintPlayIconAhead(piece); ++piece)
        ahead.push_back(icon);
    ASSERT_EQ(ahead.size(), 20u) << "ten kinds, lit and grey";
    start();
    auto* main = find("MainCode")->GetComponent<game::MainCode>();
    ASSERT_NE(main, nullptr);
    for (std::size_t kind = 0; kind < 10; ++kind) {
        EXPECT_EQ(main->spritePlayIconOn[kind], ahead[kind * 2]) << "kind " << kind;
        EXPECT_EQ(main->spritePlayIconOff[kind], ahead[kind * 2 + 1]) << "kind " << kind;
    }
}

}  // namespace
