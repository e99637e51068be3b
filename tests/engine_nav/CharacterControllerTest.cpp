#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <memory>

#include "NavBuilding.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/World.h"

using namespace engine;
using navtest::NavBuilding;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The player's doctor in the building: moved every frame by a heading times
// speed times frame time, plus the steady drop that keeps it on the floor.
class DoctorInTheBuilding : public ::testing::Test {
  protected:
    World world;
    NavBuilding building{true};
    CharacterController* cc = nullptr;

    void SetUp() override {
        GameObject* me = GameObject::Create("Myself");
        cc = me->AddComponent<CharacterController>();
        cc->radius = 0.3f;
        cc->height = 1.8f;
        cc->center = {0.0f, 0.9f, 0.0f};  // feet at the object's origin
        Time::deltaTime = kFrame;
    }
    void place(glm::vec3 at) {
        cc->transform().setPosition(at);
        for (int i = 0; i < 30; ++i) drive({0.0f, 0.0f, 0.0f}, 0.0f);
        ASSERT_TRUE(cc->isGrounded());
    }
    void drive(glm::vec3 heading, float speed) {
        cc->Move(heading * speed * kFrame + glm::vec3(0.0f, -5.0f * kFrame, 0.0f));
    }
    [[nodiscard]] glm::vec3 at() const { return cc->transform().position(); }
};

// From a walk to far more than any frame should ever carry.
constexpr float kSpeeds[] = {3.0f, 30.0f, 300.0f, 3000.0f, 30000.0f};

TEST_F(DoctorInTheBuilding, NeverCrossesTheWallAtAnySpeedAndSlidesAlongIt) {
    const glm::vec3 heading = glm::normalize(glm::vec3(-0.3f, 0.0f, 1.0f));
    for (float speed : kSpeeds) {
        place({5.0f, 0.0f, -2.0f});
        const float startX = at().x;
        const float nearSide = NavBuilding::kWall.minZ - cc->radius;
        bool touched = false;
        // Until it comes to the wall's far end, where it may round it.
        for (int i = 0; i < 120 && at().x > NavBuilding::kWall.minX + cc->radius; ++i) {
            drive(heading, speed);
            touched = touched || (cc->collisionFlags() & CollisionSides) != 0;
            if (at().x < NavBuilding::kWall.minX) break;
            ASSERT_LE(at().z, nearSide + 1e-3f) << "speed " << speed << " frame " << i;
        }
        EXPECT_TRUE(touched) << speed;
        EXPECT_LT(at().x, startX - 0.5f) << "slides along the wall at " << speed;
    }
}

TEST_F(DoctorInTheBuilding, NeverCrossesTheThinStopperAtAnySpeedAndSlidesAlongIt) {
    const glm::vec3 heading = glm::normalize(glm::vec3(1.0f, 0.0f, 0.3f));
    for (float speed : kSpeeds) {
        place({-5.0f, NavBuilding::kUpperY, 3.5f});
        const float startZ = at().z;
        const float nearSide = NavBuilding::kStopper.minX - cc->radius;
        // Until it comes to the stopper's end, where it may round it.
        for (int i = 0; i < 120 && at().z < NavBuilding::kStopper.maxZ; ++i) {
            drive(heading, speed);
            if (at().z > NavBuilding::kStopper.maxZ) break;
            ASSERT_LE(at().x, nearSide + 1e-3f) << "speed " << speed << " frame " << i;
        }
        EXPECT_GT(at().z, startZ + 0.5f) << "slides along the stopper at " << speed;
    }
}

TEST_F(DoctorInTheBuilding, WalksUpTheRampAndStandsOnIt) {
    building.stopper->SetActive(false);
    place({7.5f, 0.0f, 4.5f});
    for (int i = 0; i < 60; ++i) drive({-1.0f, 0.0f, 0.0f}, 3.0f);
    const glm::vec3 onRamp = at();
    ASSERT_LT(onRamp.x, 5.0f);
    EXPECT_NEAR(onRamp.y, NavBuilding::rampHeightAt(onRamp.x), 0.12f);
    EXPECT_TRUE(cc->isGrounded());
    for (int i = 0; i < 120; ++i) drive({0.0f, 0.0f, 0.0f}, 0.0f);  // standing, it does not slip
    EXPECT_LT(glm::length(at() - onRamp), 0.02f);
    for (int i = 0; i < 240; ++i) drive({-1.0f, 0.0f, 0.0f}, 3.0f);
    EXPECT_LT(at().x, -3.0f);
    EXPECT_NEAR(at().y, NavBuilding::kUpperY, 0.05f);  // on the upper floor
}

TEST_F(DoctorInTheBuilding, AnEndlessMotionIsIgnored) {
    place({5.0f, 0.0f, -2.0f});
    const glm::vec3 before = at();
    cc->Move({INFINITY, 0.0f, NAN});
    EXPECT_EQ(at(), before);
}

}  // namespace
