// `glowfix shots`: the plan of runs covers every scene in both languages with
// a won and a lost play, the pictures picked from a run's folder are the
// first of each wanted label, and the contact sheet puts each picture in its
// tile (a grey tile where one is missing).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "ProgramRunner.h"
#include "apps/glowfix/ContactSheet.h"
#include "apps/glowfix/ShotsCommand.h"
#include "engine/render/PngWriter.h"
#include "game/main/MainCode.h"

namespace {

using glowfix::ContactSheet;
using glowfix::ShotsCommand;

// Collects the wanted labels of one language's runs. Labels from a run with "_fail" in its name
// get "/lost" added, so the won and lost pictures of the same scene stay apart in the set.
std::set<std::string> labelsOf(const std::string& lang) {
    std::set<std::string> labels;
    for (const ShotsCommand::Run& r : ShotsCommand::plan())
        if (r.lang == lang)
            for (const std::string& w : r.wanted)
                labels.insert(w + (r.name.find("_fail") != std::string::npos ? "/lost" : ""));
    return labels;
}

// Returns void because GoogleTest's ASSERT macros require it. A failed write is recorded as a
// failure but leaves only this helper, not the calling test. The default size scales evenly to the
// 80 pixel tiles used below.
void writeSolid(const std::string& path, engine::Color32 c, int w = 640, int h = 1136) {
    const std::vector<engine::Color32> pixels(static_cast<std::size_t>(w * h), c);
    ASSERT_TRUE(engine::PngWriter::write(path, w, h, pixels.data()));
}

TEST(ShotsPlan, EveryPlayIsWonAndLostInBothLanguagesBesideEveryOtherScreen) {
    for (const std::string lang : {"en", "ja"}) {
        const std::set<std::string> labels = labelsOf(lang);
        // The ten kinds run from 0 to 9, and each needs the play itself, its won reaction and its
        // lost reaction.
        for (int kind = 0; kind < 10; ++kind) {
            const std::string scene = game::MainCode::getPlaySceneName(kind);
            EXPECT_TRUE(labels.count(scene)) << lang << " " << scene;
            EXPECT_TRUE(labels.count(scene + "_reaction")) << lang << " " << scene << " won";
            EXPECT_TRUE(labels.count(scene + "_reaction/lost")) << lang << " " << scene << " lost";
        }
        for (const char* screen : {"resource", "intro", "result_late", "result_late/lost",
                                   "reward_item", "reward_item_in_box_late", "shop", "idle_go",
                                   "idle", "demoA", "demoB", "demoC", "demoD"})
            EXPECT_TRUE(labels.count(screen)) << lang << " " << screen;
    }
}

// The play number in front and the "_reaction" or "_late" ending are dropped and underscores
// become spaces. "won" appears only for a reaction, while "lost" is added to other screens as
// well, as for the result.
TEST(ShotsPlan, CaptionsNameThePlayAndTheOutcome) {
    EXPECT_EQ(ShotsCommand::captionOf("play2_eye_brows_reaction", true), "eye brows, lost");
    EXPECT_EQ(ShotsCommand::captionOf("play2_eye_brows_reaction", false), "eye brows, won");
    EXPECT_EQ(ShotsCommand::captionOf("play9_teeth", false), "teeth");
    EXPECT_EQ(ShotsCommand::captionOf("result_late", true), "result, lost");
    EXPECT_EQ(ShotsCommand::captionOf("reward_item_in_box_late", false), "reward item in box");
}

TEST(ShotsPick, TakesTheFirstPictureOfEachWantedLabelInWantedOrder) {
    programtest::TempDir dir;
    for (const char* name : {"0001_intro.png", "0002_play9_teeth.png", "0003_intro.png",
                             "0004_play9_teeth_reaction.png", "0005_end.png", "notes.txt"})
        writeSolid(dir / name, {1, 2, 3, 255}, 4, 4);
    // The run's name marks it as lost, which is where the caption "teeth, lost" comes from. The
    // wanted order differs from the file order on purpose, and "shop" matches none of the files.
    ShotsCommand::Run run{"x_fail", "en", {}, {"play9_teeth_reaction", "intro", "shop"}, "row"};
    const auto tiles = ShotsCommand::pick(dir.path(), run);
    ASSERT_EQ(tiles.size(), 2u) << "shop has no picture and is left out";
    // Wanted first, so it leads although its number is higher. Of the two intro pictures, 0001 is
    // taken and 0003 ignored.
    EXPECT_EQ(std::filesystem::path(tiles[0].file).filename(), "0004_play9_teeth_reaction.png");
    EXPECT_EQ(tiles[0].caption, "teeth, lost");
    EXPECT_EQ(std::filesystem::path(tiles[1].file).filename(), "0001_intro.png");
}

TEST(ContactSheetTest, EachPictureShowsInItsTileAndAMissingOneIsGrey) {
    programtest::TempDir dir;
    writeSolid(dir / "red.png", {220, 30, 40, 255});
    writeSolid(dir / "blue.png", {20, 60, 230, 255});
    // Tiles 80 wide, two to a row. A 640 by 1136 picture shrinks by 8 to 80 by 142, the height
    // used in the sums below.
    ContactSheet sheet(80, 2);
    sheet.addRow({"first", {{dir / "red.png", "red"}, {dir / "blue.png", "blue"}}});
    sheet.addRow({"second", {{dir / "none.png", "missing"}}});
    const engine::FrameBuffer picture = sheet.draw();
    // A margin of 6, then 80 plus a gap of 6 for each of the two columns, which makes 178.
    ASSERT_EQ(picture.width(), 6 + 2 * 86);
    // Row 0 is the bottom; the first row's tiles sit under its heading.
    const int top = picture.height() - 1 - 6 - 34;
    // Half a tile below its top edge, so the samples lie well inside the picture and not on a
    // border.
    const int middle = top - 142 / 2;
    auto near = [](engine::Color32 a, engine::Color32 b) {
        return std::abs(a.r - b.r) < 3 && std::abs(a.g - b.g) < 3 && std::abs(a.b - b.b) < 3;
    };
    EXPECT_TRUE(near(picture.pixel(6 + 40, middle), {220, 30, 40, 255}));
    EXPECT_TRUE(near(picture.pixel(6 + 86 + 40, middle), {20, 60, 230, 255}));
    // One row down is the tile's 142 plus 22 and 6 more, then 34 for the second heading and half a
    // tile, so this lies 275 below the first row's top.
    const int secondMiddle = top - (142 + 22 + 6) - 34 - 142 / 2;
    // A file that is not there does not stop the drawing; its tile is filled with this grey.
    EXPECT_TRUE(near(picture.pixel(6 + 40, secondMiddle), {90, 90, 90, 255}));
    EXPECT_TRUE(sheet.write(dir / "sheet.png"));
    engine::FrameBuffer back;
    ASSERT_TRUE(ContactSheet::read(dir / "sheet.png", back));
    EXPECT_EQ(back.width(), picture.width());
    // PNG is lossless, so the pixel must match exactly. Using the same coordinates also shows that
    // the rows come back in the same order, bottom first.
    EXPECT_EQ(back.pixel(6 + 40, middle), picture.pixel(6 + 40, middle));
}

TEST(ContactSheetTest, ShrinkingAveragesEachBlock) {
    engine::FrameBuffer in(4, 2);
    engine::RenderSurface s = in.surface();
    // These fill the left 2 by 2 block row by row with reds of 0, 100, 0 and 100, while the right
    // block is one flat colour.
    const engine::Color32 left[] = {
        {0, 0, 0, 255}, {100, 0, 0, 255}, {0, 0, 0, 255}, {100, 0, 0, 255}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            s.color[y * 4 + x] = x < 2 ? left[y * 2 + x] : engine::Color32{0, 200, 40, 255};
    const engine::FrameBuffer out = ContactSheet::shrink(in, 2);
    ASSERT_EQ(out.width(), 2);
    ASSERT_EQ(out.height(), 1);
    // The mean of the four reds, (0 + 100 + 0 + 100) / 4. Taking a single pixel of the block would
    // give 0 or 100, and mixing in the right block would give 25.
    EXPECT_EQ(out.pixel(0, 0).r, 50);
    EXPECT_EQ(out.pixel(1, 0).g, 200);
    EXPECT_EQ(out.pixel(1, 0).b, 40);
}

}  // namespace
