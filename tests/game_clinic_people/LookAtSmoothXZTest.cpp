// The smooth turn towards a point seen from above.
#include "engine/core/Mathf.h"
#include "game/clinic/LookAtSmoothXZCode.h"
#include "tests/game_clinic_people/ClinicPeopleFixture.h"

namespace {

using engine::Quaternion::Angle;
using engine::Quaternion::LookRotation;

// Turns one object towards another and measures the angle left after a number of frames. Each
// frame closes a share of the remaining angle, the frame time multiplied by time, so the turn
// slows as it nears its goal. Height is ignored, and without a usable direction the rotation stays
// as it is.
class LookAtSmoothXZ : public ClinicPeopleFixture {
  protected:
    void SetUp() override {
        ClinicPeopleFixture::SetUp();
        turner = point("Turner", nullptr, {0, 0, 0});
        target = point("Target", nullptr, {2, 3, 0});  // to the right, well above
        look = turner->AddComponent<game::LookAtSmoothXZCode>();
        look->baseTransform = &turner->transform();
        look->lookTransform = &target->transform();
        step();  // started
        // The frame that starts the component may already have turned it, so every test begins
        // again from no rotation.
        turner->transform().setRotation(engine::Quaternion::identity());
    }
    engine::GameObject* turner = nullptr;
    engine::GameObject* target = nullptr;
    game::LookAtSmoothXZCode* look = nullptr;
};

TEST_F(LookAtSmoothXZ, TurnsAShareOfTheWayEachFrameAboutTheVerticalOnly) {
    const glm::quat wanted = LookRotation({1, 0, 0});
    ASSERT_NEAR(Angle(turner->transform().rotation(), wanted), 90.0f, 0.01f);
    step();
    // The rate here is 5. With a frame of 1/60 s, one twelfth of the 90 degrees is closed and 82.5
    // remain.
    EXPECT_NEAR(Angle(turner->transform().rotation(), wanted), 90.0f * (1.0f - kFrame * 5.0f),
                0.05f);
    // The remainder shrinks by the same factor each frame, so it gets very small but is not
    // expected to be exactly zero.
    step(180);
    EXPECT_LT(Angle(turner->transform().rotation(), wanted), 0.5f);
    // Never tipped towards the raised target.
    EXPECT_NEAR(turner->transform().forward().y, 0.0f, 1e-4f);
}

TEST_F(LookAtSmoothXZ, TimeSetsTheRate) {
    // A larger time means a faster turn, not a longer one: at 10, a frame of 1/60 s leaves 75
    // degrees.
    look->time = 10.0f;
    step();
    EXPECT_NEAR(Angle(turner->transform().rotation(), LookRotation({1, 0, 0})),
                90.0f * (1.0f - kFrame * 10.0f), 0.05f);
}

TEST_F(LookAtSmoothXZ, StaysWhenTheTargetIsAtTheBaseAboveItOrMissing) {
    // 0.005 to the side is too close to the base to count as a direction.
    target->transform().setPosition({0.005f, 0.0f, 0.0f});
    step(10);
    EXPECT_NEAR(Angle(turner->transform().rotation(), engine::Quaternion::identity()), 0.0f, 1e-3f);
    target->transform().setPosition({0.0f, 2.0f, 0.0f});  // straight above: no heading
    step(10);
    EXPECT_NEAR(Angle(turner->transform().rotation(), engine::Quaternion::identity()), 0.0f, 1e-3f);
    // Repeated from another heading, to show that the rotation is kept and not reset to identity.
    turner->transform().setRotation(LookRotation({1, 0, 0}));
    step(10);
    EXPECT_NEAR(Angle(turner->transform().rotation(), LookRotation({1, 0, 0})), 0.0f, 1e-3f);
    turner->transform().setRotation(engine::Quaternion::identity());
    // Having no target is allowed and simply leaves the object as it stands.
    look->lookTransform = nullptr;
    step(10);
    EXPECT_NEAR(Angle(turner->transform().rotation(), engine::Quaternion::identity()), 0.0f, 1e-3f);
}

}  // namespace
