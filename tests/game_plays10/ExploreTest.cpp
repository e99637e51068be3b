/*
 * Runs the autopilot plans for four plays on chosen days and prints how each run ended. A case
 * opens its play, lets the plan feed the pointer one frame at a time until it reports the end or
 * the step limit is hit, and plays the remaining input before reading the controller. Run sets no
 * expectation on the verdict, so the outcome is read from the printed lines.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/plays/Play4_FaceLineCode.h"
#include "game/plays/Play5_EyeLashesCode.h"
#include "game/plays/Play8_UnwantedHairCode.h"
#include "game/plays/Play9_TeethCode.h"
#include "game/plays/autopilot/EyeLashesPlan.h"
#include "game/plays/autopilot/FaceLinePlan.h"
#include "game/plays/autopilot/TeethPlan.h"
#include "game/plays/autopilot/UnwantedHairPlan.h"
#include "tests/game_plays10/Plays10Fixture.h"

namespace plays10_test {
namespace {

// `day` and `step` are indices from 0, and `kind` picks both the controller name and the branch in
// Run.
struct C { int day; int step; int kind; bool success; };
class Explore2 : public Plays10Fixture, public ::testing::WithParamInterface<C> {};


TEST_P(Explore2, Run) {
    const C c = GetParam();
    bootMain();
    startDay(c.day);
    // Indexed by kind, with entries for 4, 5, 8 and 9 only. A new kind needs a name here and a
    // branch of its own, because the last else treats any other kind as the teeth play.
    const char* names[] = {"", "", "", "", "Play4_FaceLineCode", "Play5_EyeLashesCode", "", "", "Play8_UnwantedHairCode", "Play9_TeethCode"};
    openPlay(c.step, names[c.kind]);
    int n = 0;
    if (c.kind == 4) {
        game::FaceLinePlan plan(c.success ? game::FaceLinePlan::Goal::Success : game::FaceLinePlan::Goal::Fail);
        // The plan is asked before each step, so k counts the steps taken: a plan that ends at its
        // fourth update gives 3. At the limit the failed comparison still raises k, so 7201 means
        // the run was cut off after 7200 steps.
        n = [&]{int k=0; while (plan.update(*input) && k++ < 7200) step(); return k;}();
        playInput();
        auto& p = controller<game::Play4_FaceLineCode>("Play4_FaceLineCode");
        printf("facel %f %f state %d success %d\n", p.param[0], p.param[1], p.state, p.success);
    } else if (c.kind == 5) {
        game::EyeLashesPlan plan(c.success ? game::EyeLashesPlan::Goal::Success : game::EyeLashesPlan::Goal::Fail);
        n = [&]{int k=0; while (plan.update(*input) && k++ < 7200) step(); return k;}();
        playInput();
        auto& p = controller<game::Play5_EyeLashesCode>("Play5_EyeLashesCode");
        printf("lashes attached %d state %d success %d\n", plan.attached(), p.state, p.success);
    } else if (c.kind == 8) {
        game::UnwantedHairPlan plan(c.success ? game::CanvasSweepPlan::Goal::Success : game::CanvasSweepPlan::Goal::Fail);
        n = [&]{int k=0; while (plan.update(*input) && k++ < 7200) step(); return k;}();
        playInput();
        auto& p = controller<game::Play8_UnwantedHairCode>("Play8_UnwantedHairCode");
        printf("hair score %d state %d success %d\n", canvas(2).score, p.state, p.success);
    } else {
        game::TeethPlan plan(c.success ? game::CanvasSweepPlan::Goal::Success : game::CanvasSweepPlan::Goal::Fail);
        n = [&]{int k=0; while (plan.update(*input) && k++ < 7200) step(); return k;}();
        playInput();
        auto& p = controller<game::Play9_TeethCode>("Play9_TeethCode");
        printf("teeth score %d state %d success %d\n", canvas(3).score, p.state, p.success);
    }
    printf("frames %d\n", n);
}
// Day index 4 appears with two plays: step 1 is the face line (kind 4) and step 0 the hair (kind
// 8), so step and kind must be changed together.
INSTANTIATE_TEST_SUITE_P(G, Explore2, ::testing::Values(C{4,1,4,true}, C{4,1,4,false}, C{11,0,4,true},
    C{3,1,5,true}, C{3,1,5,false}, C{18,0,5,true}, C{4,0,8,true}, C{4,0,8,false}, C{19,0,8,true},
    C{2,0,9,true}, C{2,0,9,false}, C{16,0,9,true}));

}  // namespace
}  // namespace plays10_test
