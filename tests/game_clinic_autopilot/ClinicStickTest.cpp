#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Screen.h"
#include "game/autopilot/clinic/ClinicStick.h"

namespace {

using game::ClinicStick;

// The doctor's stick reads a drag as (down - now) / screen size x 16 and walks
// along minus that, in x and z: the finger the autopilot holds must give back
// the direction it wants, at full deflection.
struct StickCase {
    const char* name;
    glm::vec3 direction;
};

class ClinicStickTest : public ::testing::TestWithParam<StickCase> {};

TEST_P(ClinicStickTest, FingerGivesBackTheWalkAtFullSpeed) {
    const glm::vec2 anchor = ClinicStick::anchor();
    const glm::vec2 finger = ClinicStick::fingerFor(anchor, GetParam().direction);
    const glm::vec2 d{(anchor.x - finger.x) / static_cast<float>(engine::Screen::width) * 16.0f,
                      (anchor.y - finger.y) / static_cast<float>(engine::Screen::height) * 16.0f};
    EXPECT_GE(glm::length(d), 1.0f);
    const glm::vec2 walk = glm::normalize(-d);
    const glm::vec2 want =
        glm::normalize(glm::vec2(GetParam().direction.x, GetParam().direction.z));
    EXPECT_NEAR(walk.x, want.x, 1e-4f);
    EXPECT_NEAR(walk.y, want.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Directions, ClinicStickTest,
                         ::testing::Values(StickCase{"right", {1, 0, 0}},
                                           StickCase{"up_the_screen", {0, 0, 1}},
                                           StickCase{"down_left", {-1, 0, -1}},
                                           StickCase{"shallow", {3, 5, 0.2f}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ClinicStickTest, NoDirectionHoldsTheFingerOnThePressPoint) {
    const glm::vec2 anchor = ClinicStick::anchor();
    EXPECT_EQ(ClinicStick::fingerFor(anchor, {0, 2, 0}), anchor);
}

}  // namespace
