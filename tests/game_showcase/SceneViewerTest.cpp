// `glowfix run --scene NAME` as the program runs it, headless: a showcase
// scene opens on its own and stays; a play scene is reached through the
// game's start and the home screen, on a day that holds that play, and stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/glowfix/GameSession.h"
#include "engine/platform/Settings.h"

namespace {

struct ViewedRun {
    std::vector<std::string> scenes;  // in the order they opened
    std::vector<std::string> pictures;
};

class SceneViewer : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/glowfix-viewer-XXXXXX";
        const char* made = mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        dir_ = made;
    }
    void TearDown() override {
        engine::Settings::reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    ViewedRun run(const std::string& scene, long frames) {
        glowfix::RunOptions o;
        o.headless = true;
        o.frames = frames;
        o.scene = scene;
        o.dataDir = (dir_ / "data").string();
        o.traceFile = (dir_ / "trace.jsonl").string();
        o.screenshotsDir = (dir_ / "shots").string();
        std::ostringstream out, err;
        {
            glowfix::GameSession session(o, {});
            EXPECT_EQ(session.run(out, err, nullptr), 0) << err.str();
        }
        ViewedRun r;
        std::ifstream trace(o.traceFile);
        for (std::string line; std::getline(trace, line);) {
            const nlohmann::json j = nlohmann::json::parse(line);
            if (j.value("kind", "") == "scene") r.scenes.push_back(j.value("name", ""));
        }
        for (const auto& e : std::filesystem::directory_iterator(o.screenshotsDir))
            r.pictures.push_back(e.path().filename().string());
        return r;
    }

    std::filesystem::path dir_;
};

TEST_F(SceneViewer, ShowcaseSceneOpensAloneAndStays) {
    const ViewedRun r = run("demoA", 150);
    EXPECT_EQ(r.scenes, std::vector<std::string>{"demoA"});
    // Its settled picture (before the touch) and the one at the end.
    EXPECT_EQ(r.pictures.size(), 2u);
}

TEST_F(SceneViewer, PlaySceneOpensThroughTheHomeScreenAndStays) {
    const ViewedRun r = run("play2_eye_brows", 900);
    ASSERT_FALSE(r.scenes.empty());
    EXPECT_EQ(r.scenes.front(), "launcher");
    EXPECT_EQ(r.scenes.back(), "play2_eye_brows");
    // The home screen came before it, and the game did not start over afterwards.
    const auto play = std::find(r.scenes.begin(), r.scenes.end(), "play2_eye_brows");
    EXPECT_NE(std::find(r.scenes.begin(), play, "intro"), play);
    EXPECT_EQ(std::count(r.scenes.begin(), r.scenes.end(), "main"), 1);
    EXPECT_EQ(std::count(r.scenes.begin(), r.scenes.end(), "play2_eye_brows"), 1);
}

}  // namespace
