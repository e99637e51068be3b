// A clinic person's way through its statuses: walking to the bed, lying or
// treating, getting up, walking away; arrival on horizontal distance alone,
// the anger countdown, a hired doctor filling the bed, and the walking speed.
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "tests/game_clinic_people/ClinicPeopleFixture.h"

namespace {

using game::WomanIdleAgentCode;

// Leaves out y, so a difference in height does not count towards the distance.
float flatDistance(const engine::GameObject* a, const engine::GameObject* b) {
    const glm::vec3 d = a->transform().position() - b->transform().position();
    return glm::length(glm::vec2(d.x, d.z));
}

class PersonStatus : public ClinicPeopleFixture {
  protected:
    // Steps until `status`, recording every status seen on the way.
    bool runTo(WomanIdleAgentCode* p, int status, int maxFrames = 60 * 40) {
        // Consecutive frames in the same status give one entry, and the wanted status is recorded
        // before the wait ends. The list is kept between calls, so several runTo calls in a row
        // build up one continuous path.
        return stepUntil(
            [&] {
                if (seen.empty() || seen.back() != p->status) seen.push_back(p->status);
                return p->status == status;
            },
            maxFrames);
    }
    std::vector<int> seen;
};

TEST_F(PersonStatus, CustomerWalksLiesWaitsGetsUpAndLeaves) {
    bed(0, {6, 0, 5});
    // Customers head for this point on setAction(2), so it has to exist by then.
    point("OutTarget", nullptr, {-8, 0, -8});
    WomanIdleAgentCode* p = sendToBed(0, 0, "CUSTOMER", {0, 0, 0});
    EXPECT_EQ(p->status, WomanIdleAgentCode::STATUS_MOVE);
    EXPECT_FLOAT_EQ(p->agent->speed, data->getDataIdleInfo_CustomerSpeed());
    step(5);
    EXPECT_EQ(p->MOTION, "WALKING");

    ASSERT_TRUE(runTo(p, WomanIdleAgentCode::STATUS_BED_SIDE));
    EXPECT_LT(flatDistance(&p->gameObject(), p->targetObject), WomanIdleAgentCode::ARRIVE_DISTANCE);
    EXPECT_EQ(p->MOTION, "IDLE");
    ASSERT_TRUE(runTo(p, WomanIdleAgentCode::STATUS_BED_ON));
    EXPECT_EQ(p->MOTION, "FLAT");
    ASSERT_TRUE(runTo(p, WomanIdleAgentCode::STATUS_BED_ON_END));
    EXPECT_TRUE(p->ope_wait);
    // She lies on the bed itself, centred on its point, head towards its look point.
    const engine::Transform& body = p->gameObject().FindChild("Body")->transform();
    // Points in the body's own space are carried into the world: 0.82 up the figure serves as her
    // middle and 1.5 as her head. If the lying pose or the body's placement changes, these heights
    // and the 0.68 above the bed point must be looked at together.
    const glm::vec3 middle = body.TransformPoint({0.0f, 0.82f, 0.0f});
    const glm::vec3 centre = p->targetObject->transform().position();
    EXPECT_LT(glm::length(glm::vec2(middle.x - centre.x, middle.z - centre.z)), 0.05f);
    EXPECT_NEAR(middle.y, centre.y + 0.68f, 0.05f);
    const glm::vec3 head = body.TransformPoint({0.0f, 1.5f, 0.0f});
    // A positive dot product means that the head lies on the look point's side of her middle; it
    // does not ask for exact alignment.
    EXPECT_GT(glm::dot(head - middle, p->lookObject->transform().position() - centre), 0.0f);
    // The countdown stands at its full value at the moment she has lain down.
    EXPECT_FLOAT_EQ(p->ope_wait_timer, data->getDataIdleInfo_CustomerAngryTime());

    // Mode 1 gets her off the bed and mode 2 sends her away. The test waits for BED_OUT_END
    // between the two.
    p->setAction(1);
    ASSERT_TRUE(runTo(p, WomanIdleAgentCode::STATUS_BED_OUT_END));
    EXPECT_EQ(p->MOTION, "UP");
    EXPECT_FALSE(p->ope_wait);
    p->setAction(2);
    EXPECT_EQ(p->targetObject, engine::GameObject::Find("OutTarget"));
    ASSERT_TRUE(runTo(p, WomanIdleAgentCode::STATUS_MOVE_HOME_END));
    step(30);
    EXPECT_EQ(p->MOTION, "IDLE");
    // The exact list shows that no status is skipped, repeated or taken out of order on the whole
    // way from walking in to having left.
    EXPECT_EQ(seen, (std::vector<int>{1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000}));
}

TEST_F(PersonStatus, ArrivalIgnoresHeight) {
    bed(0, {5, 0, 0});
    WomanIdleAgentCode* p = sendToBed(0, 0, "CUSTOMER", {0, 0, 0});
    // The target point floats high above where the figure can stand.
    p->targetObject->transform().setPosition(p->targetObject->transform().position() +
                                             glm::vec3(0.0f, 6.0f, 0.0f));
    ASSERT_TRUE(runTo(p, WomanIdleAgentCode::STATUS_BED_SIDE));
    // With height counted the two are still more than 5 apart, so arrival can have come from the
    // horizontal distance alone.
    EXPECT_GT(glm::distance(p->transform().position(), p->targetObject->transform().position()),
              5.0f);
}

// Standing still is not enough to arrive; she must also be near the target.
// CreepingByAHairCountsAsStanding covers the opposite case, near and almost still.
TEST_F(PersonStatus, NoArrivalWhileStillFarAway) {
    bed(0, {8, 0, 0});
    WomanIdleAgentCode* p = sendToBed(0, 0, "CUSTOMER", {0, 0, 0});
    p->agent->isStopped = true;  // held back: standing, far from the bed
    step(120);
    EXPECT_EQ(p->status, WomanIdleAgentCode::STATUS_MOVE);
    EXPECT_EQ(p->MOTION, "IDLE");
}

TEST_F(PersonStatus, APushedFigureCountsAsMoving) {
    bed(0, {8, 0, 0});
    WomanIdleAgentCode* p = sendToBed(0, 0, "CUSTOMER", {0, 0, 0});
    p->agent->isStopped = true;
    step(10);
    ASSERT_EQ(p->MOTION, "IDLE");
    // The agent is stopped, so the walking motion can come only from the change in position. Ten
    // pushes of 0.02 add up to 0.2, which leaves the bed far out of reach.
    for (int i = 0; i < 10; ++i) {
        p->transform().Translate({0.0f, 0.0f, -0.02f});  // pushed sideways, away from the bed
        step();
    }
    EXPECT_EQ(p->MOTION, "WALKING");
    EXPECT_EQ(p->status, WomanIdleAgentCode::STATUS_MOVE);
}

TEST_F(PersonStatus, CreepingByAHairCountsAsStanding) {
    bed(0, {4, 0, 0});
    WomanIdleAgentCode* p = sendToBed(0, 0, "CUSTOMER", {0, 0, 0});
    p->agent->isStopped = true;
    // Brings the target within arrival range, so that whether she counts as standing decides the
    // result. A move of 0.0001 a frame must count as standing, while the 0.02 of the test above
    // counts as walking.
    p->targetObject->transform().setPosition(p->transform().position() +
                                             glm::vec3(0.5f, 0.0f, 0.0f));
    for (int i = 0; i < 5 && p->status == WomanIdleAgentCode::STATUS_MOVE; ++i) {
        p->transform().Translate({0.0001f, 0.0f, 0.0f});
        step();
    }
    EXPECT_EQ(p->status, WomanIdleAgentCode::STATUS_BED_SIDE);
}

TEST_F(PersonStatus, AngerMarkAfterTheCountdownAndTheCustomerStays) {
    bed(0, {3, 0, 0});
    WomanIdleAgentCode* p = sendToBed(0, 0, "CUSTOMER", {0, 0, 0});
    ASSERT_TRUE(runTo(p, WomanIdleAgentCode::STATUS_BED_ON_END));
    const float angry = data->getDataIdleInfo_CustomerAngryTime();
    // Keeps the step count below clearly positive, since half a second is taken off the countdown.
    ASSERT_GT(angry, 1.0f);
    // Stops about half a second before the countdown ends; the next step goes about half a second
    // past it.
    step(static_cast<int>((angry - 0.5f) / kFrame));
    EXPECT_FALSE(bedChild(0, "Angry")->activeSelf());
    step(static_cast<int>(1.0f / kFrame));
    EXPECT_TRUE(bedChild(0, "Angry")->activeSelf());
    // The timer rests at zero and does not run on into negative values.
    EXPECT_FLOAT_EQ(p->ope_wait_timer, 0.0f);
    step(120);
    EXPECT_EQ(p->status, WomanIdleAgentCode::STATUS_BED_ON_END);
}

TEST_F(PersonStatus, DoctorFillsTheBedAndHidesTheAngerMark) {
    bed(0, {3, 0, 3});
    point("StayTarget", nullptr, {-5, 0, 5});
    // Switched on by hand, so that the check further down can see the doctor's work switch it off.
    bedChild(0, "Angry")->SetActive(true);
    WomanIdleAgentCode* d = sendToBed(1, 0, "DOCTOR", {0, 0, 0});
    // A doctor's walking speed comes from the upgrade data, where a customer's comes from
    // getDataIdleInfo_CustomerSpeed.
    EXPECT_FLOAT_EQ(d->agent->speed,
                    data->getDataIdleUpgrade_Param(2, main->data_idle_doctor_speed));
    ASSERT_TRUE(runTo(d, WomanIdleAgentCode::STATUS_BED_ON));
    EXPECT_EQ(d->MOTION, "OPE");
    EXPECT_TRUE(bedChild(0, "prefabShampoo")->GetComponent<engine::ParticleSystem>()->isPlaying());
    ASSERT_TRUE(runTo(d, WomanIdleAgentCode::STATUS_BED_ON_END));
    step(60);
    EXPECT_FALSE(bedChild(0, "Angry")->activeSelf());
    EXPECT_TRUE(bedChild(0, "Ope")->activeSelf());
    const float speed = data->getDataIdleInfo_DoctorOpeSpeed();
    // The bed timer gains speed units per second, so 60 frames give 60 * kFrame * speed. The
    // tolerance allows for two frames' worth of progress either way.
    EXPECT_NEAR(idle->bed_timer[0], 60.0f * kFrame * speed, 2.0f * kFrame * speed);
    const float fill = bedChild(0, "Ope/icon_ope_gage")
                           ->GetComponent<engine::Renderer>()
                           ->sharedMaterial()
                           ->GetFloat("_FillAmount");
    // The bed is full at 60, so the gauge shows timer / 60: a timer of 15 fills a quarter. The
    // tolerance lets the gauge trail the timer by one frame.
    EXPECT_NEAR(fill, idle->bed_timer[0] / 60.0f, speed * kFrame / 60.0f + 1e-4f);

    ASSERT_TRUE(stepUntil([this] { return idle->bed_timer[0] >= 60.0f; }, 60 * 20));
    step(3);
    // The timer is held at exactly 60 even though frames go on after it is full.
    EXPECT_FLOAT_EQ(idle->bed_timer[0], 60.0f);
    EXPECT_EQ(idle->bed_finish[0], 2);
    EXPECT_TRUE(bedChild(0, "Ope")->GetComponent<engine::Animation>()->IsPlaying(
        "anim_icon_ope_gage_finish"));

    d->setAction(1);
    ASSERT_TRUE(runTo(d, WomanIdleAgentCode::STATUS_BED_OUT_END));
    // A doctor goes straight to IDLE here, where a customer at the same status has the motion UP.
    EXPECT_EQ(d->MOTION, "IDLE");
    d->setAction(2);
    EXPECT_EQ(d->targetObject, engine::GameObject::Find("StayTarget"));
    ASSERT_TRUE(runTo(d, WomanIdleAgentCode::STATUS_MOVE_HOME_END));
}

TEST_F(PersonStatus, SpeedUpgradeReachesOnlyStartedFigures) {
    bed(0, {9, 0, 0});
    WomanIdleAgentCode* never = person(0, {0, 0, -6});
    // Added but not sent to a bed, so she has not started and the update must leave both of her
    // speeds as they were.
    never->addWoman("DOCTOR");
    never->updateAgentSpeed(2.5f);
    EXPECT_FLOAT_EQ(never->agent->speed, 0.0f);
    EXPECT_FLOAT_EQ(never->GetComponent<engine::Animator>()->speed, 1.0f);

    WomanIdleAgentCode* walking = sendToBed(1, 0, "DOCTOR", {0, 0, 0});
    step(10);
    walking->updateAgentSpeed(2.5f);
    EXPECT_FLOAT_EQ(walking->agent->speed, 2.5f);
    EXPECT_FLOAT_EQ(walking->GetComponent<engine::Animator>()->speed, 2.5f);
    // Lets the agent finish accelerating before the distance is measured. The way to the bed runs
    // along x, so the change in x alone gives the distance walked.
    step(30);  // up to speed
    const float x = walking->transform().position().x;
    step(30);
    EXPECT_NEAR(walking->transform().position().x - x, 2.5f * 30.0f * kFrame, 0.05f);
}

TEST_F(PersonStatus, LookComponentTurnsOnNearTheBedAndOffWhenLeaving) {
    bed(0, {5, 0, 0});
    WomanIdleAgentCode* p = sendToBed(0, 0, "CUSTOMER", {0, 0, 0});
    auto* look = p->GetComponent<game::LookAtSmoothXZCode>();
    ASSERT_NE(look, nullptr);
    EXPECT_FALSE(look->enabled);
    // The look target is already set while the component is still off, ready for when she reaches
    // the bedside.
    EXPECT_EQ(look->lookTransform, &p->lookObject->transform());
    ASSERT_TRUE(runTo(p, WomanIdleAgentCode::STATUS_BED_SIDE));
    EXPECT_TRUE(look->enabled);
    point("OutTarget", nullptr, {-5, 0, 0});
    p->setAction(2);
    EXPECT_FALSE(look->enabled);
}

TEST_F(PersonStatus, UnknownModesChangeNothing) {
    bed(0, {5, 0, 0});
    WomanIdleAgentCode* p = sendToBed(0, 0, "CUSTOMER", {0, 0, 0});
    // Modes 1 and 2 are the ones the other tests use; a value outside them must leave the walk
    // undisturbed.
    p->setAction(3);
    p->setAction(-1);
    EXPECT_EQ(p->status, WomanIdleAgentCode::STATUS_MOVE);
}

}  // namespace

