// The floating stick, driven by the pointer: the 0.1 threshold, the heading,
// the last deflection kept, walking while the finger is held still, stopping
// on release, screen directions to world directions, and the stick drawing.
#include <cmath>

#include <glm/geometric.hpp>

#include "tests/game_clinic_people/PlayerDoctorFixture.h"

namespace {

// Queues pointer input, lets frames run and compares the doctor's stick fields, motion and
// position. A press sets the down point, and the finger's offset from it is the deflection in
// stick units. Past 0.1 units the heading is taken and the walk begins; below that the last
// heading stays, but the small deflection still slows the walk. Distances are checked against
// speed(), the walking speed of the current upgrade level.
class DoctorSteering : public PlayerDoctorFixture {
  protected:
    // Pixels for a deflection of `units` stick units across / up the screen.
    static float pxX(float units) {
        // The screen counts as 16 units along each axis, whatever its shape, so 2 units are an
        // eighth of the width here but an eighth of the height in pxY.
        return units / 16.0f * static_cast<float>(engine::Screen::width);
    }
    static float pxY(float units) {
        return units / 16.0f * static_cast<float>(engine::Screen::height);
    }

    // Looked up on each call, so a test that changes the level gets the new speed.
    float speed() const { return data->getDataIdleUpgrade_Param(1, main->data_idle_myself_speed); }
    float animatorSpeed() const {
        return doctor->objectWoman->GetComponent<engine::Animator>()->speed;
    }
};

// The heading is 0 for a drag down the screen, 90 for left, 180 for up and 270 for right. Up-right
// lies halfway between the last two, at 225.
struct DragCase {
    const char* name;
    glm::vec2 drag;  // stick units, screen x right and y up
    int heading;
    glm::vec3 way;  // world direction of the walk
};

TEST_F(DoctorSteering, DragDirectionGivesHeadingAndWorldDirection) {
    const DragCase cases[] = {{"right", {2, 0}, 270, {1, 0, 0}},
                              {"up", {0, 2}, 180, {0, 0, 1}},
                              {"left", {-2, 0}, 90, {-1, 0, 0}},
                              {"down", {0, -2}, 0, {0, 0, -1}},
                              {"up-right", {2, 2}, 225, glm::normalize(glm::vec3(1, 0, 1))}};
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        input->press(centre());
        input->dragTo(centre() + glm::vec2(pxX(c.drag.x), pxY(c.drag.y)), 4);
        step(6);
        EXPECT_EQ(doctor->input_kakudo, c.heading);
        EXPECT_TRUE(doctor->input_flag);
        EXPECT_EQ(doctor->MOTION, "WALKING");
        const glm::vec3 from = at();
        step(30);
        const glm::vec3 moved = at() - from;
        const glm::vec3 flat{moved.x, 0.0f, moved.z};
        // Drags of 2 units and of about 2.83 (up-right) cover the same distance, so a long
        // deflection does not walk faster than speed().
        EXPECT_NEAR(glm::length(flat), speed() * 30.0f * kFrame, 0.01f);
        EXPECT_GT(glm::dot(glm::normalize(flat), c.way), 0.999f);
        const float angleY =
            doctor->gameObject().FindChild("angle")->transform().localEulerAngles().y;
        // The fmod brings a negative angle into range before comparing: -90 becomes 270.
        EXPECT_NEAR(std::fmod(angleY + 360.0f, 360.0f), static_cast<float>(c.heading), 0.5f);
        // The finger has to come up before the next row, so that its press sets a new down point.
        input->release();
        step(2);
    }
}

TEST_F(DoctorSteering, ShortDragDoesNotWalk) {
    input->press(centre());
    // Just under the 0.1 threshold: the touch is noticed but no walk starts.
    input->dragTo(centre() + glm::vec2(pxX(0.09f), 0.0f), 3);
    input->hold(20);
    const glm::vec3 from = at();
    step(25);
    EXPECT_FALSE(doctor->input_flag);
    EXPECT_TRUE(doctor->input_touch);
    EXPECT_EQ(doctor->MOTION, "IDLE");
    EXPECT_NEAR(at().x, from.x, 1e-5f);
    EXPECT_NEAR(at().z, from.z, 1e-5f);
    // Standing, the animator runs at plain speed(), without the lower limit of 0.5 that applies
    // while walking.
    EXPECT_FLOAT_EQ(animatorSpeed(), speed());
}

TEST_F(DoctorSteering, HeldStillKeepsWalkingAndReleaseStopsThatFrame) {
    input->press(centre());
    input->dragTo(centre() + glm::vec2(pxX(3.0f), 0.0f), 4);
    input->hold(60);
    // Covers the drag and the hold, so the finger has long been still when the next frame is
    // measured.
    step(64);
    EXPECT_FLOAT_EQ(animatorSpeed(), std::max(speed(), 0.5f));
    const glm::vec3 before = at();
    step();
    EXPECT_NEAR(at().x - before.x, speed() * kFrame, 1e-4f);
    input->release();
    // Read before the frame that handles the release. That same frame must add no movement.
    const glm::vec3 last = at();
    step();
    EXPECT_FALSE(doctor->input_touch);
    EXPECT_FALSE(doctor->input_flag);
    EXPECT_EQ(doctor->MOTION, "IDLE");
    EXPECT_NEAR(at().x, last.x, 1e-6f);
    EXPECT_FALSE(doctor->objectController->activeSelf());
}

