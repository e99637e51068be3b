/*
 * Implements how sequences wait and fail. Each awaiter stores a condition and the current frame in
 * the promise, which the scheduler checks before resuming.
 */
#include "engine/core/Coroutine.h"

#include <string>

#include "engine/core/CoroutineScheduler.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
std::string describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}
}  // namespace

void Coroutine::promise_type::unhandled_exception() noexcept {
    *error = std::current_exception();
    // The awaiting sequence rethrows the stored error from await_resume, so it is not logged here.
    if (awaited) return;
    const std::string what = describe(*error);
    Debug::LogError("coroutine ended by an exception: " + what);
    if (!onFailure) return;
    try {
        // An exception leaving this noexcept function would terminate the program, so the
        // handler's own are caught.
        onFailure(what);
    } catch (...) {
        Debug::LogError("coroutine failure handler threw");
    }
}

namespace {
void suspendOn(Coroutine::Handle h, std::function<bool()> ready) {
    h.promise().wait = std::move(ready);
    h.promise().suspendFrame = Time::frameCount;
}
}  // namespace

void Coroutine::Awaiter::await_suspend(Handle parent) {
    // The flag and the error are shared because the scheduler may destroy the child's frame before
    // the parent looks at them.
    std::shared_ptr<bool> childDone = child.handle_.promise().done;
    child.handle_.promise().awaited = true;
    childError = child.handle_.promise().error;
    auto& p = parent.promise();
    // The child runs at once inside start and may even finish there, so its awaited mark and the
    // parent's wait must be set first.
    suspendOn(parent, [childDone] { return *childDone; });
    if (CoroutineScheduler::current) {
        CoroutineScheduler::current->start(std::move(child), p.owner, p.ownerObject, "");
    }
}

void WaitCondition::await_suspend(Coroutine::Handle h) {
    suspendOn(h, std::move(ready));
}

void WaitForSeconds::await_suspend(Coroutine::Handle h) const {
    // A hair of slack so 0.3 s at 1/60 s steps is 18 frames, not 19.
    double until = Time::timeAsDouble + static_cast<double>(seconds) - 1e-6;
    suspendOn(h, [until] { return Time::timeAsDouble >= until; });
}

void WaitForSecondsRealtime::await_suspend(Coroutine::Handle h) const {
    float until = Time::realtimeSinceStartup + seconds - 1e-6f;
    suspendOn(h, [until] { return Time::realtimeSinceStartup >= until; });
}

void NextFrame::await_suspend(Coroutine::Handle h) const {
    // An empty condition leaves only the frame check.
    suspendOn(h, nullptr);
}

}  // namespace engine
