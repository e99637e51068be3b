/*
 * Drives coroutine tasks through a World stepped at 60 frames a second and checks when they
 * resume, how results and failures reach the awaiter, and what becomes of them when the World
 * ends. Small helper coroutines wait for a time and then return, throw or write to a log. A task
 * runs up to its first wait when called, and after that moves on only while the World is stepped,
 * so the expectations depend on the number of steps taken. The last two tests manage without the
 * fixture because they need no World, or one that ends midway.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Debug.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

using engine::Task;
using engine::TaskError;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

Task<int> valueAfter(float seconds, int value) {
    co_await engine::WaitForSeconds(seconds);
    co_return value;
}

// The message is taken by value, so the coroutine's frame owns it across the wait.
Task<int> failAfter(float seconds, std::string message) {
    co_await engine::WaitForSeconds(seconds);
    throw TaskError(message);
}

// The log is held by reference and must outlive the task, while the tag is copied into the frame.
Task<void> record(std::vector<std::string>& log, std::string tag, float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    log.push_back(tag);
}

class TaskTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Debug::setCapture(true);
        engine::Debug::clearCaptured();
    }
    void TearDown() override { engine::Debug::setCapture(false); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.step(kFrame);
    }
    engine::World world;
};

TEST_F(TaskTest, AwaitedInSequenceEachResumingBetweenFrames) {
    std::vector<int> got;
    std::vector<int> frames;
    // A lambda's captures live in the lambda object, not in the coroutine's frame. It therefore
    // needs a name that outlives the task; calling a temporary one would leave the captures
    // dangling after the first wait.
    auto sequence = [&]() -> Task<int> {
        got.push_back(co_await valueAfter(0.1f, 1));
        frames.push_back(engine::Time::frameCount);
        got.push_back(co_await valueAfter(0.1f, 2));
        frames.push_back(engine::Time::frameCount);
        co_return got[0] + got[1];
    };
    Task<int> task = sequence();
    EXPECT_FALSE(task.isDone()) << "a task runs only up to its first wait at once";
    steps(30);
    ASSERT_TRUE(task.isCompletedSuccessfully());
    EXPECT_EQ(task.result(), 3);
    EXPECT_EQ(got, (std::vector<int>{1, 2}));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], 6);  // 0.1 s at 1/60 s
    // The second wait starts at frame 6, when the first ends, and takes another 6 frames.
    EXPECT_EQ(frames[1], 12);
}

TEST_F(TaskTest, FailureIsRethrownInTheAwaiterAndSkipsTheRest) {
    bool afterAwait = false;
    std::string caught;
    auto outer = [&]() -> Task<void> {
        try {
            co_await failAfter(0.05f, "tracking answer unreadable");
            afterAwait = true;
        } catch (const TaskError& e) {
            caught = e.what();
        }
    };
    // The exception is caught inside outer, so the task itself counts as completed, not faulted.
    Task<void> task = outer();
    steps(10);
    EXPECT_TRUE(task.isCompletedSuccessfully());
    EXPECT_FALSE(afterAwait);
    EXPECT_EQ(caught, "tracking answer unreadable");
}

// Neither lambda catches anything, so the message thrown at the bottom must arrive unchanged
// through two awaiting tasks.
TEST_F(TaskTest, UncaughtFailureTravelsUpTheChain) {
    auto middle = []() -> Task<int> { co_return co_await failAfter(0.02f, "deep"); };
    auto top = [&]() -> Task<int> { co_return 1 + co_await middle(); };
    Task<int> task = top();
    steps(5);
    ASSERT_TRUE(task.isFaulted());
    EXPECT_EQ(task.errorMessage(), "deep");
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskBeforeReportingTheFirstFailure) {
    std::vector<std::string> log;
    std::vector<Task<void>> tasks;
    tasks.push_back(record(log, "slow", 0.3f));
    // This lambda is a temporary that is gone before the task resumes, which works because it
    // captures nothing.
    tasks.push_back([]() -> Task<void> {
        co_await engine::NextFrame{};
        throw TaskError("tool failed");
    }());
    tasks.push_back(record(log, "fast", 0.05f));
    Task<void> all = engine::WhenAll(std::move(tasks));
    // Ten steps are about 0.17 s: the failure and the 0.05 s task are over, the 0.3 s task is not.
    // WhenAll already has a failure by now but holds it back.
    steps(10);
    EXPECT_FALSE(all.isDone()) << "the slow task is still running";
    EXPECT_EQ(log, (std::vector<std::string>{"fast"}));
    steps(20);
    ASSERT_TRUE(all.isFaulted());
    EXPECT_EQ(all.errorMessage(), "tool failed");
    EXPECT_EQ(log, (std::vector<std::string>{"fast", "slow"}));
}

TEST_F(TaskTest, PollUntilChecksAtItsInterval) {
    int checks = 0;
    bool ready = false;
    Task<void> task = engine::PollUntil(
        [&] {
            ++checks;
            return ready;
        },
        0.1f);
    // Thirteen steps are about 0.217 s, just short of the check at 0.3 s.
    steps(13);  // checks at start, 0.1 s and 0.2 s
    EXPECT_EQ(checks, 3);
    ready = true;
    // Nineteen steps in all pass 0.3 s, so the fourth check sees ready and ends the polling.
    steps(6);
    EXPECT_TRUE(task.isCompletedSuccessfully());
    EXPECT_EQ(checks, 4);
}

// Awaits tasks from a component's coroutine, once for a value and once for a failure, and keeps
// both for the test to read.
struct Waiter : engine::Component {
    int value = 0;
    std::string error;
    engine::Coroutine awaitTwo() {
        value = co_await valueAfter(0.05f, 7);
        try {
            co_await failAfter(0.05f, "second");
        } catch (const TaskError& e) {
            error = e.what();
        }
    }
};

TEST_F(TaskTest, DelayedSequenceCanAwaitTasks) {
    auto* waiter = engine::GameObject::Create("Waiter")->AddComponent<Waiter>();
    waiter->StartCoroutine("await", waiter->awaitTwo());
    steps(20);
    EXPECT_EQ(waiter->value, 7);
    EXPECT_EQ(waiter->error, "second");
}

TEST_F(TaskTest, UnobservedFailureIsLogged) {
    // With no awaiter to rethrow into, the failure can only show up in the log.
    failAfter(0.02f, "nobody listens").Forget();
    steps(5);
    EXPECT_TRUE(engine::Debug::capturedContains("nobody listens"));
}

TEST(TaskWithoutWorld, WaitingFailsInsteadOfHanging) {
    // The task is already faulted when the call returns, with no step taken.
    Task<int> task = valueAfter(0.1f, 1);
    ASSERT_TRUE(task.isFaulted());
    EXPECT_NE(task.errorMessage().find("no running world"), std::string::npos);
}

// A world that ends destroys the frames of tasks still waiting, and of the tasks
// awaiting them, running their destructors (the sanitizer build checks for leaks).
TEST(TaskCancellation, EndingTheWorldReleasesWaitingTasks) {
    // The token sits in a coroutine frame as its parameter, so watch expires only once that frame
    // is destroyed.
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    // Declared outside the block so that the task's state can still be read after the World has
    // ended.
    std::optional<Task<int>> outer;
    {
        engine::World world;
        auto inner = [](std::shared_ptr<int> held) -> Task<int> {
            // The condition never holds, so only the end of the World can release this frame.
            co_await engine::WaitUntil([] { return false; });
            co_return *held;
        };
        auto top = [&](std::shared_ptr<int> held) -> Task<int> {
            co_return co_await inner(std::move(held));
        };
        // Moving the token leaves the test without an owner of its own, which would otherwise keep
        // watch alive.
        outer.emplace(top(std::move(token)));
        world.step(kFrame);
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
    ASSERT_TRUE(outer->isFaulted());
    EXPECT_EQ(outer->errorMessage(), "task cancelled");
}

}  // namespace
