// The clinic camera's focus moves: each type's steps and waits, the camera
// clips, what happens on arrival, the dispatcher switch, and control given back
// only when the camera is home again.
#include <vector>

#include <glm/geometric.hpp>

#include "tests/game_clinic_people/PlayerDoctorFixture.h"

namespace {

using game::WomanMyselfCode;

// One row of expectations for a focus type, checked against what run() records. The recorded steps
// must equal the row's list exactly, in order and length. The look time is measured between the
// second and third steps, since step 1 is the wait and flight, and 9 the way back.
struct FocusCase {
    int type;
    std::vector<int> steps;  // the steps gone through, 0 at the end
    int lookStep;            // the step it looks from after arriving
    float look;              // seconds it looks there
    bool camUp;              // the camera is raised on the way and lowered on the way back
    bool dispatcherWhileLooking;
};

// What run() saw. steps and startOf grow together, so startOf[i] is the time at which steps[i] was
// first seen, in seconds since startFocus.
struct Record {
    std::vector<int> steps;
    std::vector<float> startOf;  // time each step began
    bool dispatcherOffBeforeReturn = false;
    bool dispatcherOnDuringReturn = false;
    bool steeredDuringFocus = false;
};

class DoctorFocus : public PlayerDoctorFixture {
  protected:
    // Starts a focus with a 1.5 s wait and samples the doctor once a frame until the focus ends.
    // The 1800-frame limit makes a focus that never ends fail on its step list instead of hanging
    // the test.
    Record run(int type, glm::vec3 target) {
        Record r;
        float t = 0.0f;
        doctor->startFocus(type, 1, 1.5f, target);
        r.steps.push_back(doctor->focus_step);
        r.startOf.push_back(0.0f);
        for (int i = 0; i < 60 * 30 && doctor->focus; ++i) {
            step();
            t += kFrame;
            // A step is noted before the loop condition is tested again, so the 0 set when the
            // focus ends still gets into the list. A step entered and left within one frame would
            // go unseen.
            if (doctor->focus_step != r.steps.back()) {
                r.steps.push_back(doctor->focus_step);
                r.startOf.push_back(t);
            }
            // The focus test matters here: control comes back as the focus ends, and that last
            // frame must not count as steering during it.
            if (doctor->focus && doctor->active) r.steeredDuringFocus = true;
            // The frame in which step 9 appears already belongs to the way back and is left out.
            if (doctor->focus_step != 9 && doctor->focus && !idle->action_flag)
                r.dispatcherOffBeforeReturn = true;
            if (doctor->focus_step == 9 && idle->action_flag) r.dispatcherOnDuringReturn = true;
        }
        return r;
    }
};

TEST_F(DoctorFocus, EachTypeRunsItsStepsAndGivesControlBack) {
    const FocusCase cases[] = {
        {WomanMyselfCode::FOCUS_TUTORIAL, {1, 2, 9, 0}, 2, 0.0f, false, false},
        {WomanMyselfCode::FOCUS_FIRST_BED, {1, 4, 9, 0}, 4, 1.0f, true, true},
        {WomanMyselfCode::FOCUS_OFFICE, {1, 5, 9, 0}, 5, 3.0f, true, false},
        {WomanMyselfCode::FOCUS_FLOOR0_DONE, {1, 2, 9, 0}, 2, 2.0f, false, false}};
    const glm::vec3 target{9.0f, 10.0f, 12.0f};
    for (const FocusCase& c : cases) {
        SCOPED_TRACE(c.type);
        // These two are results of the previous row. The first-bed focus leaves
        // add_customer_active on, which would fail the rows after it.
        idle->action_flag = true;
        idle->add_customer_active = false;
        // Taken before the flight, to show below that CamPos, the camera's place of rest, has not
        // moved either.
        const glm::vec3 home = parts.camera->transform().position();
        const Record r = run(c.type, target);
        EXPECT_EQ(r.steps, c.steps);
        // Fatal on purpose, because startOf[1] and startOf[2] are read next and exist only if the
        // list has its full length.
        ASSERT_EQ(r.steps.size(), c.steps.size());
        // Looking at the target lasts the type's wait (a frame when there is none).
        const float looked = r.startOf[2] - r.startOf[1];
        // Two and a half frames of slack cover the frame a look without a wait still takes, and
        // the rounding of waits to whole frames.
        EXPECT_NEAR(looked, c.look, 2.5f * kFrame);
        EXPECT_FALSE(r.steeredDuringFocus);
        // Only the first-bed row keeps the dispatcher running up to step 9. In the other rows it
        // must have been seen off before the return.
        EXPECT_EQ(r.dispatcherOffBeforeReturn, !c.dispatcherWhileLooking);
        EXPECT_FALSE(r.dispatcherOnDuringReturn);
        EXPECT_TRUE(doctor->active);
        EXPECT_FALSE(doctor->focus);
        EXPECT_EQ(doctor->focus_type, 0);
        EXPECT_TRUE(idle->action_flag);
        EXPECT_EQ(idle->add_customer_active, c.type == WomanMyselfCode::FOCUS_FIRST_BED);
        const glm::vec3 rest = doctor->gameObject().FindChild("CamPos")->transform().position();
        EXPECT_LT(glm::distance(parts.camera->transform().position(), rest), 1e-4f);
        EXPECT_LT(glm::distance(rest, home), 1e-4f);
        // 50 degrees is the normal tilt, so rows that went to 20 on the way must be fully back.
        EXPECT_NEAR(parts.camera->transform().localEulerAngles().x, 50.0f, 0.01f);
    }
}

TEST_F(DoctorFocus, CameraWaitsThenFliesAndArrivesExactly) {
    const glm::vec3 home = parts.camera->transform().position();
    const glm::vec3 target{4.0f, 9.0f, 6.0f};
    doctor->startFocus(WomanMyselfCode::FOCUS_FLOOR0_DONE, 1, 1.5f, target);
    // The cast rounds down, so this is at most 1.4 s of the 1.5 s wait. The camera must not have
    // moved at all, hence the exact comparison.
    step(static_cast<int>(1.4f / kFrame));
    EXPECT_EQ(parts.camera->transform().position(), home);
    ASSERT_TRUE(stepUntil([this] { return doctor->focus_step == 2; }, 60 * 10));
    EXPECT_LT(glm::distance(parts.camera->transform().position(), target), 1e-4f);
}

TEST_F(DoctorFocus, CameraRisesOnlyAfterTheWaitAndLowersOnTheWayBack) {
    doctor->startFocus(WomanMyselfCode::FOCUS_OFFICE, 1, 1.5f, {3.0f, 9.0f, 8.0f});
    step(static_cast<int>(1.4f / kFrame));
    EXPECT_FALSE(cameraClips().IsPlaying("anim_main_camera_x_50to20"));
    // Brings the total to about 1.6 s, just past the wait, so the clip has started but not ended.
    step(static_cast<int>(0.2f / kFrame));
    EXPECT_TRUE(cameraClips().IsPlaying("anim_main_camera_x_50to20"));
    ASSERT_TRUE(stepUntil([this] { return doctor->focus_step == 5; }, 60 * 10));
    // By the time step 5 is reached the rise is complete, so the flight may not end before the
    // clip does.
    EXPECT_NEAR(parts.camera->transform().localEulerAngles().x, 20.0f, 0.01f);
    ASSERT_TRUE(stepUntil([this] { return doctor->focus_step == 9; }, 60 * 10));
    EXPECT_TRUE(cameraClips().IsPlaying("anim_main_camera_x_20to50"));
}

TEST_F(DoctorFocus, TutorialAndFloorFocusKeepTheCameraTilt) {
    for (int type : {WomanMyselfCode::FOCUS_TUTORIAL, WomanMyselfCode::FOCUS_FLOOR0_DONE}) {
        // The second type starts only after the first has ended, so the two focuses never overlap.
        doctor->startFocus(type, 1, 0.5f, {2.0f, 9.0f, 2.0f});
        ASSERT_TRUE(stepUntil([this] { return !doctor->focus; }, 60 * 20));
        EXPECT_FALSE(cameraClips().isPlaying());
    }
}

TEST_F(DoctorFocus, FocusStopsTheStickAndAHeldFingerDoesNotSteerAfterwards) {
    input->press(centre());
    input->dragTo(centre() + glm::vec2(100.0f, 0.0f), 4);
    input->hold(10);
    step(8);
    // The doctor must really be walking here, or the checks after startFocus would prove nothing.
    ASSERT_TRUE(doctor->input_flag);
    doctor->startFocus(WomanMyselfCode::FOCUS_TUTORIAL, 1, 0.0f,
                       parts.camera->transform().position() + glm::vec3(1.0f, 0.0f, 0.0f));
    // No frame runs between startFocus and these checks: the call itself has to drop the touch,
    // hide the stick and set the motion.
    EXPECT_FALSE(doctor->input_touch);
    EXPECT_FALSE(doctor->objectController->activeSelf());
    EXPECT_EQ(doctor->MOTION, "IDLE");
    input->release();
    ASSERT_TRUE(stepUntil([this] { return !doctor->focus; }, 60 * 20));
    const glm::vec3 from = at();
    step(30);
    // Only the ground plane is compared, so a change in height does not matter.
    EXPECT_NEAR(glm::distance(glm::vec2(at().x, at().z), glm::vec2(from.x, from.z)), 0.0f, 1e-5f);
    EXPECT_EQ(doctor->MOTION, "IDLE");
}

TEST_F(DoctorFocus, AFocusStartedBeforeTheFirstFrameIsKept) {
    engine::World::current().beginBatch();
    scenes::ClinicDoctorParts fresh = scenes::buildPlayerDoctor({5.0f, 0.0f, 5.0f}, idle);
    engine::World::current().endBatch();
    // Called before any step(), so whatever the new doctor does in its first frames must not reset
    // the focus. Three frames are far less than the 1.5 s wait, so it must still be running.
    fresh.code->startFocus(WomanMyselfCode::FOCUS_TUTORIAL, 1, 1.5f, {0.0f, 9.0f, 0.0f});
    step(3);
    EXPECT_TRUE(fresh.code->focus);
    EXPECT_EQ(fresh.code->focus_type, WomanMyselfCode::FOCUS_TUTORIAL);
    EXPECT_FALSE(fresh.code->active);
}

TEST_F(DoctorFocus, UnknownTypeStaysLookingAndKeepsTheDispatcherOff) {
    // No step follows step 1 for this type. The target is half a unit away with no wait, so 300
    // frames are ample for the flight, yet control and dispatcher stay off. Callers therefore have
    // to pass a known type.
    doctor->startFocus(5000, 1, 0.0f, parts.camera->transform().position() + glm::vec3(0.5f, 0, 0));
    step(60 * 5);
    EXPECT_TRUE(doctor->focus);
    EXPECT_EQ(doctor->focus_step, 1);
    EXPECT_FALSE(idle->action_flag);
    EXPECT_FALSE(doctor->active);
}

}  // namespace
