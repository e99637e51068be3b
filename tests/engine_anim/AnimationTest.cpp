// The clip player: play, is-playing, length, speed, restart and wrap modes,
// with samplers that pose the object as clips made in code do.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ClipPlayer : public ::testing::Test {
  protected:
    void SetUp() override {
        object = GameObject::Create("Fade");
        anim = object->AddComponent<Animation>();
        // Scale x carries the sampled time, so the pose shows where the clip is.
        auto pose = [](GameObject& g, float t) { g.transform().localScale.x = t; };
        anim->AddClip("anim_fade_in", 0.5f, pose);
        anim->AddClip("anim_loop", 0.25f, pose, WrapMode::Loop);
        step(1);  // started
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) world.step(kFrame);
    }
    float pose() const { return object->transform().localScale.x; }

    World world;
    GameObject* object = nullptr;
    Animation* anim = nullptr;
};

TEST_F(ClipPlayer, PlaysForItsLengthThenStopsAtTheEndPose) {
    ASSERT_TRUE(anim->Play("anim_fade_in"));
    EXPECT_TRUE(anim->IsPlaying("anim_fade_in"));
    EXPECT_FLOAT_EQ(pose(), 0.0f);  // posed at once
    EXPECT_FLOAT_EQ(anim->state("anim_fade_in")->length(), 0.5f);
    step(29);
    EXPECT_TRUE(anim->IsPlaying("anim_fade_in"));
    EXPECT_NEAR(anim->state("anim_fade_in")->normalizedTime(), 29.0f / 30.0f, 1e-4f);
    step(2);
    EXPECT_FALSE(anim->IsPlaying("anim_fade_in"));
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(pose(), 0.5f);
    EXPECT_FLOAT_EQ(anim->state("anim_fade_in")->time, 0.0f);  // rewound for the next play
}

TEST_F(ClipPlayer, SpeedScalesPlaybackTime) {
    const struct {
        float speed;
        int framesStillPlaying;
    } cases[] = {{2.0f, 14}, {0.5f, 59}};
    for (const auto& c : cases) {
        AnimationState* s = anim->state("anim_fade_in");
        s->speed = c.speed;
        s->time = 0.0f;
        anim->Play("anim_fade_in");
        step(c.framesStillPlaying);
        EXPECT_TRUE(anim->IsPlaying("anim_fade_in")) << c.speed;
        step(2);
        EXPECT_FALSE(anim->IsPlaying("anim_fade_in")) << c.speed;
    }
}

TEST_F(ClipPlayer, RestartNeedsTimeZeroAndPlayStopsTheOthers) {
    anim->Play("anim_fade_in");
    step(20);
    anim->Play("anim_fade_in");  // already playing: goes on
    step(12);
    EXPECT_FALSE(anim->IsPlaying("anim_fade_in"));

    anim->Play("anim_fade_in");
    step(20);
    anim->state("anim_fade_in")->time = 0.0f;  // how game code restarts a clip
    anim->Play("anim_fade_in");
    step(20);
    EXPECT_TRUE(anim->IsPlaying("anim_fade_in"));

    anim->Play("anim_loop");
    EXPECT_FALSE(anim->IsPlaying("anim_fade_in"));
    EXPECT_TRUE(anim->IsPlaying("anim_loop"));
}

TEST_F(ClipPlayer, LoopWrapsAndKeepsPlayingUntilStopped) {
    anim->Play("anim_loop");
    step(20);  // 1/3 s into a 1/4 s loop
    EXPECT_TRUE(anim->IsPlaying("anim_loop"));
    EXPECT_NEAR(pose(), 20.0f / 60.0f - 0.25f, 1e-4f);
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(ClipPlayer, UnknownClipWarnsAndPlaysNothing) {
    Debug::setCapture(true);
    Debug::clearCaptured();
    EXPECT_FALSE(anim->Play("anim_missing"));
    EXPECT_TRUE(Debug::capturedContains("anim_missing"));
    EXPECT_FALSE(anim->isPlaying());
    Debug::setCapture(false);
}

}  // namespace
}  // namespace engine
