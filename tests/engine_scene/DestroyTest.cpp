/*
 * Checks when objects end, in what order, and that each ends once, whether destroyed after a
 * delay, at once, by a scene change or from another object's hook. Components write their object's
 * name into global lists as their hooks run, and the tests compare those lists with the expected
 * order. Scenes are registered as functions that build objects. After each LoadScene a frame is
 * stepped before the result is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Kept outside the components because they are gone by the time the list is read.
std::vector<std::string> g_destroyed;

class Noted : public Component {
  public:
    void OnDestroy() override { g_destroyed.push_back(gameObject().name); }
};

// Makes an object whose end is recorded. Without a parent it is a root.
GameObject* noted(std::string name, GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(std::move(name), parent);
    o->AddComponent<Noted>();
    return o;
}

class DestroyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The list is global, so names left by an earlier test would otherwise count in this one.
        g_destroyed.clear();
        SceneManager::clearRegistry();
    }
    // A registered builder may hold references to a test's locals, as the "big" scene does with
    // its list of handles, so none may stay registered after the test.
    void TearDown() override { SceneManager::clearRegistry(); }
    void frame() { world.step(1.0f / 60); }
    World world;
};

TEST_F(DestroyTest, ADelayedDestroyWaitsForItsTimeThenEndsTheObjectAtTheFrameEnd) {
    ObjectHandle later = noted("Later");
    Object::Destroy(later.get(), 0.5f);
    const double due = Time::timeAsDouble + 0.5;
    // Steps only while the next frame would still end before the due time. From a start at 0 that
    // is 29 frames, and the 30th, at 0.5 s, must end the object. The 1e-6 absorbs rounding in the
    // summed frame times.
    while (Time::timeAsDouble + 1.0 / 60 < due - 1e-6) {
        frame();
        ASSERT_TRUE(later.isAlive()) << "at " << Time::timeAsDouble;
    }
    frame();
    EXPECT_FALSE(later.isAlive());
    EXPECT_EQ(g_destroyed, std::vector<std::string>{"Later"});
}

TEST_F(DestroyTest, ADelayedDestroyOfAnObjectThatEndedMeanwhileDoesNothing) {
    GameObject* o = noted("Gone");
    Object::Destroy(o, 0.2f);
    Object::DestroyImmediate(o);
    GameObject* fresh = noted("Fresh");  // may take the freed memory
    // Thirty frames are 0.5 s, well past the 0.2 s delay, so a pending destroy that went by
    // address alone would have hit the new object by now.
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_TRUE(ObjectHandle(fresh).isAlive());
    EXPECT_EQ(g_destroyed, std::vector<std::string>{"Gone"});
}

TEST_F(DestroyTest, UnloadingAManyObjectSceneEndsEachOnceChildrenFirst) {
    constexpr int kRoots = 300, kChildren = 5;
    std::vector<ObjectHandle> built;
    SceneManager::registerScene("big", [&built] {
        for (int r = 0; r < kRoots; ++r) {
            GameObject* root = noted("r" + std::to_string(r));
            built.emplace_back(root);
            // Handles are kept for roots and children alike, 1800 in all, so each object can be
            // asked afterwards whether it is alive.
            for (int c = 0; c < kChildren; ++c) built.emplace_back(noted("c", root));
        }
    });
    SceneManager::registerScene("empty", [] {});
    SceneManager::LoadScene("big");
    frame();
    SceneManager::LoadScene("empty");
    frame();
    ASSERT_EQ(g_destroyed.size(), static_cast<std::size_t>(kRoots * (kChildren + 1)));
    for (int r = 0; r < kRoots; ++r) {
        // Each root takes six entries, its five children and then itself: for r = 2 the children
        // are at 12 to 16 and the root at 17. Roots go in the order they were made.
        const auto at = static_cast<std::size_t>(r * (kChildren + 1));
        for (int c = 0; c < kChildren; ++c) EXPECT_EQ(g_destroyed[at + c], "c");
        EXPECT_EQ(g_destroyed[at + kChildren], "r" + std::to_string(r));
    }
    for (const ObjectHandle& h : built) EXPECT_FALSE(h.isAlive());
    EXPECT_TRUE(world.objects().empty());
}

std::vector<std::string> g_updated;

class Ticks : public Component {
  public:
    void Update() override { g_updated.push_back(gameObject().name); }
};

// The hook lists shrink back after a scene of many hooked components goes;
// what survives it and what the next scene builds still run in creation order.
TEST_F(DestroyTest, AfterABigSceneGoesTheHooksLeftRunInCreationOrder) {
    SceneManager::registerScene("big", [] {
        // Two thousand hooks come before the one that survives, so its place in the list has to
        // move when they go.
        for (int i = 0; i < 2000; ++i) GameObject::Create("b")->AddComponent<Ticks>();
        GameObject* kept = GameObject::Create("kept");
        kept->AddComponent<Ticks>();
        Object::DontDestroyOnLoad(kept);
    });
    SceneManager::registerScene("small", [] {
        for (const char* name : {"s1", "s2"}) GameObject::Create(name)->AddComponent<Ticks>();
    });
    SceneManager::LoadScene("big");
    frame();
    SceneManager::LoadScene("small");
    // Drops the names the big scene wrote in its frame, so the list holds only the two frames
    // below.
    g_updated.clear();
    frame();
    frame();
    EXPECT_EQ(g_updated, (std::vector<std::string>{"kept", "s1", "s2", "kept", "s1", "s2"}));
}

// A hook that destroys another object while the scene goes must not end anything twice.
class TakesAnother : public Component {
  public:
    // A handle, since the other object may already have ended when this hook runs.
    ObjectHandle other;
    void OnDestroy() override {
        // Written before the other object is destroyed, so "First" stands ahead of the name that
        // object's own hook adds.
        g_destroyed.push_back(gameObject().name);
        Object::DestroyImmediate(other);
    }
};

TEST_F(DestroyTest, ADestroyInsideAnOnDestroyEndsItsTargetOnce) {
    SceneManager::registerScene("a", [] {
        auto* first = GameObject::Create("First")->AddComponent<TakesAnother>();
        first->other = noted("Second");
    });
    SceneManager::registerScene("b", [] {});
    SceneManager::LoadScene("a");
    frame();
    // Unloading ends First, whose hook ends Second at once. The unload still had Second to deal
    // with and must pass over it, or its name would appear twice.
    SceneManager::LoadScene("b");
    frame();
    EXPECT_EQ(g_destroyed, (std::vector<std::string>{"First", "Second"}));
}

}  // namespace
