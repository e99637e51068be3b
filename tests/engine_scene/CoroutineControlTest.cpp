/*
 * Checks how coroutines are stopped and how one waits for another. Ticker's sequences leave their
 * traces in counters and logs owned by the test, and the fixture moves its world on in steps of a
 * sixtieth of a second. Each test starts sequences, runs some frames, stops or waits, then runs
 * more frames and compares the traces. The frame counts are chosen against the 0.1 second wait, so
 * changing one means checking the other.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Counts the frames its sequences have resumed in.
class Ticker : public Component {
  public:
    // Never ends by itself. Starting it only runs it to the first wait, so the count equals the
    // frames stepped since. The counter must outlive the sequence.
    Coroutine tick(int* count) {
        for (;;) {
            co_await NextFrame{};
            ++*count;
        }
    }
    Coroutine inner(std::vector<std::string>* log) {
        log->push_back("inner.begin");
        co_await WaitForSeconds(0.1f);
        log->push_back("inner.end");
    }
    // Awaiting starts the inner sequence at once, within the same call, so both begin entries are
    // logged before a frame is stepped.
    Coroutine outer(std::vector<std::string>* log) {
        log->push_back("outer.begin");
        co_await inner(log);
        log->push_back("outer.after-inner");
    }
};

class CoroutineControlTest : public ::testing::Test {
  protected:
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(1.0f / 60);
    }
    World world;
};

// A way of stopping, and which of the three sequences should still run after it: a's named one,
// a's unnamed one and b's named one.
struct Stop {
    std::string name;
    std::function<void(Ticker& a, Ticker& b)> stop;
    bool aNamedRuns, aUnnamedRuns, bRuns;
};

TEST_F(CoroutineControlTest, StoppingReachesExactlyTheSequencesItNames) {
    // Names belong to the component that started them: both components use "named", yet stopping
    // it on one leaves the other's running. Hiding or destroying the object ends the sequences of
    // both.
    const std::vector<Stop> stops = {
        {"by name", [](Ticker& a, Ticker&) { a.StopCoroutine("named"); }, false, true, true},
        {"a name not running", [](Ticker& a, Ticker&) { a.StopCoroutine("other"); }, true, true,
         true},
        {"another owner's name", [](Ticker&, Ticker& b) { b.StopCoroutine("named"); }, true, true,
         false},
        {"by owner", [](Ticker& a, Ticker&) { a.StopAllCoroutines(); }, false, false, true},
        {"by object, hidden", [](Ticker& a, Ticker&) { a.gameObject().SetActive(false); }, false,
         false, false},
        {"by object, destroyed",
         [](Ticker& a, Ticker&) { Object::DestroyImmediate(&a.gameObject()); }, false, false,
         false},
    };
    for (const Stop& s : stops) {
        SCOPED_TRACE(s.name);
        auto* object = GameObject::Create("O");
        // One case destroys the object itself, so the cleanup at the end goes through a handle and
        // not the raw pointer, which would dangle by then.
        ObjectHandle held = object;
        auto* a = object->AddComponent<Ticker>();
        auto* b = object->AddComponent<Ticker>();  // same object, other owner
        int aNamed = 0, aUnnamed = 0, bNamed = 0;
        a->StartCoroutine("named", a->tick(&aNamed));
        a->StartCoroutine(a->tick(&aUnnamed));
        b->StartCoroutine("named", b->tick(&bNamed));
        frames(2);
        ASSERT_EQ(aNamed, 2);
        s.stop(*a, *b);
        // Two frames before the stop and three after: a sequence that goes on reaches 5, a stopped
        // one stays at 2. From here only the local counters are read, as a and b may be gone.
        frames(3);
        EXPECT_EQ(aNamed, s.aNamedRuns ? 5 : 2);
        EXPECT_EQ(aUnnamed, s.aUnnamedRuns ? 5 : 2);
        EXPECT_EQ(bNamed, s.bRuns ? 5 : 2);
        Object::DestroyImmediate(held);
    }
}

TEST_F(CoroutineControlTest, ASequenceAwaitingAnotherGoesOnOnlyAfterItEnds) {
    auto* ticker = GameObject::Create("O")->AddComponent<Ticker>();
    std::vector<std::string> log;
    ticker->StartCoroutine("outer", ticker->outer(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer.begin", "inner.begin"}));
    frames(3);  // 0.05 s of the inner wait
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(ticker->isCoroutineRunning("outer"));
    // Eight frames in all make 0.133 s, past the 0.1 s wait, so the inner sequence ends and the
    // outer one follows.
    frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"outer.begin", "inner.begin", "inner.end",
                                             "outer.after-inner"}));
    EXPECT_FALSE(ticker->isCoroutineRunning("outer"));
}

// As in the engine this stands in for: the awaited sequence runs on its own
// under the same owner, so a stop by name leaves it to finish, a stop by owner does not.
TEST_F(CoroutineControlTest, StoppingTheAwaitingSequenceNeverResumesIt) {
    // The log is what should have been written by the end. The stops capture nothing, so plain
    // function pointers will do.
    struct Case {
        const char* name;
        void (*stop)(Ticker&);
        std::vector<std::string> log;
    };
    const std::vector<Case> cases = {
        {"by name",
         [](Ticker& t) { t.StopCoroutine("outer"); },
         {"outer.begin", "inner.begin", "inner.end"}},
        {"by owner", [](Ticker& t) { t.StopAllCoroutines(); }, {"outer.begin", "inner.begin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* ticker = GameObject::Create("O")->AddComponent<Ticker>();
        std::vector<std::string> log;
        ticker->StartCoroutine("outer", ticker->outer(&log));
        // One frame, 0.017 s, leaves the inner wait pending when the stop comes.
        frames(1);
        c.stop(*ticker);
        // Eleven frames in all make 0.183 s, long enough for the inner sequence to end if it was
        // left running. The outer one's last entry must be missing in both cases.
        frames(10);
        EXPECT_EQ(log, c.log);
        EXPECT_FALSE(ticker->isCoroutineRunning("outer"));
        Object::DestroyImmediate(&ticker->gameObject());
    }
}

}  // namespace
