#pragma once
// Asynchronous steps continued on the main thread. A Task starts at once and runs
// up to its first wait, like a delayed sequence. Inside a task the engine's waits
// (WaitForSeconds, WaitForSecondsRealtime, NextFrame, WaitUntil/WaitWhile) are
// resumed by the running world's scheduler between frames, and awaiting another
// Task continues as soon as that one completes. A delayed sequence (Coroutine)
// may await a Task too; it resumes in the first frame after the task completes.
//
// A task fails when its body throws; the failure is kept and rethrown in whoever
// awaits it. A failure nobody looked at is logged when the task is dropped.
// While a task waits on time its frame belongs to the world's scheduler, so a
// world that ends cancels it (and every task awaiting it) instead of leaking it.
//
// GCC 12 destroys a capturing lambda written inside a co_await expression
// twice; name it first:  auto ready = [p] { ... }; co_await PollUntil(ready, 0.1f);
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/CoroutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {

// What a task throws to fail with a message.
class TaskError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

template <typename T = void>
class Task;

namespace task_detail {

struct StateBase {
    StateBase() = default;
    StateBase(const StateBase&) = delete;
    StateBase& operator=(const StateBase&) = delete;
    ~StateBase();

    bool done = false;
    bool cancelled = false;
    bool observed = false;
    std::exception_ptr error;
    std::coroutine_handle<> continuation;  // the task frame awaiting this one

    void rethrowIfFailed() {
        observed = true;
        if (error) std::rethrow_exception(error);
    }
    [[nodiscard]] std::string errorMessage();
    // The frame went away before it completed (its world ended).
    void cancel() noexcept;
};

template <typename T>
struct State : StateBase {
    std::optional<T> value;
    T take() {
        rethrowIfFailed();
        return std::move(*value);
    }
};
template <>
struct State<void> : StateBase {
    void take() { rethrowIfFailed(); }
};

// Owns a suspended task frame until it is resumed; destroys it otherwise.
class FrameGuard {
  public:
    explicit FrameGuard(std::coroutine_handle<> frame) noexcept : frame_(frame) {}
    FrameGuard(FrameGuard&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;
    FrameGuard& operator=(FrameGuard&&) = delete;
    ~FrameGuard() {
        if (frame_) frame_.destroy();
    }
    void resume() { std::exchange(frame_, {}).resume(); }

  private:
    std::coroutine_handle<> frame_;
};

// A delayed sequence that waits on the task's behalf and then resumes it.
template <typename Wait>
Coroutine resumeAfter(Wait wait, FrameGuard frame) {
    co_await std::move(wait);
    frame.resume();
}

// An engine wait inside a task: handed to the world's scheduler. Without a
// running world there is nothing to wait in, and the task fails.
template <typename Wait>
struct WaitAwaiter {
    Wait wait;
    bool scheduled = false;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> frame) {
        CoroutineScheduler* scheduler = CoroutineScheduler::current;
        if (!scheduler) return false;
        scheduled = true;
        scheduler->start(resumeAfter(std::move(wait), FrameGuard(frame)), nullptr, nullptr, "task");
        return true;
    }
    void await_resume() const {
        if (!scheduled) throw TaskError("no running world to wait in");
    }
};

// A task awaiting a task: continued directly when the awaited one completes.
template <typename U>
struct ContinuationAwaiter {
    std::shared_ptr<State<U>> state;
    bool await_ready() const noexcept { return state->done; }
    void await_suspend(std::coroutine_handle<> frame) noexcept { state->continuation = frame; }
    U await_resume() { return state->take(); }
};

// A delayed sequence awaiting a task: polled by the scheduler once per frame.
template <typename U>
struct PollAwaiter {
    std::shared_ptr<State<U>> state;
    bool await_ready() const noexcept { return state->done; }
    void await_suspend(Coroutine::Handle h) const {
        h.promise().wait = [s = state] { return s->done; };
        h.promise().suspendFrame = Time::frameCount;
    }
    U await_resume() { return state->take(); }
};

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> h) noexcept {
        auto state = h.promise().state;
        state->done = true;
        std::coroutine_handle<> next = std::exchange(state->continuation, {});
        h.destroy();
        return next ? next : std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

template <typename T>
struct PromiseBase {
    std::shared_ptr<State<T>> state = std::make_shared<State<T>>();

    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    ~PromiseBase() {
        if (state->done) return;
        std::coroutine_handle<> waiting = std::exchange(state->continuation, {});
        state->cancel();
        if (waiting) waiting.destroy();
    }

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { state->error = std::current_exception(); }

    template <typename U>
    ContinuationAwaiter<U> await_transform(Task<U>&& task) const;
    WaitAwaiter<WaitForSeconds> await_transform(WaitForSeconds w) const { return {w}; }
    WaitAwaiter<WaitForSecondsRealtime> await_transform(WaitForSecondsRealtime w) const {
        return {w};
    }
    WaitAwaiter<NextFrame> await_transform(NextFrame w) const { return {w}; }
    WaitAwaiter<WaitCondition> await_transform(WaitCondition w) const { return {std::move(w)}; }
};

template <typename T>
struct Promise : PromiseBase<T> {
    Task<T> get_return_object() noexcept;
    template <typename V>
    void return_value(V&& v) {
        this->state->value.emplace(std::forward<V>(v));
    }
};
template <>
struct Promise<void> : PromiseBase<void> {
    Task<void> get_return_object() noexcept;
    void return_void() const noexcept {}
};

}  // namespace task_detail

template <typename T>
class [[nodiscard]] Task {
  public:
    using promise_type = task_detail::Promise<T>;

    Task(Task&&) noexcept = default;
    Task& operator=(Task&&) noexcept = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() = default;

    [[nodiscard]] bool isDone() const noexcept { return state_ && state_->done; }
    [[nodiscard]] bool isFaulted() const noexcept { return isDone() && state_->error; }
    [[nodiscard]] bool isCompletedSuccessfully() const noexcept {
        return isDone() && !state_->error;
    }
    // The failure's message ("" while running or after success); counts as observed.
    [[nodiscard]] std::string errorMessage() const { return state_->errorMessage(); }
    // The value of a task that completed successfully.
    template <typename U = T>
    requires(!std::is_void_v<U>) [[nodiscard]] const U& result() const { return *state_->value; }

    // Lets the task run on unwatched; a failure is then logged when it ends.
    void Forget() && { state_.reset(); }

    // A delayed sequence awaiting this task.
    task_detail::PollAwaiter<T> operator co_await() && { return {std::move(state_)}; }

    // A task that has already completed with value.
    template <typename U = T>
    requires(!std::is_void_v<U>) static Task FromResult(U value) {
        Task task(std::make_shared<task_detail::State<T>>());
        task.state_->done = true;
        task.state_->value.emplace(std::move(value));
        return task;
    }
    // A task that has already failed with message, or with a caught exception.
    static Task FromError(std::string message) {
        return FromException(std::make_exception_ptr(TaskError(std::move(message))));
    }
    static Task FromException(std::exception_ptr error) {
        Task task(std::make_shared<task_detail::State<T>>());
        task.state_->done = true;
        task.state_->error = std::move(error);
        return task;
    }

  private:
    template <typename>
    friend struct task_detail::Promise;
    template <typename>
    friend struct task_detail::PromiseBase;
    explicit Task(std::shared_ptr<task_detail::State<T>> state) noexcept
        : state_(std::move(state)) {}

    std::shared_ptr<task_detail::State<T>> state_;
};

namespace task_detail {

template <typename T>
template <typename U>
ContinuationAwaiter<U> PromiseBase<T>::await_transform(Task<U>&& task) const {
    return {std::move(task.state_)};
}

template <typename T>
Task<T> Promise<T>::get_return_object() noexcept {
    return Task<T>(this->state);
}
inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>(this->state);
}

}  // namespace task_detail

// A task that has already completed.
Task<void> CompletedTask();

// Completes when every task has completed. The first failure among them is
// rethrown, but only after all have finished.
Task<void> WhenAll(std::vector<Task<void>> tasks);

// Completes once ready() holds, asking every intervalSeconds of real time.
Task<void> PollUntil(std::function<bool()> ready, float intervalSeconds);

}  // namespace engine
