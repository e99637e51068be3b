#pragma once
// Owns every running delayed sequence and resumes them between frames, in the
// order they were started.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Coroutine.h"

namespace engine {

class CoroutineScheduler {
  public:
    CoroutineScheduler() = default;
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;
    ~CoroutineScheduler();

    // Runs the coroutine up to its first wait; keeps it if it has not finished.
    void start(Coroutine coroutine, const void* owner, const void* ownerObject, std::string name);
    void stop(const void* owner, std::string_view name);
    void stopOwner(const void* owner);
    void stopObject(const void* ownerObject);
    void stopAll();

    // Resumes those whose wait is over; sequences started meanwhile wait for the next frame.
    void step();

    [[nodiscard]] bool isRunning(const void* owner, std::string_view name) const;
    [[nodiscard]] std::size_t count() const;

    // The scheduler of the running world; set by World.
    static CoroutineScheduler* current;

  private:
    struct Entry {
        Coroutine::Handle handle;
        const void* owner;
        const void* ownerObject;
        std::string name;
        bool stopped = false;
    };
    void resume(Entry& entry);
    void markStopped(Entry& entry);
    void compact();

    std::vector<Entry> entries_;
    Coroutine::Handle running_{};
    int depth_ = 0;
};

}  // namespace engine
