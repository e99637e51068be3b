/*
 * Checks the numeric helpers against hand-worked values and the rotation helpers by the directions
 * and angles they produce. Rotations are mostly compared through Quaternion::Angle, since q and -q
 * are the same rotation and a comparison by components would tell them apart. SmoothDamp is
 * stepped like a frame loop, with its velocity variable carried from call to call.
 */
#include <gtest/gtest.h>

#include "engine/core/Mathf.h"

using namespace engine;

namespace {

// The velocity v is updated by each call and must be kept with its value. The 240 steps make 4 s,
// over thirteen smoothing times, and each may neither pass the target nor move back.
TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
    float x = 0.0f, v = 0.0f;
    float last = x;
    for (int i = 0; i < 240; ++i) {
        x = Mathf::SmoothDamp(x, 10.0f, v, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        EXPECT_LE(x, 10.0f);
        EXPECT_GE(x, last);
        last = x;
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);
    // Roughly smoothTime to get most of the way there.
    float y = 0.0f, w = 0.0f;
    // 18 steps of 1/60 s are 0.3 s, one smoothing time.
    for (int i = 0; i < 18; ++i)
        y = Mathf::SmoothDamp(y, 10.0f, w, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    EXPECT_GT(y, 4.0f);
    EXPECT_LT(y, 8.0f);
}

TEST(MathfTest, SmoothDampVectorHonoursMaxSpeedAndConverges) {
    glm::vec3 p(0.0f), v(0.0f);
    // The target is 5 units away, so at 2 units per second it takes at least 2.5 s; the 900 steps
    // give 15 s.
    const glm::vec3 target(3, 0, 4);
    const float dt = 1.0f / 60.0f;
    glm::vec3 before = p;
    p = Mathf::SmoothDamp(p, target, v, 1.0f, 2.0f, dt);
    EXPECT_LE(glm::length(p - before), 2.0f * dt + 1e-4f);
    for (int i = 0; i < 900; ++i) p = Mathf::SmoothDamp(p, target, v, 1.0f, 2.0f, dt);
    EXPECT_NEAR(glm::length(p - target), 0.0f, 1e-3f);
    // Smoothing time of 2.5 frames with the frame as the step (the trailing marker).
    glm::vec3 q(0.0f), u(0.0f);
    for (int i = 0; i < 60; ++i)
        q = Mathf::SmoothDamp(q, target, u, 2.5f * dt, Mathf::Infinity, dt);
    EXPECT_NEAR(glm::length(q - target), 0.0f, 1e-4f);
    // With no time passed the position must come back exactly, and a division by the zero step
    // would show here as a NaN, which equals nothing.
    glm::vec3 still = Mathf::SmoothDamp(q, target, u, 0.1f, Mathf::Infinity, 0.0f);
    EXPECT_EQ(still, q);
}

TEST(MathfTest, ScalarHelpers) {
    // The edge cases carry the rules: Repeat(-1, 3) wraps to 2 where fmod would give -1,
    // PingPong(4, 3) turns back at 3 and reaches 2, InverseLerp with equal ends gives 0, and
    // DeltaAngle(0, 540) is +180, not -180.
    struct Case {
        float got, want;
    } cases[] = {
        {Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f},       {Mathf::Clamp01(-1.0f), 0.0f},
        {Mathf::Lerp(2.0f, 4.0f, 0.25f), 2.5f},       {Mathf::Lerp(2.0f, 4.0f, 2.0f), 4.0f},
        {Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f}, {Mathf::InverseLerp(1.0f, 1.0f, 3.0f), 0.0f},
        {Mathf::MoveTowards(0.0f, 1.0f, 0.3f), 0.3f}, {Mathf::MoveTowards(0.9f, 1.0f, 0.3f), 1.0f},
        {Mathf::Repeat(-1.0f, 3.0f), 2.0f},           {Mathf::Repeat(7.0f, 3.0f), 1.0f},
        {Mathf::PingPong(4.0f, 3.0f), 2.0f},          {Mathf::PingPong(1.0f, 3.0f), 1.0f},
        {Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},    {Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
        {Mathf::DeltaAngle(0.0f, 540.0f), 180.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, 1e-5f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(QuaternionTest, LookRotationPointsPlusZAlongForward) {
    // Several directions are not of unit length, so LookRotation has to normalise them. Straight
    // down is parallel to the Y axis, where an up vector along Y gives no sideways direction.
    const glm::vec3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 2, 3}, {0, -1, 0}, {-2, 0.5f, 0}};
    for (glm::vec3 d : dirs) {
        glm::quat q = Quaternion::LookRotation(d);
        glm::vec3 f = q * glm::vec3(0, 0, 1);
        EXPECT_NEAR(glm::length(f - glm::normalize(d)), 0.0f, 1e-5f);
    }
    // Turning to look along +X is a quarter turn about +Y (right from +Z).
    EXPECT_NEAR(Quaternion::Angle(Quaternion::LookRotation({1, 0, 0}), Quaternion::Euler(0, 90, 0)),
                0.0f, 1e-3f);
    // With the world forward as up (the XY look-at), up stays on +Z.
    glm::quat xy = Quaternion::LookRotation({1, 1, 0}, {0, 0, 1});
    EXPECT_NEAR((xy * glm::vec3(0, 1, 0)).z, 1.0f, 1e-5f);
    // A zero vector has no direction, so the result is exactly the identity.
    EXPECT_EQ(Quaternion::LookRotation({0, 0, 0}), Quaternion::identity());
}

TEST(QuaternionTest, SlerpAngleAndEuler) {
    glm::quat a = Quaternion::identity(), b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 1e-3f);
    // A factor of 3 is clamped to 1 and ends on b.
    EXPECT_NEAR(Quaternion::Angle(b, Quaternion::Slerp(a, b, 3.0f)), 0.0f, 1e-3f);
    // The quaternion -b is the same rotation as b. Without a sign flip the midpoint would lie 135
    // degrees from a, not 45.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, -b, 0.5f)), 45.0f, 1e-3f);  // short way
    EXPECT_NEAR(
        Quaternion::Angle(Quaternion::AngleAxis(30, {0, 0, 1}), Quaternion::Euler(0, 0, 30)), 0.0f,
        1e-3f);
    glm::vec3 e = Quaternion::EulerAngles(Quaternion::Euler(10, 200, 30));
    // The angles come back in the 0 to 360 range: 200 stays 200 and does not turn into -160.
    EXPECT_NEAR(e.x, 10.0f, 1e-3f);
    EXPECT_NEAR(e.y, 200.0f, 1e-3f);
    EXPECT_NEAR(e.z, 30.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30.0f)), 30.0f, 1e-3f);
}

}  // namespace
