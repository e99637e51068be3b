/*
 * Holds how a task's failure is reported, plus the ready-made tasks. An error stays in the shared
 * state until someone reads it or the state is destroyed, which logs it if unread.
 */
#include "engine/core/Task.h"

#include "engine/core/Debug.h"

namespace engine {
namespace task_detail {

StateBase::~StateBase() {
    if (!error || observed || cancelled) return;
    Debug::LogError("task failed and nobody awaited it: " + errorMessage());
}

std::string StateBase::errorMessage() {
    observed = true;
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

void StateBase::cancel() noexcept {
    done = true;
    // Keeps the destructor from logging a cancellation as a failure, while a reader still gets the
    // error.
    cancelled = true;
    error = std::make_exception_ptr(TaskError("task cancelled"));
}

}  // namespace task_detail

Task<void> CompletedTask() {
    co_return;
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (Task<void>& task : tasks) {
        try {
            // The tasks are already running, so awaiting them in turn doesn't serialise them.
            // Catching here lets the rest finish.
            co_await std::move(task);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

// Asks before the first wait, so a condition that already holds completes without needing a
// running world.
Task<void> PollUntil(std::function<bool()> ready, float intervalSeconds) {
    while (!ready()) co_await WaitForSecondsRealtime(intervalSeconds);
}

}  // namespace engine
