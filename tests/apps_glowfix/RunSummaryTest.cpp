/*
 * Checks that a run's totals come from events raised by the advert, analytics and scene code. The
 * tests raise those events directly, with no game running, and read the totals back from a summary
 * that was already listening. A finished day takes two signals in order: a completion event brings
 * the stars, then the scene changes decide when the day counts.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "apps/glowfix/RunSummary.h"
#include "engine/core/Trace.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "services/AdMediation.h"
#include "services/Analytics.h"

namespace {

using engine::SceneManager;
using services::AdFormat;
using services::AdMediation;
using services::Analytics;

// The summary hears the typed reports of the services and the scene manager;
// the trace is only an output, so a trace line alone must change nothing.
class RunSummaryTest : public ::testing::Test {
  protected:
    engine::World world;
    glowfix::RunSummary summary;
};

TEST_F(RunSummaryTest, CountsTheAdvertsAndAnalyticsTheServicesReport) {
    AdMediation::showsStarted().raise(AdFormat::Interstitial);
    AdMediation::showsStarted().raise(AdFormat::Rewarded);
    Analytics::sent().raise("game_start", {});
    EXPECT_EQ(summary.advertsShown(), 2);
    EXPECT_EQ(summary.analyticsEvents(), 1);
}

TEST_F(RunSummaryTest, ADayCountsWithTheStarsOfItsCompletionEventOnceResultLeadsToPhoto) {
    struct Step {
        const char* scene;
        int days;
    };
    // The stars arrive before any scene change and have to be held until the day is counted.
    Analytics::sent().raise("level_complete", {{"star", 4}});
    // Passing through reward_item does not lose the pending day, and the second photo must not
    // count it again.
    const std::vector<Step> steps = {{"result", 0}, {"reward_item", 0}, {"photo", 1}, {"photo", 1}};
    for (const Step& s : steps) {
        SceneManager::sceneLoading().raise(s.scene);
        EXPECT_EQ(summary.daysCompleted(), s.days) << "after " << s.scene;
    }
    EXPECT_EQ(summary.starsPerDay(), std::vector<int>{4});
}

TEST_F(RunSummaryTest, TraceLinesAloneAreNotReadBack) {
    // These lines resemble real adverts, analytics and scene changes, so a summary that read the
    // trace would move at least one total.
    engine::Trace::emit("ad", {{"op", "show_rewarded"}});
    engine::Trace::emit("analytics", {{"event", "level_complete"}, {"params", {{"star", 3}}}});
    engine::Trace::emit("scene", {{"name", "idle"}});
    EXPECT_EQ(summary.advertsShown(), 0);
    EXPECT_EQ(summary.analyticsEvents(), 0);
    EXPECT_EQ(summary.clinicVisits(), 0);
}

}  // namespace
