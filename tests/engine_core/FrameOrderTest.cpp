/*
 * Steps a world by hand and compares the order in which component hooks, scene loads and sequences
 * act. Recorder components append tagged names to one shared list, so an expected vector spells
 * out whole frames. Two scenes are registered anew for each test; LoadScene only asks for a scene
 * and the next world.step() builds it, which is why tests step once before they look up its
 * objects. Clearing the list between steps limits a comparison to what follows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Shared by every Recorder, so calls of different components keep their true order. SetUp empties
// it because it outlives a test.
std::vector<std::string> g_calls;

class Recorder : public Component {
  public:
    std::string tag;
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override {
        g_calls.push_back(tag + ".Update");
        // The flag is lowered before the start, so one request gives one sequence, and the start
        // happens inside Update, which puts seq.begin right after the Update entry.
        if (startSequence) {
            startSequence = false;
            StartCoroutine("seq", sequence());
        }
    }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
    bool startSequence = false;
    Coroutine sequence() {
        g_calls.push_back(tag + ".seq.begin");
        co_await WaitForSeconds(0.05f);
        g_calls.push_back(tag + ".seq.after-wait");
        co_await NextFrame{};
        g_calls.push_back(tag + ".seq.end");
    }
};

class FrameOrderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_calls.clear();
        SceneManager::clearRegistry();
        // The tag is assigned after AddComponent returns. Were Awake run inside AddComponent, the
        // list would show ".Awake" with an empty tag, so the expected "a1.Awake" also proves that
        // hooks wait for the builder.
        SceneManager::registerScene("a", [] {
            auto* o = GameObject::Create("A");
            o->AddComponent<Recorder>()->tag = "a1";
            o->AddComponent<Recorder>()->tag = "a2";
        });
        SceneManager::registerScene(
            "b", [] { GameObject::Create("B")->AddComponent<Recorder>()->tag = "b"; });
    }
    // The registry is static and outlives the world, so the scenes are taken out again for the
    // tests that follow.
    void TearDown() override { SceneManager::clearRegistry(); }
    World world;
};

TEST_F(FrameOrderTest, HooksRunInCreationOrderAfterTheBuilderHasSetFields) {
    SceneManager::LoadScene("a");
    EXPECT_TRUE(g_calls.empty()) << "a load takes effect only at the next frame";
    world.step(1.0f / 60);
    std::vector<std::string> expected{"a1.Awake",  "a2.Awake",  "a1.Start",      "a2.Start",
                                      "a1.Update", "a2.Update", "a1.LateUpdate", "a2.LateUpdate"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(FrameOrderTest, SceneLoadDestroysAllButSurvivors) {
    SceneManager::LoadScene("a");
    world.step(1.0f / 60);
    auto* keep = GameObject::Create("Keep");
    keep->AddComponent<Recorder>()->tag = "k";
    Object::DontDestroyOnLoad(keep);
    SceneManager::LoadScene("b");
    // Cleared after the request and before the step, so the first entry belongs to the load
    // itself: the old scene goes before the kept object's first Awake or anything of scene b.
    g_calls.clear();
    world.step(1.0f / 60);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    EXPECT_NE(GameObject::Find("Keep"), nullptr);
    EXPECT_NE(GameObject::Find("B"), nullptr);
    EXPECT_EQ(g_calls.front(), "a1.OnDestroy");
    EXPECT_EQ(SceneManager::loadedSceneNames(), std::vector<std::string>{"b"});
}

TEST_F(FrameOrderTest, UnknownSceneLogsOneErrorAndKeepsTheCurrentOne) {
    SceneManager::LoadScene("a");
    world.step(1.0f / 60);
    // Capture begins after scene a is up, so the count of one covers just the failed load.
    Debug::setCapture(true);
    Debug::clearCaptured();
    SceneManager::LoadScene("nowhere");
    world.step(1.0f / 60);
    EXPECT_EQ(Debug::captured().size(), 1u);
    EXPECT_TRUE(Debug::capturedContains("nowhere"));
    EXPECT_TRUE(SceneManager::isLoaded("a"));
    Debug::setCapture(false);
}

TEST_F(FrameOrderTest, DelayedSequenceResumesAfterUpdateAndBeforeLateUpdate) {
    SceneManager::LoadScene("b");
    world.step(1.0f / 60);
    auto* rec = GameObject::Find("B")->GetComponent<Recorder>();
    rec->startSequence = true;
    g_calls.clear();
    world.step(1.0f / 60);  // t = 0.033: starts, runs to the wait at once
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b.Update", "b.seq.begin", "b.LateUpdate"}));
    g_calls.clear();
    world.step(1.0f / 60);  // t = 0.05: not yet (began at 0.033)
    world.step(1.0f / 60);  // t = 0.067
    world.step(1.0f / 60);  // t = 0.083: 0.05 s after the start
    // The last frame lists b.Update, the sequence's entry and b.LateUpdate, so the second from the
    // end is the sequence. Had it resumed a frame earlier, b.seq.end would stand there instead.
    EXPECT_EQ(g_calls[g_calls.size() - 2], "b.seq.after-wait");
    g_calls.clear();
    world.step(1.0f / 60);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b.Update", "b.seq.end", "b.LateUpdate"}));
}

TEST_F(FrameOrderTest, SequenceEndsWithItsObject) {
    SceneManager::LoadScene("b");
    world.step(1.0f / 60);
    auto* b = GameObject::Find("B");
    b->GetComponent<Recorder>()->startSequence = true;
    world.step(1.0f / 60);
    // One step is far less than the 0.05 s wait, so the sequence is still pending when its object
    // is destroyed.
    EXPECT_EQ(world.coroutines().count(), 1u);
    Object::Destroy(b);
    world.step(1.0f / 60);
    EXPECT_EQ(world.coroutines().count(), 0u);
}

TEST_F(FrameOrderTest, FindByPathIncludesInactiveChildrenOnlyThroughTheParent) {
    SceneManager::LoadScene("b");
    world.step(1.0f / 60);
    auto* window = GameObject::Create("Window", GameObject::Find("B"));
    auto* text = GameObject::Create("Text", window);
    window->SetActive(false);
    // The search from a known parent looks at hidden children, while the global path lookup skips
    // them until the window is active again.
    EXPECT_EQ(GameObject::Find("B")->FindChild("Window/Text"), text);
    EXPECT_EQ(GameObject::Find("B/Window/Text"), nullptr);
    window->SetActive(true);
    EXPECT_EQ(GameObject::Find("B/Window/Text"), text);
}

}  // namespace
