// A live view keeps its frame rate: the software cameras drop from four
// samples a pixel to one when a frame takes longer than its budget, and
// pictures without a budget always take four.
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/draw/FrameRenderer.h"

namespace engine {
namespace {

struct Budget {
    double seconds;
    int samplesAfter;
};

class FrameBudget : public ::testing::TestWithParam<Budget> {};

TEST_P(FrameBudget, SamplesFollowTheTimeAFrameTakes) {
    World world;
    Screen::width = 64;
    Screen::height = 64;
    GameObject::Create("Camera")->AddComponent<Camera>();
    FrameRenderer renderer(FrameRenderer::Backend::Software);
    renderer.setFrameBudget(GetParam().seconds);
    FrameBuffer frame;
    renderer.render(frame);
    EXPECT_EQ(renderer.supersampling(), GetParam().samplesAfter);
    EXPECT_EQ(frame.width(), 64);
    Screen::width = 640;
    Screen::height = 1136;
}

INSTANTIATE_TEST_SUITE_P(Budgets, FrameBudget,
                         ::testing::Values(Budget{0.0, 2},       // pictures: no budget
                                           Budget{1e-12, 1},     // no frame is that fast
                                           Budget{3600.0, 2}));  // every frame is

}  // namespace
}  // namespace engine
