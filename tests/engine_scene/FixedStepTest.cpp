#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

class FixedCounter : public Component {
  public:
    void FixedUpdate() override {
        ++steps;
        lastDelta = Time::deltaTime;
    }
    void Update() override { frameDelta = Time::deltaTime; }
    int steps = 0;
    float lastDelta = 0.0f;
    float frameDelta = 0.0f;
};

struct Pace {
    float frame;
    int frames;
    float timeScale;
    int fixedSteps;
};

TEST(FixedStepTest, AsManyStepsOfFixedTimeAsTheScaledTimeHoldsAndTheFrameKeepsItsOwnDelta) {
    const std::vector<Pace> paces = {
        {1.0f / 60, 60, 1.0f, 50},  // 1 s
        {0.02f, 10, 1.0f, 10},      // one step per frame exactly
        {0.05f, 4, 1.0f, 10},       // two or three steps a frame
        {0.2f, 1, 1.0f, 10},        // a long frame catches up
        {0.01f, 10, 1.0f, 5},       // a step every other frame
        {1.0f / 60, 60, 0.5f, 25},  // slow motion
        {1.0f / 60, 60, 0.0f, 0},   // paused
    };
    for (const Pace& p : paces) {
        SCOPED_TRACE(testing::Message() << p.frame << " s x " << p.frames << " at " << p.timeScale);
        World world;
        Time::timeScale = p.timeScale;
        auto* counter = GameObject::Create("O")->AddComponent<FixedCounter>();
        world.step(0.0f);  // Start runs before the first fixed step that counts
        for (int i = 0; i < p.frames; ++i) world.step(p.frame);
        EXPECT_EQ(counter->steps, p.fixedSteps);
        if (p.fixedSteps > 0) {
            EXPECT_FLOAT_EQ(counter->lastDelta, Time::fixedDeltaTime);
        }
        EXPECT_FLOAT_EQ(counter->frameDelta, p.frame * p.timeScale);
        Time::timeScale = 1.0f;
    }
}

}  // namespace
