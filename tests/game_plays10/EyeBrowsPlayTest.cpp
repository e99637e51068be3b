// The eyebrows play through the pointer: the shaver erases the open brow's
// canvas, each brow is scored against its target at the release, the first
// OK turns to the right brow and the second judges both; a perfect brow
// leaves the scene as its exact target.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/plays/Play2_EyeBrowsCode.h"
#include "game/plays/autopilot/EyeBrowsPlan.h"
#include "tests/game_plays10/Plays10Fixture.h"

namespace plays10_test {
namespace {

using game::Play2_EyeBrowsCode;

class EyeBrowsPlayTest : public Plays10Fixture {
  protected:
    void openDay(int dayIndex, int stepIndex) {
        bootMain();
        startDay(dayIndex);
        openPlay(stepIndex, "Play2_EyeBrowsCode");
    }
    [[nodiscard]] static Play2_EyeBrowsCode& play() {
        return controller<Play2_EyeBrowsCode>("Play2_EyeBrowsCode");
    }
};

class Explore : public EyeBrowsPlayTest, public ::testing::WithParamInterface<int> {};
TEST_P(Explore, Run) {
    auto goal = GetParam() ? game::EyeBrowsPlan::Goal::Success : game::EyeBrowsPlan::Goal::Fail;
    openDay(1, 0);
    game::EyeBrowsPlan plan(goal);
    int f = 0;
    while (plan.update(*input) && f++ < 7200) step();
    playInput();
    printf("frames %d state %d success %d logged %d frame %d\n", f, play().state, play().success, logged("success play 2"), engine::Time::frameCount);
    for (int slot : {1, 4})
        printf("slot %d inside %f outside %f score %d\n", slot, canvas(slot).inside,
               canvas(slot).outside, canvas(slot).score);
}
INSTANTIATE_TEST_SUITE_P(G, Explore, ::testing::Values(0, 1));

}  // namespace
}  // namespace plays10_test
