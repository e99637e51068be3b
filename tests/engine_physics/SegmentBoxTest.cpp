// The closest points of a segment and a box (the character controller's push
// out of walls and floors), against a dense walk along the segment.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <random>

#include "engine/physics/ShapeTests.h"

using namespace engine;

namespace {

WorldBox box(glm::vec3 center, glm::vec3 half, glm::vec3 eulerDegrees = glm::vec3(0.0f)) {
    WorldBox b;
    b.center = center;
    b.half = half;
    b.axes = glm::mat3_cast(glm::quat(glm::radians(eulerDegrees)));
    return b;
}

float sampledDistance(glm::vec3 p, glm::vec3 q, const WorldBox& b) {
    float best = INFINITY;
    constexpr int kSamples = 20000;
    for (int i = 0; i <= kSamples; ++i) {
        const glm::vec3 x = p + (q - p) * (static_cast<float>(i) / kSamples);
        best = std::min(best, glm::length(x - ShapeTests::closestPointOnBox(x, b)));
    }
    return best;
}

// The points found lie on the segment and the box, one the other's nearest, no
// farther apart than the best of the walk.
void expectClosest(glm::vec3 p, glm::vec3 q, const WorldBox& b) {
    glm::vec3 onSegment, onBox;
    ShapeTests::closestSegmentBox(p, q, b, onSegment, onBox);
    const glm::vec3 d = q - p;
    const float t = glm::dot(onSegment - p, d) / std::max(glm::dot(d, d), 1e-12f);
    EXPECT_GE(t, -1e-4f);
    EXPECT_LE(t, 1.0f + 1e-4f);
    EXPECT_LT(glm::length(p + d * t - onSegment), 1e-4f);
    EXPECT_LT(glm::length(ShapeTests::closestPointOnBox(onSegment, b) - onBox), 1e-5f);
    EXPECT_LE(glm::length(onSegment - onBox), sampledDistance(p, q, b) + 1e-4f);
}

TEST(SegmentBoxTest, ClosestPointsMatchAWalkAlongTheSegment) {
    struct Case {
        const char* name;
        glm::vec3 p, q;
        WorldBox b;
    };
    const WorldBox floor = box({0, -0.5f, 0}, {10, 0.5f, 10});
    const Case cases[] = {
        {"standing above a floor", {1, 0.3f, 2}, {1, 1.3f, 2}, floor},
        {"sunk into a floor", {1, -0.05f, 2}, {1, 1.0f, 2}, floor},
        {"beside a wall", {0.4f, 0.3f, 0}, {0.4f, 1.3f, 0}, box({0, 1, 0}, {0.2f, 1, 3})},
        {"parallel to a face", {-2, 2, 0.5f}, {2, 2, 0.5f}, box({0, 0, 0}, {1, 1, 1})},
        {"past a corner", {2, -1, 2}, {-1, 2, 3}, box({0, 0, 0}, {1, 1, 1})},
        {"turned box", {1.5f, 0, -1}, {1.5f, 0, 1}, box({0, 0, 0}, {1, 0.5f, 1}, {0, 45, 0})},
        {"tilted box", {0, 2, 0}, {2, 3, 1}, box({0, 0, 0}, {1, 1, 1}, {30, 20, 10})},
        {"a point", {3, 3, 3}, {3, 3, 3}, box({0, 0, 0}, {1, 1, 1})},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        expectClosest(k.p, k.q, k.b);
    }
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-3.0f, 3.0f), size(0.05f, 2.0f), turn(0, 180);
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(i);
        const WorldBox b = box({spread(random), spread(random), spread(random)},
                               {size(random), size(random), size(random)},
                               {turn(random), turn(random), turn(random)});
        expectClosest({spread(random), spread(random), spread(random)},
                      {spread(random), spread(random), spread(random)}, b);
    }
}

// A segment through the box meets it where it goes in: that point decides the
// face a capsule whose core is inside is pushed out through.
TEST(SegmentBoxTest, ASegmentThroughTheBoxMeetsItWhereItEntersIt) {
    const WorldBox cube = box({0, 0, 0}, {1, 1, 1});
    glm::vec3 onSegment, onBox;
    ShapeTests::closestSegmentBox({-3, 0.2f, 0.1f}, {3, 0.2f, 0.1f}, cube, onSegment, onBox);
    EXPECT_NEAR(onSegment.x, -1.0f, 1e-5f);
    EXPECT_LT(glm::length(onSegment - onBox), 1e-6f);
    ShapeTests::closestSegmentBox({0.5f, 0.5f, 0.5f}, {0.5f, 4, 0.5f}, cube, onSegment, onBox);
    EXPECT_LT(glm::length(onSegment - glm::vec3(0.5f)), 1e-6f);
}

}  // namespace