namespace {

// A full clinic's worth of people leaving the door together all reach their beds.
TEST_F(PersonStatus, SixtyFourPeopleAllArrive) {
    std::vector<WomanIdleAgentCode*> people;
    for (int k = 0; k < game::IdleCode::SLOT_MAX; ++k) {
        // Eight beds to a row, 4 apart in x and 3 apart in z: k = 10 gives x = -6 and z = -7. The
        // people start from just five spots near x = 0, so many of them set off from the same
        // place.
        const float x = -14.0f + 4.0f * static_cast<float>(k % 8);
        const float z = -10.0f + 3.0f * static_cast<float>(k / 8);
        bed(k, {x, 0.0f, z});
        people.push_back(sendToBed(k, k, k % 3 == 0 ? "DOCTOR" : "CUSTOMER",
                                   {-1.0f + 0.5f * static_cast<float>(k % 5), 0.0f, 14.0f}));
    }
    const bool all = stepUntil(
        [&] {
            // Status numbers rise along the way, so "less than" also accepts those who are already
            // past the bedside and lying or treating.
            for (const WomanIdleAgentCode* p : people)
                if (p->status < WomanIdleAgentCode::STATUS_BED_SIDE) return false;
            return true;
        },
        60 * 90);
    EXPECT_TRUE(all);
    for (const WomanIdleAgentCode* p : people)
        EXPECT_LT(flatDistance(&p->gameObject(), p->targetObject),
                  WomanIdleAgentCode::ARRIVE_DISTANCE)
            << "bed " << p->index;
}

}  // namespace
