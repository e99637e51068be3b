// The state machine stand-in: cross-fades, play at a normalized time, speed
// and parameters.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class StateMachine : public ::testing::Test {
  protected:
    void SetUp() override {
        object = GameObject::Create("Woman");
        animator = object->AddComponent<Animator>();
        animator->addState("IDLE", 1.0f, true);
        animator->addState("WALKING", 2.0f, true);
        // The pose callback records the time it is given, so a test can see which moment of the
        // state was sampled last.
        animator->addState("SLIDE", 4.0f, false, [this](GameObject&, float t) { slideTime = t; });
        // This one frame already counts towards the first state's clock, which the expected times
        // in the tests include.
        step(1);
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) world.step(kFrame);
    }
    std::string current() const { return animator->GetCurrentAnimatorStateInfo(0).name; }

    World world;
    GameObject* object = nullptr;
    Animator* animator = nullptr;
    // Starts below zero, a time the tests never ask for, so a pose that was never sampled cannot
    // pass for one at 0.
    float slideTime = -1.0f;
};

TEST_F(StateMachine, StartsInTheFirstStateAndCountsNormalizedTime) {
    EXPECT_EQ(current(), "IDLE");
    step(30);
    // One frame from SetUp and 30 here make 31 sixtieths of a second, over a state length of 1 s.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 31.0f / 60.0f, 1e-4f);
    animator->speed = 2.0f;
    step(30);
    // At double speed 30 frames add 60 sixtieths to the 31. The result, about 1.52, shows that a
    // looping state's normalized time counts on past 1 instead of wrapping.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 91.0f / 60.0f, 1e-4f);
}

TEST_F(StateMachine, CrossFadeLastsItsFractionOfTheCurrentStateLength) {
    // The fade takes 18 frames. The checks stand one frame to either side, after 17 and 19 frames,
    // so rounding in the summed frame times cannot tip them.
    animator->CrossFade("WALKING", 0.3f / 1.0f);  // 0.3 s over the 1 s IDLE
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(current(), "IDLE");
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "WALKING");
    step(17);
    EXPECT_TRUE(animator->IsInTransition(0));
    step(2);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(current(), "WALKING");
    // 19 frames are 0.317 s, which over the 2 s length of WALKING gives about 0.158.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, (19.0f / 60.0f) / 2.0f,
                1e-4f);  // the target ran from its start during the fade

    animator->CrossFade("WALKING", 0.3f);  // to the current state: nothing happens
    EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(StateMachine, PlayAtNormalizedTimePosesAtOnceAndScrubs) {
    // The values also go backwards: an explicit time moves the state even when it is already the
    // current one. The pose is checked before the next step, so Play itself must have sampled it.
    const float values[] = {0.0f, 0.5f, 0.25f, 1.0f};
    for (float v : values) {
        animator->Play("SLIDE", 0, v);
        EXPECT_EQ(current(), "SLIDE");
        EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, v);
        // The callback gets seconds, not the normalized time: 0.25 of the 4 s state arrives as
        // 1.0.
        EXPECT_FLOAT_EQ(slideTime, v * 4.0f);
        step(1);
    }
    // The last pass played from 1.0 and stepped one frame, which adds a sixtieth of a second over
    // 4 s. A rewind would bring the normalized time back to 0.
    animator->Play("SLIDE");  // same state, no time: goes on
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f + kFrame / 4.0f,
                1e-4f);
    // The normalized time has run past 1 by now, yet the time handed to the pose stays at the
    // state's length.
    EXPECT_FLOAT_EQ(slideTime, 4.0f);  // a state that does not loop holds its end
}

TEST_F(StateMachine, UnknownStateOrLayerWarnsAndKeepsTheState) {
    Debug::setCapture(true);
    Debug::clearCaptured();
    animator->CrossFade("RUN", 0.3f);
    // WALKING exists, so only the layer number can be the reason for this refusal.
    animator->Play("WALKING", 1, 0.0f);
    EXPECT_TRUE(Debug::capturedContains("RUN"));
    // One warning for each refused call; a silent refusal or a repeated warning would change the
    // count.
    EXPECT_EQ(Debug::captured().size(), 2u);
    EXPECT_EQ(current(), "IDLE");
    // Capture is a global switch, so it is turned off again for the tests that follow.
    Debug::setCapture(false);
}

TEST_F(StateMachine, ParametersReadBack) {
    animator->SetBool("ope", true);
    animator->SetFloat("speed", 1.5f);
    animator->SetInteger("pose", 3);
    animator->SetTrigger("jump");
    EXPECT_TRUE(animator->GetBool("ope"));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 1.5f);
    EXPECT_EQ(animator->GetInteger("pose"), 3);
    EXPECT_TRUE(animator->GetTrigger("jump"));
    animator->ResetTrigger("jump");
    EXPECT_FALSE(animator->GetTrigger("jump"));
    // Reading a parameter that was never set gives false.
    EXPECT_FALSE(animator->GetBool("never set"));
}

TEST_F(StateMachine, SharedControllerKeepsPerAnimatorState) {
    GameObject* other = GameObject::Create("Doctor");
    auto* second = other->AddComponent<Animator>();
    // The second animator adds no states of its own; it can play WALKING because the controller
    // brings the states along.
    second->setRuntimeAnimatorController(animator->runtimeAnimatorController());
    second->Play("WALKING");
    EXPECT_EQ(second->GetCurrentAnimatorStateInfo(0).name, "WALKING");
    EXPECT_EQ(current(), "IDLE");
}

// A fade poses both states and leaves each transform between them by the share
// of the fade that has run, the object's own and its children's alike.
TEST(CrossFade, BlendsThePosesOverTheFadeTime) {
    World world;
    GameObject* body = GameObject::Create("Body");
    GameObject* arm = GameObject::Create("Arm", body);
    auto* animator = body->AddComponent<Animator>();
    // The callback is given only the animated object, so it reaches the child through the captured
    // pointer. Both states write the same two fields, which gives the fade two values to blend.
    animator->addState("DOWN", 1.0f, true, [arm](GameObject& o, float) {
        o.transform().localPosition = {0.0f, 0.0f, 0.0f};
        arm->transform().localScale = glm::vec3(1.0f);
    });
    animator->addState("UP", 1.0f, true, [arm](GameObject& o, float) {
        o.transform().localPosition = {0.0f, 10.0f, 0.0f};
        arm->transform().localScale = glm::vec3(3.0f);
    });
    world.step(kFrame);
    // Here the duration is in seconds, not a fraction of the state's length: 0.5 s is 30 frames.
    animator->CrossFadeInFixedTime("UP", 0.5f);
    struct Moment {
        int frames;  // frames stepped since the previous moment
        float share;
    };
    // The frames add up to 0, 6, 21, 30 and 35, and each share is that sum over 30, held at 1
    // after the end. At share 0.2 the height is 2 and the child's scale 1.4.
    const Moment moments[] = {{0, 0.0f}, {6, 0.2f}, {15, 0.7f}, {9, 1.0f}, {5, 1.0f}};
    for (const Moment& m : moments) {
        for (int i = 0; i < m.frames; ++i) world.step(kFrame);
        SCOPED_TRACE(testing::Message() << "share " << m.share);
        EXPECT_NEAR(body->transform().localPosition.y, 10.0f * m.share, 1e-3f);
        EXPECT_NEAR(arm->transform().localScale.x, 1.0f + 2.0f * m.share, 1e-3f);
    }
    EXPECT_FALSE(animator->IsInTransition(0));
}

}  // namespace
}  // namespace engine
