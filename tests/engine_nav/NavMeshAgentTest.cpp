/*
 * Bakes the two-floor box building and moves agents over it frame by frame, judging them by
 * position, velocity and path state. The usual order is build(), spawn(), SetDestination() and
 * then runUntil(), which steps the world and asks a condition after each step. The mesh belongs to
 * the world and not to an agent, so a new bake or the loss of the surface changes what existing
 * agents report. Positions are compared through foot(), which takes off the agent's base offset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "NavBuilding.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/scene/World.h"

using namespace engine;
using navtest::NavBuilding;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kArrive = 1.1f;  // the clinic's arrival rule: horizontal distance only

// Height is left out, so a point directly below an upstairs target is at distance 0. Tests that
// must tell the floors apart check y as well.
float flatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

class NavMeshAgentTest : public ::testing::Test {
  protected:
    World world;
    std::unique_ptr<NavBuilding> building;

    // A failed ASSERT here leaves only this helper; the test that called it goes on.
    void build(bool withStopper) {
        building = std::make_unique<NavBuilding>(withStopper);
        ASSERT_TRUE(building->surface->BuildNavMesh());
    }
    // The position is set before the component is added, because an agent is put on the mesh where
    // it stands at creation. The speed can follow, as it has no part in the placing.
    NavMeshAgent* spawn(glm::vec3 at, float speed = 3.5f) {
        GameObject* go = GameObject::Create("Woman");
        go->transform().localPosition = at;
        auto* agent = go->AddComponent<NavMeshAgent>();
        agent->speed = speed;
        return agent;
    }
    static glm::vec3 foot(const NavMeshAgent* a) {
        return a->transform().position() - glm::vec3(0.0f, a->baseOffset, 0.0f);
    }
    // Steps frames until done() or the time runs out; true when done.
    template <typename Done>
    bool runUntil(Done done, float seconds) {
        // The condition is asked once after every step, so expectations inside it are checked on
        // each frame. A condition that is always false simply lets the time pass, and the result
        // is then false, which is why such calls stand in ASSERT_FALSE.
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            world.step(kFrame);
            if (done()) return true;
        }
        return false;
    }
};

TEST_F(NavMeshAgentTest, WalksFromTheDoorAroundTheWallUpTheRampAndArrives) {
    build(false);
    NavMeshAgent* agent = spawn(NavBuilding::kDoor);
    agent->baseOffset = 0.4f;
    // The agent was placed when it was added, before baseOffset changed. Warping it to the same
    // spot places it again, now with its origin 0.4 above the floor.
    agent->Warp(NavBuilding::kDoor);
    ASSERT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(agent->transform().position().y, 0.4f, 0.05f);

    ASSERT_TRUE(agent->SetDestination(NavBuilding::kUpperTarget));
    // The path is not worked out within the call: until a later frame delivers it, the request is
    // pending and the remaining distance is infinite.
    EXPECT_TRUE(agent->pathPending());
    EXPECT_TRUE(std::isinf(agent->remainingDistance()));
    ASSERT_TRUE(runUntil([&] { return !agent->pathPending(); }, 1.0f));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    // Round the wall's end and up the ramp: far longer than the straight line.
    const float straight = glm::length(NavBuilding::kUpperTarget - NavBuilding::kDoor);
    // Door and target are sqrt(144 + 9), about 12.4, apart, so the path must be longer than about
    // 22.
    EXPECT_GT(agent->remainingDistance(), straight * 1.8f);

    float eastmost = -INFINITY;
    // Half the radius is looser than the full radius an agent's centre should keep from a wall,
    // which leaves room for cut corners but not for walking through.
    const float margin = agent->radius * 0.5f;
    bool arrived = runUntil(
        [&] {
            const glm::vec3 p = foot(agent);
            EXPECT_FALSE(NavBuilding::kWall.contains(p, margin)) << p.x << " " << p.y << " " << p.z;
            eastmost = std::max(eastmost, p.x);
            return flatDistance(p, NavBuilding::kUpperTarget) < kArrive;
        },
        40.0f);
    ASSERT_TRUE(arrived);
    EXPECT_GT(eastmost, NavBuilding::kWall.maxX);  // it went through the gap
    // Arrival is counted from 1.1 away, so the agent is still moving there. It is followed until
    // its velocity is exactly zero before the final place is measured.
    ASSERT_TRUE(runUntil([&] { return glm::length(agent->velocity()) == 0.0f; }, 5.0f));
    EXPECT_NEAR(agent->transform().position().y, NavBuilding::kUpperY + 0.4f, 0.1f);
    EXPECT_LT(flatDistance(foot(agent), NavBuilding::kUpperTarget), 0.1f);
    EXPECT_LT(agent->remainingDistance(), 0.1f);
}

TEST_F(NavMeshAgentTest, TheStopperClosesTheUpperFloorUntilItIsHiddenAndRebaked) {
    build(true);
    NavMeshAgent* agent = spawn(NavBuilding::kDoor);
    ASSERT_TRUE(agent->SetDestination(NavBuilding::kUpperTarget));
    const float margin = agent->radius * 0.5f;
    // This is expected to use up its 30 s: true would mean that the agent stood upstairs on the
    // far side of the stopper.
    bool beyond = runUntil(
        [&] {
            const glm::vec3 p = foot(agent);
            EXPECT_FALSE(NavBuilding::kStopper.contains(p, margin));
            return p.y > NavBuilding::kUpperY - 0.5f && p.x < NavBuilding::kStopper.minX;
        },
        30.0f);
    EXPECT_FALSE(beyond);
    // The path ends at the nearest reachable point, on the ground floor.
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    EXPECT_LT(foot(agent).y, 0.5f);

    building->stopper->SetActive(false);
    // Hiding the box does not alter the mesh until this bake. No new SetDestination follows, so
    // the agent has to keep its target and find the opened way by itself.
    ASSERT_TRUE(building->surface->BuildNavMesh());
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_EQ(agent->destination(), NavBuilding::kUpperTarget);
    ASSERT_TRUE(runUntil(
        [&] {
            return flatDistance(foot(agent), NavBuilding::kUpperTarget) < kArrive &&
                   foot(agent).y > NavBuilding::kUpperY - 0.1f;
        },
        30.0f));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
}

TEST_F(NavMeshAgentTest, AgentsWalkOnFromWhereTheyAreAcrossAReBake) {
    build(false);
    NavMeshAgent* agent = spawn(NavBuilding::kDoor, 2.0f);
    ASSERT_TRUE(agent->SetDestination(NavBuilding::kUpperTarget));
    // Three seconds of walking bring the agent to full pace, so a stop caused by the bake would
    // show.
    ASSERT_FALSE(runUntil([] { return false; }, 3.0f));
    const glm::vec3 before = agent->transform().position();
    const float speed = glm::length(agent->velocity());
    ASSERT_GT(speed, 1.5f);

    // The shift changes the upper floor while the agent is still on its way there, so its route
    // must survive a change ahead of it.
    building->upperFloor->transform().localPosition.z += 0.3f;  // the geometry changed a little
    ASSERT_TRUE(building->surface->BuildNavMesh());
    EXPECT_TRUE(agent->isOnNavMesh());
    // No frame has run since before was taken, so a difference here could come only from the bake
    // moving the agent.
    EXPECT_LT(glm::length(agent->transform().position() - before), 0.01f);
    world.step(kFrame);
    // At speed 2 one frame covers about 0.033; twice that is allowed, which still rules out a
    // jump.
    EXPECT_LT(glm::length(agent->transform().position() - before), 2.0f * 2.0f * kFrame);
    EXPECT_GT(glm::length(agent->velocity()), speed * 0.5f);  // it kept its pace
    ASSERT_TRUE(runUntil(
        [&] {
            return flatDistance(foot(agent), NavBuilding::kUpperTarget) < kArrive &&
                   foot(agent).y > NavBuilding::kUpperY - 0.1f;
        },
        30.0f));
}

TEST_F(NavMeshAgentTest, AReBakeRebuildsOnlyTheTilesThatChanged) {
    build(true);
    auto* nav = NavMeshWorld::existing();
    ASSERT_NE(nav, nullptr);
    const int first = nav->tilesBuilt();
    EXPECT_GT(first, 1);
    EXPECT_EQ(nav->tilesReused(), 0);
    building->stopper->SetActive(false);
    // The counts describe the latest bake, not a running total, or tilesBuilt() could not fall
    // below first. Hiding the thin stopper must redo some tiles and keep others.
    ASSERT_TRUE(building->surface->BuildNavMesh());
    EXPECT_GT(nav->tilesReused(), 0);
    EXPECT_GT(nav->tilesBuilt(), 0);
    EXPECT_LT(nav->tilesBuilt(), first);
}

TEST_F(NavMeshAgentTest, HiddenFloorsAreNotBaked) {
    building = std::make_unique<NavBuilding>(false);
    building->upperFloor->SetActive(false);
    ASSERT_TRUE(building->surface->BuildNavMesh());
    NavMeshAgent* agent = spawn(NavBuilding::kDoor);
    ASSERT_TRUE(agent->isOnNavMesh());
    // With no floor baked near the target the request itself is refused. This differs from a
    // target on a cut-off floor, which is accepted and gives a partial path.
    EXPECT_FALSE(agent->SetDestination(NavBuilding::kUpperTarget));
    EXPECT_FALSE(agent->hasPath());

    building->upperFloor->SetActive(true);
    ASSERT_TRUE(building->surface->BuildNavMesh());
    EXPECT_TRUE(agent->SetDestination(NavBuilding::kUpperTarget));
}

TEST_F(NavMeshAgentTest, SixtyFourAgentsAllReachTheirTargets) {
    build(false);
    // Spots as beds are laid out, off the ways through: 22 upstairs (the ramp's
    // exit kept clear), 14 on the ground beyond the wall, 28 along the door side.
    std::vector<glm::vec3> targets;
    // Four by four spots here and three by two in the next loops make the 22 upstairs; the ground
    // has 12 and 2 beyond the wall, then 6, 4 and 18 on the door side.
    for (float x : {-9.0f, -7.5f, -6.0f, -4.5f})
        for (float z : {-5.0f, -3.0f, -1.0f, 1.0f}) targets.push_back({x, NavBuilding::kUpperY, z});
    for (float x : {-9.0f, -7.5f, -6.0f})
        for (float z : {3.0f, 5.0f}) targets.push_back({x, NavBuilding::kUpperY, z});
    for (float x : {-9.0f, -7.0f, -5.0f, -3.0f})
        for (float z : {1.0f, 3.0f, 5.0f}) targets.push_back({x, 0.0f, z});
    targets.push_back({9.3f, 0.0f, 3.8f});
    targets.push_back({9.3f, 0.0f, 5.3f});
    for (int k = 0; k < 6; ++k) targets.push_back({-9.0f + static_cast<float>(k), 0.0f, -1.0f});
    for (glm::vec3 spot : {glm::vec3(9.6f, 0.0f, -4.8f), glm::vec3(9.6f, 0.0f, -3.2f),
                           glm::vec3(9.6f, 0.0f, -1.6f), glm::vec3(-9.0f, 0.0f, -3.0f)})
        targets.push_back(spot);
    for (int k = 0; k < 18; ++k) targets.push_back({-9.0f + static_cast<float>(k), 0.0f, -5.6f});
    ASSERT_EQ(targets.size(), 64u);

    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 64; ++i) {
        // Four rows of sixteen, one unit apart: x runs from -7.5 to 7.5 and z from -5.25 to -2.25,
        // all on the door side.
        const glm::vec3 at{-7.5f + static_cast<float>(i % 16), 0.0f,
                           -5.25f + static_cast<float>(i / 16)};
        agents.push_back(spawn(at, 2.5f));
        ASSERT_TRUE(agents.back()->isOnNavMesh()) << i;
        ASSERT_TRUE(agents.back()->SetDestination(targets[static_cast<std::size_t>(i)])) << i;
    }
    std::vector<bool> reached(64, false);
    const bool all = runUntil(
        [&] {
            bool every = true;
            for (std::size_t i = 0; i < 64; ++i) {
                const glm::vec3 p = foot(agents[i]);
                EXPECT_FALSE(NavBuilding::kWall.contains(p, agents[i]->radius * 0.5f)) << i;
                // A spot once reached stays counted, even if others later push the agent away. The
                // height check is needed because some spots lie above one another, such as (-9, 3,
                // 1) and (-9, 0, 1).
                if (flatDistance(p, targets[i]) < kArrive && std::abs(p.y - targets[i].y) < 0.5f)
                    reached[i] = true;
                every = every && reached[i];
            }
            return every;
        },
        120.0f);
    // Reported one by one before the summary, so a failure names the agents that were late and
    // where they stood.
    for (std::size_t i = 0; i < 64; ++i)
        EXPECT_TRUE(reached[i]) << "agent " << i << " at " << foot(agents[i]).x << " "
                                << foot(agents[i]).y << " " << foot(agents[i]).z << " for "
                                << targets[i].x << " " << targets[i].y << " " << targets[i].z;
    EXPECT_TRUE(all);
}

TEST_F(NavMeshAgentTest, StoppingDistanceAccelerationAndASpeedChangeOnTheWay) {
    build(false);
    NavMeshAgent* agent = spawn(NavBuilding::kDoor, 1.0f);
    agent->acceleration = 4.0f;
    agent->stoppingDistance = 1.0f;
    const glm::vec3 goal{-5.0f, 0.0f, -4.0f};  // straight along the door side
    ASSERT_TRUE(agent->SetDestination(goal));
    ASSERT_TRUE(runUntil([&] { return !agent->pathPending(); }, 1.0f));
    EXPECT_NEAR(agent->remainingDistance(), 10.0f, 0.3f);
    // From rest to speed 1 at acceleration 4 takes 0.25 s, or 15 frames, so the first six must
    // still be gaining, by at most 4/60, about 0.067, a frame.
    for (int i = 0; i < 6; ++i) {
        const float before = glm::length(agent->velocity());
        world.step(kFrame);
        const float now = glm::length(agent->velocity());
        EXPECT_GT(now, before);
        EXPECT_LE(now - before, 4.0f * kFrame + 1e-4f);
    }
    ASSERT_FALSE(runUntil([] { return false; }, 1.5f));
    EXPECT_NEAR(glm::length(agent->velocity()), 1.0f, 0.05f);

    agent->speed = 3.0f;  // the speed upgrade, on the way
    // Going from 1 to 3 at acceleration 4 takes 0.5 s, so 0.75 s is enough to settle at the new
    // speed.
    ASSERT_FALSE(runUntil([] { return false; }, 0.75f));
    EXPECT_NEAR(glm::length(agent->velocity()), 3.0f, 0.1f);

    ASSERT_TRUE(runUntil([&] { return glm::length(agent->velocity()) == 0.0f; }, 10.0f));
    const float left = flatDistance(foot(agent), goal);
    // The agent halts about one stoppingDistance short of the goal; the range leaves room for
    // braking and for steps of whole frames. The path is kept although the agent stands.
    EXPECT_GT(left, 0.6f);
    EXPECT_LT(left, 1.1f);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_LE(agent->remainingDistance(), 1.1f);

    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    // Without a path the remaining distance is 0, unlike the infinity reported while a path is
    // pending.
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
}

TEST_F(NavMeshAgentTest, IsStoppedHoldsTheAgentAndKeepsItsPath) {
    build(false);
    NavMeshAgent* agent = spawn(NavBuilding::kDoor, 2.0f);
    ASSERT_TRUE(agent->SetDestination({-5.0f, 0.0f, -4.0f}));
    ASSERT_FALSE(runUntil([] { return false; }, 1.0f));
    agent->isStopped = true;
    // The agent may brake over several frames, so the place to hold is noted only after it has
    // come to rest.
    ASSERT_TRUE(runUntil([&] { return glm::length(agent->velocity()) < 1e-3f; }, 2.0f));
    const glm::vec3 held = agent->transform().position();
    ASSERT_FALSE(runUntil([] { return false; }, 1.0f));
    EXPECT_LT(glm::length(agent->transform().position() - held), 0.01f);
    EXPECT_TRUE(agent->hasPath());
    // Lowering the flag is enough to go on, with no second SetDestination.
    agent->isStopped = false;
    ASSERT_TRUE(runUntil(
        [&] {
            return flatDistance(foot(agent), {-5.0f, 0.0f, -4.0f}) < 0.1f;
        },
        10.0f));
}

// Where an agent is created decides whether it is on the mesh.
TEST_F(NavMeshAgentTest, PlacementSnapsNearTheMeshAndLeavesOthersOff) {
    struct Case {
        const char* what;
        glm::vec3 at;
        bool onMesh;
    };
    build(false);
    const Case cases[] = {
        {"on the floor", {5.0f, 0.0f, -4.0f}, true},
        {"half a metre above it", {5.0f, 0.5f, -4.0f}, true},
        {"a little beside the floor's edge", {10.4f, 0.0f, -4.0f}, true},
        {"five metres above it", {5.0f, 5.0f, -4.0f}, false},
        {"far outside the building", {30.0f, 0.0f, 30.0f}, false},
    };
    for (const Case& c : cases) {
        NavMeshAgent* agent = spawn(c.at);
        EXPECT_EQ(agent->isOnNavMesh(), c.onMesh) << c.what;
        if (c.onMesh) {
            // Even the agent created half a metre up must end on the floor, so being on the mesh
            // includes being moved onto it.
            EXPECT_NEAR(agent->transform().position().y, 0.0f, 0.05f) << c.what;
            continue;
        }
        EXPECT_FALSE(agent->SetDestination(NavBuilding::kDoor)) << c.what;
        ASSERT_FALSE(runUntil([] { return false; }, 0.5f));
        // Compared exactly: an agent off the mesh must not be moved at all, not even by rounding.
        EXPECT_EQ(agent->transform().position(), c.at) << c.what;
        EXPECT_EQ(agent->velocity(), glm::vec3(0.0f)) << c.what;
    }
}

// Uses no fixture because no building may exist. Requests must fail quietly and leave neither a
// pending path nor an infinite distance behind.
TEST(NavMeshAgentWithoutSurfaceTest, IsOffTheMeshAndStandsStill) {
    World world;
    GameObject* go = GameObject::Create("Woman");
    go->transform().localPosition = {1.0f, 0.0f, 2.0f};
    auto* agent = go->AddComponent<NavMeshAgent>();
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({5.0f, 0.0f, 5.0f}));
    EXPECT_FALSE(agent->Warp({3.0f, 0.0f, 3.0f}));
    for (int i = 0; i < 30; ++i) world.step(kFrame);
    EXPECT_EQ(go->transform().position(), glm::vec3(1.0f, 0.0f, 2.0f));
    EXPECT_FALSE(agent->pathPending());
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
}

TEST_F(NavMeshAgentTest, AnAgentCreatedBeforeTheBakeIsPlacedByIt) {
    NavMeshAgent* agent = spawn({5.0f, 0.3f, -4.0f});
    EXPECT_FALSE(agent->isOnNavMesh());
    build(false);
    // No frame runs between the bake and this check, so the bake itself must pick up agents that
    // were waiting and drop this one from 0.3 to the floor.
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(agent->transform().position().y, 0.0f, 0.05f);
}

TEST_F(NavMeshAgentTest, HiddenAgentsLeaveTheCrowdAndComeBack) {
    build(false);
    NavMeshAgent* walker = spawn({5.0f, 0.0f, -4.0f});
    NavMeshAgent* hidden = spawn({3.0f, 0.0f, -4.0f});
    // Hidden at x 3, midway on the walker's straight line from x 5 to x 1. A detour would show in
    // the sideways check, which allows 0.05.
    hidden->gameObject().SetActive(false);
    ASSERT_TRUE(walker->SetDestination({1.0f, 0.0f, -4.0f}));
    // The hidden one stands in the way but is no obstacle.
    ASSERT_TRUE(runUntil(
        [&] {
            return flatDistance(foot(walker), {1.0f, 0.0f, -4.0f}) < 0.1f;
        },
        5.0f));
    EXPECT_FALSE(hidden->isOnNavMesh());
    EXPECT_LT(std::abs(foot(walker).z + 4.0f), 0.05f);
    hidden->gameObject().SetActive(true);
    // The return is checked after one frame, not straight after SetActive.
    world.step(kFrame);
    EXPECT_TRUE(hidden->isOnNavMesh());
}

// People standing with nowhere to go keep their place while others pass by,
// and those walking go round them, however close the way runs.
TEST_F(NavMeshAgentTest, StandersHoldTheirPlaceAndWalkersGoRoundThem) {
    struct Case {
        const char* name;
        float offset;    // of the walker's way from the standers' line
        float mayShove;  // how far a stander may be pushed aside
    };
    const Case cases[] = {{"passing by", 0.9f, 1e-4f}, {"right through", 0.0f, 0.05f}};
    build(false);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<NavMeshAgent*> standers;
        for (float x : {-2.0f, 0.0f, 2.0f}) standers.push_back(spawn({x, 0.0f, -3.0f}));
        // Newly placed agents get half a second to come to rest, so that their own settling is not
        // taken for a push by the walker.
        for (int i = 0; i < 30; ++i) world.step(kFrame);  // settled where they stand
        std::vector<glm::vec3> stood;
        for (NavMeshAgent* s : standers) stood.push_back(foot(s));
        const glm::vec3 to{5.0f, 0.0f, -3.0f - k.offset};
        NavMeshAgent* walker = spawn({-5.0f, 0.0f, -3.0f - k.offset}, 2.0f);
        ASSERT_TRUE(walker->SetDestination(to));
        float nearest = INFINITY;
        const bool arrived = runUntil(
            [&] {
                for (NavMeshAgent* s : standers)
                    nearest = std::min(nearest, flatDistance(foot(s), foot(walker)));
                return flatDistance(foot(walker), to) < 0.1f;
            },
            15.0f);
        EXPECT_TRUE(arrived);
        // Both agents keep the default radius, so their circles touch at 2 radii; 1.8 allows a
        // slight overlap. The value is the smallest over the whole walk and all three standers.
        EXPECT_GT(nearest, 1.8f * walker->radius);  // round them, not through them
        for (std::size_t i = 0; i < standers.size(); ++i)
            EXPECT_LT(flatDistance(foot(standers[i]), stood[i]), k.mayShove) << i;
        // The cases share one world, so without this the second would put its standers on top of
        // the first ones.
        for (NavMeshAgent* a : standers) world.destroyImmediate(&a->gameObject());
        world.destroyImmediate(&walker->gameObject());
    }
}

TEST_F(NavMeshAgentTest, DestroyingTheSurfaceTakesTheMeshAway) {
    build(false);
    NavMeshAgent* agent = spawn(NavBuilding::kDoor);
    ASSERT_TRUE(agent->isOnNavMesh());
    // The surface sits on the root, so it goes with it, and the agent must report the loss without
    // a frame in between.
    world.destroyImmediate(building->root);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0.0f, 0.0f, -4.0f}));
}

}  // namespace
