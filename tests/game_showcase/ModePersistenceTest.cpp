// The mode chosen in a showcase scene is kept under "<scene>_mode": it
// survives the loop of scene buttons and a restart of the program.
#include <string>

#include "ShowcaseFixture.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/showcase/DemoCode.h"

namespace showcase_test {
namespace {

using ModePersistence = ShowcaseFixture;

TEST_F(ModePersistence, ModesSurviveTheLoopAndARestart) {
    open("demoA");
    EXPECT_EQ(controller().mode, 0);  // never stored
    EXPECT_NE(object("HookIn"), nullptr);
    EXPECT_EQ(object("MenboIn"), nullptr);
    tapButton("Mode1Button");
    ASSERT_EQ(activeScene(), "demoA");
    EXPECT_EQ(controller().mode, 1);
    EXPECT_EQ(object("HookIn"), nullptr);
    EXPECT_NE(object("MenboIn"), nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("demoA_mode", -1), 1);

    tapButton("SceneButton");
    ASSERT_EQ(activeScene(), "demoB");
    EXPECT_EQ(controller().mode, 0);
    tapButton("Mode1Button");
    EXPECT_EQ(controller().mode, 1);
    for (const char* next : {"demoC", "demoD", "demoA", "demoB"}) {
        tapButton("SceneButton");
        ASSERT_EQ(activeScene(), next);
    }
    EXPECT_EQ(controller().mode, 1);  // demoB, once round the loop
    tapButton("SceneButton");
    tapButton("SceneButton");
    tapButton("SceneButton");
    ASSERT_EQ(activeScene(), "demoA");
    EXPECT_EQ(controller().mode, 1);

    restart();
    for (const auto& [scene, mode] : {std::pair{"demoA", 1}, {"demoB", 1}, {"demoC", 0}}) {
        open(scene);
        EXPECT_EQ(controller().mode, mode) << scene;
    }
    open("demoA");
    tapButton("Mode0Button");
    restart();
    open("demoA");
    EXPECT_EQ(controller().mode, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("demoA_mode", -1), 0);
}

TEST_F(ModePersistence, StoredModeNoButtonGivesOpensMode0) {
    for (const auto& [scene, stored] : {std::pair{"demoA", 7}, {"demoB", -1}, {"demoC", 1}}) {
        engine::PlayerPrefs::SetInt(game::DemoCode::modeKeyOf(scene), stored);
        open(scene);
        EXPECT_EQ(controller().mode, 0) << scene;
        // Its mode-0 tool is there to slide in.
        bringToolIn();
        EXPECT_TRUE(sliderEnabled()) << scene;
    }
}

}  // namespace
}  // namespace showcase_test
