/*
 * Moves bodies, characters and agents through small hand-built worlds and compares where they end
 * up with values worked out by hand. The rigidbody and agent tests set up a component and then
 * advance it with World::step, so elapsed time is the step count times the step length. The
 * character tests call Move directly and never step the world, which keeps each displacement
 * explicit.
 */
#include <gtest/gtest.h>

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

TEST(RigidbodyTest, KinematicHoldsAndAFreeBodyFallsWithItsImpulse) {
    World world;
    GameObject* pus = GameObject::Create("Pus");
    auto* body = pus->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->AddForce({0, 0, -5}, ForceMode::Impulse);
    for (int i = 0; i < 10; ++i) world.step(0.02f);
    EXPECT_EQ(pus->transform().position(), glm::vec3(0.0f));

    body->isKinematic = false;
    body->mass = 2.0f;
    body->AddForce({0, 0, -4}, ForceMode::Impulse);
    // Read before any step, as an impulse changes the velocity at once: -4 / mass 2 = -2. The -5
    // given while kinematic must not show up here.
    EXPECT_FLOAT_EQ(body->velocity.z, -2.0f);
    for (int i = 0; i < 50; ++i) world.step(0.02f);  // one second
    glm::vec3 p = pus->transform().position();
    EXPECT_NEAR(p.z, -2.0f, 1e-3f);
    // Semi-implicit steps: slightly more than half g t^2.
    EXPECT_NEAR(p.y, -0.5f * 9.81f * 1.02f, 1e-2f);
    EXPECT_NEAR(body->velocity.y, -9.81f, 1e-3f);
}

// With gravity off the velocity comes from the force alone: 10 * 0.02 s = 0.2 for a mass of 1. The
// second step adds nothing, since a force counts for one step and has to be given again to go on.
TEST(RigidbodyTest, ForceActsOverOneStepAndGravityCanBeOff) {
    World world;
    auto* body = GameObject::Create("B")->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->AddForce({10, 0, 0});
    world.step(0.02f);
    EXPECT_NEAR(body->velocity.x, 0.2f, 1e-5f);
    world.step(0.02f);
    EXPECT_NEAR(body->velocity.x, 0.2f, 1e-5f);
    body->AddForce({0, 1, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(body->velocity.y, 1.0f, 1e-6f);
}

// Floor top at y = 0, wall face at x = 2.5, and a trigger cube reaching 10 units each way that the
// character starts inside and must move through unhindered.
class CharacterControllerTest : public ::testing::Test {
  protected:
    World world;
    CharacterController* cc = nullptr;
    void SetUp() override {
        GameObject* floor = GameObject::Create("Floor");
        floor->transform().localPosition = {0, -0.5f, 0};
        floor->AddComponent<BoxCollider>()->size = {20, 1, 20};
        GameObject* wall = GameObject::Create("Wall");
        wall->transform().localPosition = {3, 1, 0};
        wall->AddComponent<BoxCollider>()->size = {1, 4, 20};
        GameObject* zone = GameObject::Create("Zone");
        auto* z = zone->AddComponent<BoxCollider>();
        z->isTrigger = true;
        z->size = {20, 20, 20};
        GameObject* me = GameObject::Create("Myself");
        me->transform().localPosition = {0, 1.5f, 0};
        cc = me->AddComponent<CharacterController>();
        cc->center = {0, 1, 0};  // feet at the object's origin
    }
};

TEST_F(CharacterControllerTest, DropsOntoTheFloorAndStaysThere) {
    EXPECT_FALSE(cc->isGrounded());
    // Asks for 5 units of fall where 1.5 suffice, so the later moves press against the floor and
    // must not sink the character into it.
    for (int i = 0; i < 60; ++i) cc->Move({0, -5.0f / 60.0f, 0});
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(cc->transform().position().y, 0.0f, 1e-3f);
    cc->Move({0.1f, 0, 0});
    EXPECT_FALSE(cc->isGrounded());  // no downward motion: nothing held it up
    cc->Move({0, -0.08f, 0});
    EXPECT_TRUE(cc->isGrounded());
}

TEST_F(CharacterControllerTest, WallsStopSidewaysMotion) {
    // Asks for 10 units along x and 2 along z: the wall cuts the x part short while the z part
    // survives.
    for (int i = 0; i < 100; ++i) cc->Move({0.1f, -0.08f, 0.02f});
    glm::vec3 p = cc->transform().position();
    EXPECT_NEAR(p.x, 2.5f - 0.5f, 1e-3f);  // radius 0.5 against the wall face at 2.5
    EXPECT_GT(p.z, 1.9f);                  // still slides along it
    EXPECT_NE(cc->collisionFlags() & CollisionSides, 0);
}

// On an open baked floor the agent walks the straight line to its destination,
// its height the floor's plus baseOffset, turning towards its walk.
TEST(NavMeshAgentTest, WalksStraightOnAnOpenFloorAndStopsShort) {
    World world;
    GameObject* ground = GameObject::Create("Ground");
    ground->transform().localPosition = {0, -0.1f, 0};
    ground->AddComponent<BoxCollider>()->size = {20, 0.2f, 20};
    ASSERT_TRUE(ground->AddComponent<NavMeshSurface>()->BuildNavMesh());
    GameObject* o = GameObject::Create("Woman");
    auto* agent = o->AddComponent<NavMeshAgent>();
    agent->speed = 2.0f;
    agent->acceleration = 100.0f;
    agent->baseOffset = 0.4f;
    ASSERT_TRUE(agent->Warp({0, 0, 0}));
    world.step(1.0f / 60);
    // The mesh follows the floor to within half a voxel.
    EXPECT_NEAR(glm::length(o->transform().position() - glm::vec3(0, 0.4f, 0)), 0.0f, 0.02f);
    ASSERT_TRUE(agent->SetDestination({3, 0, 4}));
    // One second at speed 2 covers about 2 of the 5 units, so the agent is caught in mid-walk.
    for (int i = 0; i < 60; ++i) world.step(1.0f / 60);
    EXPECT_NEAR(glm::length(agent->velocity()), 2.0f, 1e-2f);
    glm::vec3 p = o->transform().position();
    EXPECT_NEAR(p.x / p.z, 0.75f, 0.02f);  // on the line to the destination
    EXPECT_NEAR(p.y, 0.4f, 0.02f);
    EXPECT_GT(glm::dot(o->transform().forward(), glm::vec3(0.6f, 0, 0.8f)), 0.9f);
    for (int i = 0; i < 300; ++i) world.step(1.0f / 60);
    EXPECT_LT(glm::length(o->transform().position() - glm::vec3(3, 0.4f, 4)), 0.06f);
    EXPECT_LT(agent->remainingDistance(), 0.06f);
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));

    // The new goal lies straight along -z from where the agent stands, so stopping 1 short of z =
    // -2 leaves it at z = -1.
    agent->stoppingDistance = 1.0f;
    ASSERT_TRUE(agent->SetDestination({3, 0, -2}));
    for (int i = 0; i < 300; ++i) world.step(1.0f / 60);
    EXPECT_NEAR(o->transform().position().z, -1.0f, 0.1f);
}

}  // namespace
