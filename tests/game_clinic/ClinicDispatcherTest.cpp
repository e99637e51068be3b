// The dispatcher and the frame loop: beds through their treatment states with
// hired doctors and with the player, the hand-off at a bed's head, the door
// and the home-reminder balloon.
#include "tests/game_clinic/ClinicFixture.h"

using ClinicTest = clinic_test::ClinicFixture;

namespace clinic_test {
namespace {

// Floor 0's beds all cost little; doctor level as given.
SaveEdit clinicWithDoctors(int doctorLevel) {
    // The level is captured by value because the returned edit runs later, inside `enter`, when
    // this function's argument is gone.
    return [doctorLevel](game::MainCode& m) {
        firstBedBought(m);
        m.data_idle_doctor_max = doctorLevel;
    };
}

TEST_F(ClinicTest, HiredDoctorTreatsTheCustomerEndToEnd) {
    enter(clinicWithDoctors(1));
    ASSERT_FALSE(HasFatalFailure());
    using I = game::IdleCode;
    // The list starts before the customer comes in and ends when the fee is laid down, so it holds
    // the bed's whole round in order.
    std::vector<int> states = watchBed(1, I::BED_FEE_WAITING, 120.0f);
    // A doctor is hired in the very tick the customer lies down, so the
    // waiting state may last no longer than that tick.
    std::erase(states, I::BED_CUSTOMER_WAITING);
    // `std::erase` took out every waiting entry, so this list proves the order of the other states
    // but not how often the bed waited.
    const std::vector<int> expected{
        I::BED_FREE,        I::BED_CUSTOMER_WALKING, I::BED_DOCTOR_WALKING, I::BED_DOCTOR_TREATING,
        I::BED_DOCTOR_DONE, I::BED_DOCTOR_LEAVING,   I::BED_CUSTOMER_UP,    I::BED_FEE_WAITING};
    EXPECT_EQ(states, expected);
    EXPECT_EQ(idle().checkMaxDoctor(), 1);
    EXPECT_FLOAT_EQ(idle().bed_timer[1], I::BED_TIMER_DONE);
    EXPECT_GE(logCount("### timer is 60 from doctor!"), 1);
    // The fee is the parameter of upgrade 4 at level 0 times floor 0's multiplier. The product is
    // cut to a whole number, not rounded, so the test has to cast in the same place.
    const int fee = static_cast<int>(data().getDataIdleUpgrade_Param(4, 0) *
                                     data().getDataIdleInfo_FloorRewardMultiply(0));
    EXPECT_EQ(idle().bed_stock[1], fee);
    for (int q = 0; q < I::COIN_MAX; ++q)
        EXPECT_EQ(self(bedPart(1, "Stock/money" + std::to_string(q))), q < I::pileSize(0)) << q;
    // The purse is read before the contact. One step frees the bed, but the money arrives with a
    // delay, so the sum is checked only after 0.6 s.
    const int purse = main().data_money;
    idle().hitBed(true, 1);
    step(1);
    idle().hitBed(false, -1);
    EXPECT_EQ(idle().bed_status[1], I::BED_FREE);
    seconds(0.6f);
    EXPECT_EQ(main().data_money, purse + fee);
    // The customer leaves and is gone; the doctor stays.
    EXPECT_TRUE(stepUntil([] { return idle().checkMaxDoctor() == 1 && people() <= 2; }, 60 * 30));
}

TEST_F(ClinicTest, PlayerTreatsWhenNoDoctorIsHired) {
    enter(clinicWithDoctors(0));
    ASSERT_FALSE(HasFatalFailure());
    using I = game::IdleCode;
    // With a doctor maximum of 0 nothing takes the bed out of the waiting state, so it is still
    // there when the player steps up to the head.
    ASSERT_TRUE(stepUntil([] { return idle().bed_status[1] == I::BED_CUSTOMER_WAITING; }, 60 * 60));
    EXPECT_EQ(idle().checkMaxDoctor(), 0);
    idle().hitHead(true, 1);
    step(2);
    EXPECT_TRUE(doctor().ope);
    EXPECT_EQ(doctor().ope_index, 1);
    seconds(1.0f);
    engine::GameObject* fill = bedPart(1, "Ope/icon_ope_gage/Fill");
    ASSERT_NE(fill, nullptr);
    EXPECT_TRUE(on(fill)) << "the gauge shows while the player treats";
    // The fill's x scale is the timer over 60, so a timer of 30 gives 0.5. The tolerance of 0.02
    // equals 1.2 timer units, room for a frame between the timer and the gauge.
    EXPECT_NEAR(fill->transform().localScale.x, idle().bed_timer[1] / 60.0f, 0.02f);
    EXPECT_GT(fill->transform().localScale.x, 0.1f);
    const std::vector<int> states = watchBed(1, I::BED_FEE_WAITING, 60.0f);
    // A treatment by the player uses none of the doctor states: the bed stays in customer waiting
    // throughout and goes straight to fee waiting.
    EXPECT_EQ(states, (std::vector<int>{I::BED_CUSTOMER_WAITING, I::BED_FEE_WAITING}));
    // The test never calls `hitHead(false, -1)` here, so the flag can only have been cleared by
    // the end of the treatment itself.
    EXPECT_FALSE(idle().hit_head) << "a finished treatment lets go of the head";
    EXPECT_FALSE(doctor().ope);
    EXPECT_EQ(idle().checkMaxDoctor(), 0);
}

// A hired doctor on its way (state 3) gives the bed up; one already treating (999) does not.
TEST_F(ClinicTest, HeadHandOffOnlyWhileTheDoctorWalks) {
    enter(clinicWithDoctors(1));
    ASSERT_FALSE(HasFatalFailure());
    using I = game::IdleCode;
    ASSERT_TRUE(stepUntil([] { return idle().bed_status[1] == I::BED_DOCTOR_WALKING; }, 60 * 60));
    idle().hitHead(true, 1);
    step(1);
    // One step is enough for the hand-off: the bed falls back to waiting for the player, and the
    // doctor, found below, is sent home.
    EXPECT_EQ(idle().bed_status[1], I::BED_CUSTOMER_WAITING);
    EXPECT_TRUE(doctor().ope);
    game::WomanIdleAgentCode* hired = nullptr;
    for (int k = 0; k < I::SLOT_MAX; ++k)
        if (auto* w = idle().person(k); w && w->TYPE == "DOCTOR") hired = w;
    ASSERT_NE(hired, nullptr);
    EXPECT_EQ(hired->status, game::WomanIdleAgentCode::STATUS_MOVE_HOME);
    // While the player treats, the doctor is not bound to the bed again.
    for (int frame = 0; frame < 60; ++frame) {
        // The state is asserted after each step, as a doctor bound for a single frame would go
        // unnoticed by one check at the end.
        step(1);
        ASSERT_EQ(idle().bed_status[1], I::BED_CUSTOMER_WAITING) << frame;
    }
    // The doctor may have got past the walk home during the 60 frames, so a later status is
    // accepted too.
    EXPECT_GE(hired->status, game::WomanIdleAgentCode::STATUS_MOVE_HOME);
    // Stepping away before 60 keeps the progress and lets a doctor be bound again.
    idle().hitHead(false, -1);
    step(1);
    // The player treated for about 60 frames. The timer must still be short of its end value, or
    // there would be no unfinished treatment for the doctor to continue.
    const float progress = idle().bed_timer[1];
    EXPECT_GT(progress, 0.0f);
    EXPECT_LT(progress, I::BED_TIMER_DONE);
    ASSERT_TRUE(stepUntil([] { return idle().bed_status[1] == I::BED_DOCTOR_TREATING; }, 60 * 60));
    // The doctor goes on from the player's progress. A timer set back to zero at the change would
    // fail here.
    EXPECT_GE(idle().bed_timer[1], progress);
    idle().hitHead(true, 1);
    step(2);
    EXPECT_EQ(idle().bed_status[1], I::BED_DOCTOR_TREATING);
    EXPECT_FALSE(doctor().ope) << "the player does not take over a treatment in progress";
}

// The doctor serves the next waiting bed while the player treats the first.
TEST_F(ClinicTest, DoctorServesAnotherBedWhileThePlayerTreats) {
    enter(
        [](game::MainCode& m) {
            // The edit made by `clinicWithDoctors` is called at once on the same save, then bed 0
            // is added, which leaves two beds for one doctor.
            clinicWithDoctors(1)(m);
            m.data_idle_bed_open_on[0] = 1;
        },
        [](nlohmann::ordered_json& doc) {
            // The player's treatment of bed 0 has to outlast the doctor's walk to bed 1, hence the
            // low speed.
            dayloop_test::setCell(doc, "dataPac_IdleUpgradeA", 3, "Param0",
                                  "0.5");  // a slow player
        });
    ASSERT_FALSE(HasFatalFailure());
    using I = game::IdleCode;
    ASSERT_TRUE(stepUntil(
        [] {
            // The doctor can be bound in the tick the customer lies down, so the waiting state
            // alone might be missed. The player can take the head in either state.
            const int s = idle().bed_status[0];
            return s == I::BED_CUSTOMER_WAITING || s == I::BED_DOCTOR_WALKING;
        },
        60 * 60));
    idle().hitHead(true, 0);
    step(1);
    ASSERT_TRUE(doctor().ope);
    EXPECT_TRUE(stepUntil([] { return idle().bed_status[1] == I::BED_DOCTOR_TREATING; }, 60 * 60))
        << "bed 1 waits for a doctor that keeps being sent to the player's bed";
    // The player must still be busy at bed 0. Had that treatment ended first, the doctor reaching
    // bed 1 would prove nothing.
    EXPECT_TRUE(doctor().ope);
    EXPECT_EQ(doctor().ope_index, 0);
}

TEST_F(ClinicTest, DoorOpensForPeopleAndShutsBehindThem) {
    enter(firstBedBought);
    ASSERT_FALSE(HasFatalFailure());
    game::IdleCode& code = idle();
    // Both switches keep new customers away, so the visitor placed by hand is the one who works
    // the door.
    code.action_flag = false;
    code.add_customer_active = false;
    engine::GameObject* visitor = code.prefabWoman();
    // The visitor is put in a person slot by hand, and 1.4 from the door centre is near enough to
    // open it.
    code.objectWoman[63] = visitor;
    visitor->transform().setPosition(code.objectWallDoorCenter->transform().position() +
                                     glm::vec3(1.4f, 0.0f, 0.0f));
    step(1);
    EXPECT_TRUE(code.door);
    // After 0.3 s of a 0.5 s swing the parameter is near 0.6. Another 0.3 s goes past the end,
    // where it must stop at exactly 1.
    seconds(0.3f);
    EXPECT_GT(code.door_param, 0.4f);
    EXPECT_LT(code.door_param, 1.0f) << "a full swing takes 0.5 s";
    seconds(0.3f);
    EXPECT_FLOAT_EQ(code.door_param, 1.0f);
    auto* animator = code.objectWallDoor->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    step(1);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 1e-4f);
    // At 1.7 the visitor is out of reach, so the door's limit lies between 1.4 and 1.7. The 0.6 s
    // again covers a full swing.
    visitor->transform().setPosition(code.objectWallDoorCenter->transform().position() +
                                     glm::vec3(1.7f, 0.0f, 0.0f));
    seconds(0.6f);
    EXPECT_FALSE(code.door);
    EXPECT_FLOAT_EQ(code.door_param, 0.0f);
}

struct BalloonCase {
    const char* name;
    int shownBefore;
    bool balloon;
};

TEST_F(ClinicTest, BalloonSpeaksOnlyTheFirstTime) {
    for (const BalloonCase& c :
         {BalloonCase{"first time", 0, true}, BalloonCase{"later", 1, false}}) {
        SCOPED_TRACE(c.name);
        enter([&](game::MainCode& m) {
            firstBedBought(m);
            m.data_idle_show_fukidasi_count = c.shownBefore;
            m.data_idle_show_fukidasi = 0;
            m.data_idle_play_time = 0.0f;
        });
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_FALSE(on(idle().objectUIFukidasi));
        // The first reminder and the later ones have separate waiting times, chosen by how often
        // it was shown before.
        const float due = c.shownBefore == 0 ? data().getDataIdleInfo_IdleFukidasiShowTime()
                                             : data().getDataIdleInfo_IdleFukidasiShowTimeLoop();
        // The clock is set half a second short of the due time, so the one second that follows
        // crosses it without the full wait.
        main().data_idle_play_time = due - 0.5f;
        seconds(1.0f);
        EXPECT_EQ(main().data_idle_show_fukidasi, 1);
        EXPECT_EQ(on(idle().objectUIFukidasi), c.balloon);
        // The mark appears in both cases; only the balloon is kept for the first time.
        EXPECT_TRUE(on(idle().objectUIMark));
        pressObject(find("Canvas/ButtonIntroPos/ButtonIntro"));
        EXPECT_EQ(main().data_idle_show_fukidasi, 0);
        EXPECT_EQ(main().data_idle_show_fukidasi_count, c.shownBefore + 1);
        EXPECT_LT(main().data_idle_play_time, 0.1f) << "the clock starts again";
        EXPECT_TRUE(stepUntilScene("photo", 60));
    }
}

TEST_F(ClinicTest, NothingRunsWhileAnInterstitialShows) {
    enter([](game::MainCode& m) {
        firstBedBought(m);
        m.data_money = 100;
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForControl());
    // The advert has to be loaded before the timer is put to zero, so that it can start within the
    // 90 steps allowed below.
    ASSERT_TRUE(stepUntil([] { return max().checkInterstitial(); }, 60 * 5));
    main().idle_interstitial_timer = 0.0f;
    ASSERT_TRUE(stepUntil([] { return max().interstitial_playing; }, 90));
    EXPECT_EQ(lastIntParam("watch_interstitial", "idle"), -1);
    const int shown = main().data_money;
    // The purse holds money, so a running counter would climb from 0 at once. Staying at 0 for ten
    // steps shows that the frame loop stands still.
    idle().display_money = 0;
    step(10);
    EXPECT_EQ(idle().display_money, 0) << "the counter waits for the advert";
    ASSERT_TRUE(waitForAdvertToEnd());
    step(2);
    // The timer was 0 before the advert, so a value above 100 means it was wound up again.
    EXPECT_GT(main().idle_interstitial_timer, 100.0f);
    EXPECT_TRUE(stepUntil([&] { return idle().display_money == shown; }, 120));
}

}  // namespace
}  // namespace clinic_test