TEST_F(DoctorSteering, BackNearTheDownPointKeepsTheLastHeadingAtASmallDeflection) {
    input->press(centre());
    input->dragTo(centre() + glm::vec2(pxX(2.0f), 0.0f), 4);
    // 0.05 units is below the threshold, so this upward offset must not turn the doctor.
    input->moveTo(centre() + glm::vec2(0.0f, pxY(0.05f)));  // back, a little up
    input->hold(10);
    step(20);
    EXPECT_EQ(doctor->input_kakudo, 270);  // still the rightward heading
    // The vector runs from the finger to the down point, so a drag to the right is negative in x.
    EXPECT_NEAR(doctor->input_vector.x, -2.0f, 0.01f);
    EXPECT_NEAR(doctor->input_distance, 2.0f, 0.01f);
    const glm::vec3 before = at();
    step();
    // Pointer positions are whole pixels, so the real deflection is a little under 0.05. On a
    // screen 1000 pixels high, 3.125 pixels become 3, which is 0.048 units.
    const float small = std::floor(pxY(0.05f)) / static_cast<float>(engine::Screen::height) * 16.0f;
    EXPECT_NEAR(at().x - before.x, small * speed() * kFrame, 1e-5f);
    EXPECT_NEAR(at().z, before.z, 1e-5f);
    EXPECT_FLOAT_EQ(animatorSpeed(), std::max(small * speed(), 0.5f));
    EXPECT_EQ(doctor->MOTION, "WALKING");
}

TEST_F(DoctorSteering, SpeedUpgradeWalksFaster) {
    main->data_idle_myself_speed = 5;
    const float fast = speed();
    // Without a faster level 5 the distance below would say nothing about the upgrade.
    ASSERT_GT(fast, data->getDataIdleUpgrade_Param(1, 0));
    input->press(centre());
    input->dragTo(centre() + glm::vec2(0.0f, pxY(2.0f)), 4);
    input->hold(40);
    // Lets the drag finish and the walk reach its steady pace before measuring.
    step(10);
    const glm::vec3 from = at();
    step(30);
    EXPECT_NEAR(at().z - from.z, fast * 30.0f * kFrame, 0.01f);
}

TEST_F(DoctorSteering, StickBaseAtTheDownPointAndKnobWithinReach) {
    input->press(centre());
    input->dragTo(centre() + glm::vec2(300.0f, 0.0f), 5);
    input->hold(5);
    step(11);
    ASSERT_TRUE(doctor->objectController->activeSelf());
    const glm::vec3 base = doctor->objectController->transform().position();
    const glm::vec3 down = doctor->camera->ScreenToWorldPoint({centre().x, centre().y, 5.0f});
    EXPECT_NEAR(base.x, down.x, 1e-4f);
    EXPECT_NEAR(base.y, down.y, 1e-4f);
    EXPECT_FLOAT_EQ(base.z, 5.0f);
    const glm::vec3 knob = doctor->objectControllerIn->transform().position();
    // 300 pixels is beyond the knob's reach, so it stops on the circle round the base instead of
    // following the finger.
    EXPECT_NEAR(glm::distance(base, knob), game::WomanMyselfCode::STICK_KNOB_RADIUS, 1e-4f);
    EXPECT_GT(knob.x, base.x);
    EXPECT_FLOAT_EQ(knob.z, 5.0f);

    input->dragTo(centre() + glm::vec2(20.0f, 0.0f), 2);
    input->hold(2);
    step(4);
    // Within reach the knob sits right under the finger, 20 pixels from the down point.
    const glm::vec3 near =
        doctor->camera->ScreenToWorldPoint({centre().x + 20.0f, centre().y, 5.0f});
    EXPECT_NEAR(doctor->objectControllerIn->transform().position().x, near.x, 1e-4f);
}

TEST_F(DoctorSteering, NoSteeringWithoutControl) {
    // Stands in for any time when control is taken away, as during a focus.
    doctor->active = false;
    input->press(centre());
    input->dragTo(centre() + glm::vec2(pxX(2.0f), 0.0f), 4);
    input->hold(30);
    const glm::vec3 from = at();
    step(34);
    EXPECT_NEAR(at().x, from.x, 1e-5f);
    EXPECT_FALSE(doctor->input_flag);
}

TEST_F(DoctorSteering, WallsStopTheWalk) {
    engine::GameObject* wall = point("Wall", nullptr, {1.5f, 1.0f, 0.0f});
    // 0.4 thick round x = 1.5, so the near face is at 1.3. It spans z from -3 to 3, too wide to
    // slip round on a straight walk.
    wall->AddComponent<engine::BoxCollider>()->size = {0.4f, 2.0f, 6.0f};
    input->press(centre());
    input->dragTo(centre() + glm::vec2(pxX(3.0f), 0.0f), 4);
    input->hold(240);
    step(244);
    // The doctor has to stop 0.3 before the face, with 0.05 of slack: x below 1.05. The next check
    // shows that the walk got under way at all.
    EXPECT_LT(at().x, 1.3f - 0.3f + 0.05f);
    EXPECT_GT(at().x, 0.5f);
}

}  // namespace
