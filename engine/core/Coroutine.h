#pragma once
// Delayed sequences as C++20 coroutines. A Coroutine is started through a
// component (Component::StartCoroutine) and then belongs to the scheduler, which
// resumes it between frames once its wait is over and destroys it when its
// object goes away. Every wait lasts at least until the next frame.
//
// An exception that leaves a sequence ends it: an awaited sequence hands it on to
// the one awaiting it, an outermost one to its failure handler, so whoever drives
// a scene's state can take its failure path instead of waiting for ever.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

namespace engine {

class Coroutine {
  public:
    struct promise_type {
        std::function<bool()> wait;  // resume once this holds; empty: next frame
        int suspendFrame = 0;
        std::shared_ptr<bool> done = std::make_shared<bool>(false);
        const void* owner = nullptr;  // the component that started it
        const void* ownerObject = nullptr;
        bool awaited = false;  // another sequence waits on this one and takes its exception
        std::shared_ptr<std::exception_ptr> error = std::make_shared<std::exception_ptr>();
        std::function<void(std::string_view what)> onFailure;

        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            *done = true;
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : handle_(h) {}
    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() { reset(); }

    [[nodiscard]] bool valid() const noexcept { return static_cast<bool>(handle_); }
    Handle release() noexcept { return std::exchange(handle_, {}); }
    // Called with the exception's text when the sequence ends by an exception.
    void setFailureHandler(std::function<void(std::string_view what)> handler) {
        if (handle_) handle_.promise().onFailure = std::move(handler);
    }

    // Awaiting a coroutine starts it under the awaiting one's owner and resumes
    // the awaiting one after it has finished.
    struct Awaiter;
    Awaiter operator co_await() &&;

  private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct Coroutine::Awaiter {
    Coroutine child;
    std::shared_ptr<std::exception_ptr> childError;
    bool await_ready() const noexcept { return !child.valid(); }
    void await_suspend(Handle parent);
    // Rethrows what ended the awaited sequence, so the awaiting one does not go on as if it had
    // finished.
    void await_resume() const {
        if (childError && *childError) std::rethrow_exception(*childError);
    }
};
inline Coroutine::Awaiter Coroutine::operator co_await() && {
    return Awaiter{std::move(*this)};
}

// Waits on a condition polled once per frame, in the delayed-sequence phase.
struct WaitCondition {
    std::function<bool()> ready;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h);
    void await_resume() const noexcept {}
};

// Resumes in the first frame whose scaled engine time has reached now + seconds.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

// The same on the unscaled clock.
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

// Name a capturing lambda before awaiting it ("auto done = [p] {...}; co_await
// WaitUntil(done);"): GCC 12 destroys temporaries inside a co_await expression twice.
inline WaitCondition WaitUntil(std::function<bool()> condition) {
    return WaitCondition{std::move(condition)};
}
inline WaitCondition WaitWhile(std::function<bool()> condition) {
    return WaitCondition{[c = std::move(condition)] { return !c(); }};
}

}  // namespace engine
