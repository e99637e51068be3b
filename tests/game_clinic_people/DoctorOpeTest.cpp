// Treating at a bed's head: the start and stop rules, progress at the
// treatment speed with the vibration, the finish, an interrupted treatment
// keeping its progress, and the office arrow.
#include "tests/game_clinic_people/PlayerDoctorFixture.h"

namespace {

using game::WomanIdleAgentCode;

// Exercises setOpe(true, bed) and setOpe(false, -1) on a customer who already lies on bed 0 and is
// waiting. While a treatment runs, each frame adds to idle's bed_timer for that bed, which ends at
// 60, and bed_finish records the finish. The timer belongs to the bed and not to the doctor, which
// is why progress outlives an interruption. Bed 1 has no customer and serves the refusal rules.
class DoctorOpe : public PlayerDoctorFixture {
  protected:
    // The order matters: the base fixture first, then the beds, then the customer sent to one of
    // them. If the customer never lies down, the fatal failure here keeps the test body from
    // running.
    void SetUp() override {
        PlayerDoctorFixture::SetUp();
        bed(0, {3, 0, 3});
        bed(1, {-3, 0, 3});
        customer = sendToBed(0, 0, "CUSTOMER", {0, 0, 1});
        ASSERT_TRUE(stepUntil(
            [this] { return customer->status == WomanIdleAgentCode::STATUS_BED_ON_END; }, 60 * 30));
        step(30);  // the anger countdown has begun
        // Shown by hand, without waiting for real anger, so that a test can see setOpe hide it.
        bedChild(0, "Angry")->SetActive(true);
    }
    // Progress per second of treatment. As a bed is done at 60, a full treatment takes 60 /
    // opeSpeed() seconds.
    float opeSpeed() const { return data->getDataIdleUpgrade_Param(3, main->data_idle_ope_speed); }
    engine::ParticleSystem* shampoo(int b) const {
        return bedChild(b, "prefabShampoo")->GetComponent<engine::ParticleSystem>();
    }
    WomanIdleAgentCode* customer = nullptr;
};

TEST_F(DoctorOpe, StartingShowsTheGaugeAndCalmsTheCustomer) {
    ASSERT_TRUE(customer->ope_wait);
    doctor->setOpe(true, 0);
    EXPECT_TRUE(doctor->ope);
    EXPECT_EQ(doctor->ope_index, 0);
    EXPECT_FALSE(customer->ope_wait);
    // The countdown is refilled and not just paused: SetUp had already let it run for a while.
    EXPECT_FLOAT_EQ(customer->ope_wait_timer, data->getDataIdleInfo_CustomerAngryTime());
    EXPECT_FALSE(bedChild(0, "Angry")->activeSelf());
    EXPECT_TRUE(bedChild(0, "Ope")->activeSelf());
    EXPECT_TRUE(shampoo(0)->isEmitting());
    auto* look = doctor->objectWoman->GetComponent<game::LookAtSmoothXZCode>();
    EXPECT_EQ(look->lookTransform, &bedChild(0, "Look")->transform());
    // The checks above hold straight after setOpe; the motion is looked at only after a frame has
    // run.
    step();
    EXPECT_EQ(doctor->MOTION, "IDLE_MASK_OPE");
}

TEST_F(DoctorOpe, ProgressAtTheTreatmentSpeedWithVibration) {
    doctor->setOpe(true, 0);
    // Counted from after setOpe, so only vibrations made by the frames themselves are compared:
    // one per frame, 60 in all.
    const int buzzed = vib->count();
    step(60);
    EXPECT_NEAR(idle->bed_timer[0], opeSpeed(), 2.0f * kFrame * opeSpeed());
    EXPECT_EQ(vib->count() - buzzed, 60);
    const float fill = bedChild(0, "Ope/icon_ope_gage")
                           ->GetComponent<engine::Renderer>()
                           ->sharedMaterial()
                           ->GetFloat("_FillAmount");
    // The gauge shows the share of 60, so a timer of 30 fills it to 0.5. The slack allows it to be
    // one frame behind the timer.
    EXPECT_NEAR(fill, idle->bed_timer[0] / 60.0f, kFrame * opeSpeed() / 60.0f + 1e-4f);
}

TEST_F(DoctorOpe, NoVibrationWhenSwitchedOff) {
    main->data_vib = 0;
    doctor->setOpe(true, 0);
    const int buzzed = vib->count();
    step(30);
    EXPECT_EQ(vib->count(), buzzed);
}

TEST_F(DoctorOpe, InterruptedTreatmentKeepsItsProgress) {
    doctor->setOpe(true, 0);
    step(60);
    doctor->setOpe(false, -1);
    // Read after the stop, so it is the value that has to survive the 60 idle frames below.
    const float kept = idle->bed_timer[0];
    EXPECT_GT(kept, 0.0f);
    EXPECT_FALSE(doctor->ope);
    EXPECT_EQ(doctor->ope_index, -1);
    EXPECT_FALSE(bedChild(0, "Ope")->activeSelf());
    EXPECT_FALSE(shampoo(0)->isEmitting());
    EXPECT_TRUE(customer->ope_wait);
    EXPECT_FLOAT_EQ(customer->ope_wait_timer, data->getDataIdleInfo_CustomerAngryTime());
    EXPECT_EQ(customer->status, WomanIdleAgentCode::STATUS_BED_ON_END);
    step(60);
    EXPECT_FLOAT_EQ(idle->bed_timer[0], kept);
    doctor->setOpe(true, 0);
    step(30);
    // Half a second more is added on top of the kept value; a restart from zero would fall short
    // by that amount.
    EXPECT_NEAR(idle->bed_timer[0], kept + 0.5f * opeSpeed(), 2.0f * kFrame * opeSpeed());
}

TEST_F(DoctorOpe, RefusedAtSixtyAndWhileTreatingAnother) {
    // A timer already at 60 is enough for a refusal. The refused call leaves ope false, so the
    // start at bed 0 right after it is accepted.
    idle->bed_timer[1] = 60.0f;
    doctor->setOpe(true, 1);
    EXPECT_FALSE(doctor->ope);
    EXPECT_FALSE(bedChild(1, "Ope")->activeSelf());
    doctor->setOpe(true, 0);
    // Ignored while bed 0 is being treated: the doctor has to stop there before another bed can
    // start.
    doctor->setOpe(true, 1);
    EXPECT_EQ(doctor->ope_index, 0);
    doctor->setOpe(false, -1);
    doctor->setOpe(false, -1);  // stopping twice is harmless
    EXPECT_EQ(doctor->ope_index, -1);
}

TEST_F(DoctorOpe, FinishClampsMarksAndLetsTheCustomerUp) {
    // One unit short of the end, so the finish comes quickly.
    idle->bed_timer[0] = 59.0f;
    doctor->setOpe(true, 0);
    ASSERT_TRUE(stepUntil([this] { return idle->bed_timer[0] >= 60.0f; }, 120));
    // Taken once 60 is reached: from here the timer must stay at exactly 60 and the vibration must
    // stop, though the doctor has not left.
    const int buzzed = vib->count();
    step(10);
    EXPECT_FLOAT_EQ(idle->bed_timer[0], 60.0f);
    EXPECT_EQ(idle->bed_finish[0], 1);
    EXPECT_EQ(vib->count(), buzzed);
    EXPECT_TRUE(bedChild(0, "Ope")->GetComponent<engine::Animation>()->IsPlaying(
        "anim_icon_ope_gage_finish"));
    doctor->setOpe(false, -1);
    // bed_finish goes to 1 when the timer is full and to 2 when the doctor stops. The customer is
    // found getting up after that stop.
    EXPECT_EQ(idle->bed_finish[0], 2);
    EXPECT_TRUE(bedChild(0, "Ope")->activeSelf());  // the finish display stays up
    EXPECT_EQ(customer->status, WomanIdleAgentCode::STATUS_BED_OUT);
}

TEST_F(DoctorOpe, AFocusLeavesTheTreatmentRunning) {
    doctor->setOpe(true, 0);
    step(10);
    doctor->startFocus(game::WomanMyselfCode::FOCUS_TUTORIAL, 1, 1.0f, {0.0f, 9.0f, 0.0f});
    const float before = idle->bed_timer[0];
    step(30);
    EXPECT_TRUE(doctor->ope);
    // The focus takes away steering but not the treatment: 30 frames still add half a second of
    // progress, all within the focus's 1 s wait.
    EXPECT_NEAR(idle->bed_timer[0], before + 0.5f * opeSpeed(), 2.0f * kFrame * opeSpeed());
}

TEST_F(DoctorOpe, OfficeArrowWhileTheOfficeIsNewAndFar) {
    idle->objectOfficeZone = point("OfficeZone", nullptr, {10.0f, 0.0f, 0.0f});
    idle->open_office_look = false;
    step();
    EXPECT_FALSE(doctor->objectArrow->activeSelf());
    idle->open_office_look = true;
    step();
    EXPECT_TRUE(doctor->objectArrow->activeSelf());
    // It floats on the office side, pointing there.
    EXPECT_GT(doctor->objectArrow->transform().position().x, at().x + 1.0f);
    EXPECT_GT(doctor->objectArrow->transform().forward().x, 0.99f);
    // With 3.9 hidden and 4.1 shown, the arrow's limit lies about 4 units from the doctor. The
    // zone is moved and the doctor stays put.
    idle->objectOfficeZone->transform().setPosition(at() + glm::vec3(3.9f, 0.0f, 0.0f));
    step();
    EXPECT_FALSE(doctor->objectArrow->activeSelf());
    idle->objectOfficeZone->transform().setPosition(at() + glm::vec3(4.1f, 0.0f, 0.0f));
    step();
    EXPECT_TRUE(doctor->objectArrow->activeSelf());
    // The zone is still 4.1 units away, so only the flag can hide the arrow now.
    idle->open_office_look = false;
    step();
    EXPECT_FALSE(doctor->objectArrow->activeSelf());
}

}  // namespace
