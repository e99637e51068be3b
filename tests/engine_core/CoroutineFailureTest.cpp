// A sequence that throws must reach its owner's failure path, never leave the
// owner waiting on a sequence that is gone.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Debug.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Keeps what its sequences report, so a test can tell a failure that reached the owner from one
// that was lost. The two flags show how far a sequence got before it ended.
class Loader : public Component {
  public:
    std::vector<std::string> failures;
    bool afterChild = false;
    bool finished = false;

    void OnCoroutineFailed(std::string_view name, std::string_view what) override {
        failures.push_back(std::string(name) + ": " + std::string(what));
    }
    Coroutine throwsAfterAWait() {
        co_await NextFrame{};
        throw std::runtime_error("bad body");
    }
    // Nothing here catches, so the child's exception comes out of the co_await, skips the
    // assignment and ends this sequence too.
    Coroutine awaitsAThrowingChild() {
        co_await throwsAfterAWait();
        afterChild = true;
    }
    Coroutine finishes() {
        co_await NextFrame{};
        finished = true;
    }
};

class CoroutineFailureTest : public ::testing::Test {
  protected:
    // Captured text is static state: it is emptied here so that a message from an earlier test
    // cannot satisfy capturedContains().
    void SetUp() override {
        Debug::setCapture(true);
        Debug::clearCaptured();
        loader = GameObject::Create("Loader")->AddComponent<Loader>();
    }
    void TearDown() override { Debug::setCapture(false); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(1.0f / 60);
    }
    World world;
    Loader* loader = nullptr;
};

TEST_F(CoroutineFailureTest, AnExceptionReachesTheOwnerWithTheSequenceName) {
    loader->StartCoroutine("HttpAccess", loader->throwsAfterAWait());
    // One frame resumes the sequence into its throw; the spare frames would bring out a second
    // report, which the comparison with a one-element vector would catch.
    frames(3);
    ASSERT_EQ(loader->failures, std::vector<std::string>{"HttpAccess: bad body"});
    EXPECT_FALSE(loader->isCoroutineRunning("HttpAccess"));
    EXPECT_TRUE(Debug::capturedContains("coroutine ended by an exception: bad body"));
}

TEST_F(CoroutineFailureTest, AnAwaitedSequenceHandsItsExceptionToTheOneAwaitingIt) {
    loader->StartCoroutine("outer", loader->awaitsAThrowingChild());
    // The sequence was started as "outer" and the child has no name of its own, so the expected
    // text carries that name with the child's message.
    frames(4);
    EXPECT_FALSE(loader->afterChild) << "the awaiting sequence must not go on as if all went well";
    EXPECT_EQ(loader->failures, std::vector<std::string>{"outer: bad body"})
        << "reported once, under the outermost sequence";
}

TEST_F(CoroutineFailureTest, ASequenceThatEndsWellReportsNothing) {
    loader->StartCoroutine("fine", loader->finishes());
    frames(3);
    EXPECT_TRUE(loader->finished);
    EXPECT_TRUE(loader->failures.empty());
}

}  // namespace
