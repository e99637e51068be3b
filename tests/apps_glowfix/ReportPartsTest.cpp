// The pieces the population report is built from: a player's files read into
// days, the skill mix drawn within its ranges, and charts that keep any name safe.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "ProgramRunner.h"
#include "apps/glowfix/PlayerOutcome.h"
#include "apps/glowfix/SkillMix.h"
#include "apps/glowfix/SvgChart.h"

namespace {

// A game_start event opens the next day and the events after it belong to that day until another
// one comes. Here the first advert pair falls on day 1 and the later two rewarded adverts on day
// 2.
TEST(PlayerOutcome, EventsFallOnTheDayThatStartedLastAndFloorsKeepTheirFirstDay) {
    programtest::TempDir dir;
    std::ofstream(dir / "summary.txt") << "days played: 2\nstars per day: 5 3\n"
                                          "money per day: 100 250\nmoney: 0 -> 250\n";
    std::ofstream(dir / "analytics.jsonl")
        << R"({"event":"dl_version","params":{"dl_version":"1.0.0"}})"
           "\n"
        << R"({"event":"game_start","params":{"game_mode":"ope","stage_no":1}})"
           "\n"
        << R"({"event":"watch_interstitial","params":{"dl_version":"1.0.0","stage_no":1}})"
           "\n"
        << R"({"event":"watch_ad","params":{"result":1}})"
           "\n"
        << R"({"event":"floor_open","params":{"floor_index":1}})"
           "\n"
        << R"({"event":"game_start","params":{"game_mode":"ope","stage_no":2}})"
           "\n"
        << R"({"event":"watch_ad","params":{"result":2}})"
           "\n"
        << R"({"event":"watch_ad","params":{"reward_vip":3}})"
           "\n"
        << R"({"event":"upgrade","params":{"doctor_max":2}})"
           "\n"
        << R"({"event":"floor_open","params":{"floor_index":1}})"
           "\n"
        << R"({"event":"floor_open","params":{"floor_index":2}})"
           "\n";
    glowfix::PlayerOutcome outcome;
    // An empty string means success; otherwise the returned text describes the problem.
    ASSERT_EQ(outcome.read(dir.path()), "");
    EXPECT_EQ(outcome.stars, (std::vector<int>{5, 3}));
    EXPECT_EQ(outcome.money, (std::vector<long>{100, 250}));
    ASSERT_EQ(outcome.adverts.size(), 2u);
    // Keys join the kind of advert with the parameter that tells where it was shown; dl_version is
    // passed over.
    EXPECT_EQ(outcome.adverts[0].at("interstitial stage_no"), 1);
    EXPECT_EQ(outcome.adverts[0].at("rewarded result"), 1);
    // The values are counts and not the parameter's own value: this event carried result 2 and is
    // still counted once.
    EXPECT_EQ(outcome.adverts[1].at("rewarded result"), 1);
    EXPECT_EQ(outcome.adverts[1].at("rewarded reward_vip"), 1);
    // Floor 1 is opened on both days and keeps day 1, while floor 2 first appears on day 2.
    EXPECT_EQ(outcome.floorOpenDay, (std::map<int, int>{{1, 1}, {2, 2}}));
    // Repeats count here, so three floor_open events for two different floors give 3.
    EXPECT_EQ(outcome.floorsOpened, 3);
    EXPECT_EQ(outcome.clinicUpgrades, 1);
    // One for each line of the file, including the dl_version event that comes before any day has
    // started.
    EXPECT_EQ(outcome.analyticsEvents, 11);
}

// The folder starts empty, so the first read fails on the summary. Once that exists, the cut-off
// JSON makes the second read fail with the number of the bad line.
TEST(PlayerOutcome, MissingOrBrokenFilesAreNamed) {
    programtest::TempDir dir;
    glowfix::PlayerOutcome none;
    EXPECT_NE(none.read(dir.path()).find("summary.txt"), std::string::npos);
    std::ofstream(dir / "summary.txt") << "stars per day: 5\nmoney per day: 10\n";
    std::ofstream(dir / "analytics.jsonl") << "{\"event\":\n";
    glowfix::PlayerOutcome broken;
    EXPECT_NE(broken.read(dir.path()).find("line 1"), std::string::npos);
}

TEST(SkillMix, EveryDrawLiesInItsRanges) {
    glowfix::SkillMix mix;
    // A range gives bounds for a value drawn per player; the single number for ads is the share of
    // players who watch them.
    ASSERT_EQ(mix.parse("win=0.2-0.3,ads=0.25,clinic=10-20"), "");
    // The fixed seed makes the draws repeat, so the share checked below cannot pass on one run and
    // fail on the next.
    std::mt19937 random(4);
    int watching = 0;
    for (int i = 0; i < 400; ++i) {
        glowfix::PlayerSkill skill = mix.draw(random);
        EXPECT_GE(skill.winRate, 0.2);
        EXPECT_LE(skill.winRate, 0.3);
        EXPECT_GE(skill.clinicSeconds, 10.0);
        EXPECT_LE(skill.clinicSeconds, 20.0);
        watching += skill.watchesAds;
    }
    // About 100 of the 400 players should watch adverts, and 72 to 128 pass. The margin is roughly
    // three standard deviations.
    EXPECT_NEAR(watching / 400.0, 0.25, 0.07);
}

TEST(SvgChart, NamesAreEscapedAndValuesKeptExactly) {
    glowfix::SvgChart chart("c", "A <b> & \"c\"", "day");
    // The quote matters because the name ends up inside a quoted attribute. The large value would
    // become 1.23457e+06 with a stream's default precision, so it shows that digits are kept.
    chart.addSeries("x\"<y>", {1234567.0, 0.5});
    const std::string svg = chart.lines();
    EXPECT_EQ(svg.find("<b>"), std::string::npos);
    EXPECT_EQ(svg.find("x\"<y>"), std::string::npos);
    EXPECT_NE(svg.find("data-series=\"x&quot;&lt;y&gt;\" data-values=\"1234567,0.5\""),
              std::string::npos)
        << svg;
}

}  // namespace
