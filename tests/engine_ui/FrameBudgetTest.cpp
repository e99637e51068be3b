// A live view keeps its frame rate: the software cameras drop from four
// samples a pixel to one when a frame takes longer than its budget, and
// pictures without a budget always take four.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/draw/FrameRenderer.h"

namespace engine {
namespace {

struct Budget {
    const char* name;
    double seconds;
    int samplesAfter;
};

std::string budgetName(const ::testing::TestParamInfo<Budget>& info) {
    return info.param.name;
}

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
    Screen::reset();
}

INSTANTIATE_TEST_SUITE_P(Budgets, FrameBudget,
                         ::testing::Values(Budget{"NoneForPictures", 0.0, 2},
                                           Budget{"NoFrameIsThatFast", 1e-12, 1},
                                           Budget{"EveryFrameIsThatFast", 3600.0, 2}),
                         budgetName);

}  // namespace
}  // namespace engine
