#pragma once
// Boots the whole game headless on the bundled package with simulated
// services and plays on by pointer taps; draws the current frame as the
// window or a screenshot would.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/raster/FrameBuffer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/draw/FrameRenderer.h"
#include "game/main/MainCode.h"
#include "services/AdMediation.h"
#include "services/AdMediationSimulated.h"
#include "services/Analytics.h"
#include "services/AnalyticsSimulated.h"
#include "services/Vibration.h"
#include "services/VibrationSimulated.h"
#include "tests/harness/GameHarness.h"

namespace shots_test {

class ShotsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        auto analytics = std::make_unique<services::AnalyticsSimulated>();
        analytics->setOutputPath("");
        services::Analytics::install(std::move(analytics));
        services::Vibration::install(std::make_unique<services::VibrationSimulated>());
        services::AdMediation::install(std::make_unique<services::AdMediationSimulated>());
        game_ = std::make_unique<testing_support::GameHarness>();
        game_->boot();
    }

    void TearDown() override {
        game_.reset();
        services::AdMediation::resetInstance();
        services::Vibration::resetInstance();
        services::Analytics::resetInstance();
    }

    // Plays on from the start to the home screen with its start button up.
    void reachHome() {
        ASSERT_TRUE(game_->stepUntilScene("intro", 60 * 30)) << "never reached the home screen";
        ASSERT_TRUE(game_->stepUntil([] { return shown("Canvas/FaceWindow/ButtonStart"); }, 300));
        game_->step(30);  // the window's opening settles
    }

    // From the home screen into the day's first play, the spots.
    void startSpotsPlay() {
        reachHome();
        ASSERT_TRUE(game_->tapUi(engine::GameObject::Find("Canvas/FaceWindow/ButtonStart")));
        ASSERT_TRUE(game_->stepUntilScene("play0_spots", 60 * 5))
            << "the day did not open the spots";
        ASSERT_TRUE(
            game_->stepUntil([] { return engine::GameObject::Find("Play0_SpotsCode"); }, 10));
    }

    [[nodiscard]] engine::FrameBuffer render() {
        engine::FrameBuffer frame;
        renderer_.render(frame);
        return frame;
    }

    [[nodiscard]] static bool shown(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go && go->activeInHierarchy();
    }
    [[nodiscard]] static game::MainCode& main() {
        return *engine::GameObject::Find("MainCode")->GetComponent<game::MainCode>();
    }

    [[nodiscard]] testing_support::GameHarness& game() { return *game_; }

  private:
    std::unique_ptr<testing_support::GameHarness> game_;
    engine::FrameRenderer renderer_;
};

}  // namespace shots_test
