#pragma once
// Delayed sequences as C++20 coroutines. A Coroutine is started through a
// component (Component::StartCoroutine) and then belongs to the scheduler, which
// resumes it between frames once its wait is over and destroys it when its
// object goes away. Every wait lasts at least until the next frame.
#include <coroutine>
#include <functional>
#include <memory>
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
    bool await_ready() const noexcept { return !child.valid(); }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}
};
inline Coroutine::Awaiter Coroutine::operator co_await() && { return Awaiter{std::move(*this)}; }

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
