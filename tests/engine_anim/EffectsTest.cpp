// Particle effects and the timeline player.
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Each test gets a fresh world, which effect() reaches through World::current().
struct Effects : ::testing::Test {
    void step(int frames) {
        for (int i = 0; i < frames; ++i) world.step(kFrame);
    }
    World world;
};

// Made the way a scene builder makes it: fields set before Awake.
ParticleSystem* effect(const char* name, GameObject* parent) {
    // The batch holds Awake back until endBatch, so Awake already sees playOnAwake as false.
    World::current().beginBatch();
    auto* ps = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    // At 60 steps a second this emits one particle a frame, and the lifetime of 0.5 s keeps each
    // for about 30 frames.
    ps->rateOverTime = 60.0f;
    ps->startLifetime = 0.5f;
    World::current().endBatch();
    return ps;
}

TEST_F(Effects, PlayAndStopReachChildrenAndParticlesRunOut) {
    ParticleSystem* smoke = effect("objectEffectSmoke", nullptr);
    ParticleSystem* child = effect("Sparks", &smoke->gameObject());
    smoke->Play();
    EXPECT_TRUE(child->isPlaying());
    step(30);
    EXPECT_TRUE(smoke->isEmitting());
    // About 30 particles have been emitted by now; the loose bound does not depend on the exact
    // frame in which the oldest expire.
    EXPECT_GT(smoke->particleCount(), 20);

    smoke->Stop();  // stop emitting: live particles fade out
    // After an explicit Stop, isPlaying turns false at once even though particles are still alive;
    // IsAlive is what covers them.
    EXPECT_FALSE(smoke->isPlaying());
    EXPECT_FALSE(child->isEmitting());
    EXPECT_TRUE(smoke->IsAlive());
    const int live = smoke->particleCount();
    step(1);
    EXPECT_LE(smoke->particleCount(), live);
    // With the step before it this makes 32 frames, longer than the 30-frame lifetime, so even the
    // last particle emitted has expired.
    step(31);
    EXPECT_EQ(smoke->particleCount(), 0);
    EXPECT_TRUE(smoke->isStopped());
    EXPECT_FALSE(smoke->IsAlive());

    // Passing false leaves the children out, unlike the first Play.
    smoke->Play(false);
    EXPECT_TRUE(smoke->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    smoke->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(smoke->particleCount(), 0);
}

// Positions are compared for exact equality, so whatever places the particles must start afresh
// with each Play.
TEST_F(Effects, RunsRepeatExactly) {
    ParticleSystem* ps = effect("Splash", nullptr);
    ps->shapeRadius = 0.2f;
    ps->bursts = {{0.0f, 5}};
    auto run = [&] {
        ps->Play();
        step(10);
        std::vector<Particle> out = ps->particles();
        // Clearing is needed here, or particles of the first run would be counted in the second.
        ps->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
        return out;
    };
    const auto first = run();
    const auto second = run();
    ASSERT_EQ(first.size(), second.size());
    // Ten frames are about 0.17 s, well under the 0.5 s lifetime, so no particle has expired yet.
    ASSERT_EQ(first.size(), 5u + 10u);  // the burst, then one each frame
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].position, second[i].position);
}

TEST_F(Effects, NonLoopingEffectEndsByItself) {
    ParticleSystem* ps = effect("Umi", nullptr);
    ps->loop = false;
    ps->duration = 0.25f;
    ps->Play();
    // Emission lasts 0.25 s, or 15 frames, so it is over after 20. The last particles live about
    // 30 frames more, which the next 40 steps cover.
    step(20);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // until its particles are gone
    step(40);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(Effects, TimelineStopsAtItsEndAndReportsOnce) {
    world.beginBatch();
    auto* director = GameObject::Create("Woman")->AddComponent<PlayableDirector>();
    director->playOnAwake = false;
    world.endBatch();
    director->duration = 0.5;
    double posed = -1.0;
    director->tracks.push_back([&](GameObject&, double t) { posed = t; });
    int stops = 0;
    director->stopped.push_back([&](PlayableDirector&) { ++stops; });
    step(1);

    director->Play();
    EXPECT_EQ(director->state(), PlayState::Playing);
    // Fifteen frames are 0.25 s. The 20 after them pass the end at frame 30, where the time given
    // to the track is held at exactly 0.5.
    step(15);
    EXPECT_NEAR(director->time(), 0.25, 1e-4);
    EXPECT_NEAR(posed, 0.25, 1e-4);
    step(20);
    EXPECT_EQ(director->state(), PlayState::Paused);
    EXPECT_DOUBLE_EQ(posed, 0.5);
    EXPECT_EQ(stops, 1);
    // The director has already ended by itself, so this Stop must not report a second time.
    director->Stop();
    EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace engine
