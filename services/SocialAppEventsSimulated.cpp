/*
 * Queues completion callbacks while a simulated start-up runs, then fires them together once a
 * timed task finishes. init() starts at most one such task, and the destructor clears a flag
 * shared with it, so a wake-up after destruction does not touch the object. The option setters
 * only store what they are given.
 */
#include "services/SocialAppEventsSimulated.h"

#include "engine/platform/Settings.h"

namespace services {

SocialAppEventsSimulated::~SocialAppEventsSimulated() {
    *alive_ = false;
}

void SocialAppEventsSimulated::init(std::function<void()> onInitComplete) {
    ++initCalls_;
    if (initialized_) {
        if (onInitComplete) onInitComplete();
        return;
    }
    if (onInitComplete) waiting_.push_back(std::move(onInitComplete));
    if (initializing_) return;
    initializing_ = true;
    const float delay = engine::Settings::getFloat(kInitDelaySetting, 0.3f);
    // A negative delay leaves initializing_ set, so later init() calls only add to the queue.
    if (delay < 0.0f) return;
    finishInitAfter(delay, alive_).Forget();
}

engine::Task<void> SocialAppEventsSimulated::finishInitAfter(float seconds,
                                                             std::shared_ptr<bool> alive) {
    co_await engine::WaitForSecondsRealtime(seconds);
    if (*alive) finishInit();
}

void SocialAppEventsSimulated::finishInit() {
    initialized_ = true;
    initializing_ = false;
    // The queue is emptied into a local first, so a callback that calls init() again cannot change
    // the list being walked; it runs its own callback at once.
    auto callbacks = std::move(waiting_);
    waiting_.clear();
    for (auto& callback : callbacks) callback();
}

void SocialAppEventsSimulated::setDataProcessingOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // Options given without a country and state drop the pair from an earlier call.
    country_.reset();
    state_.reset();
}

void SocialAppEventsSimulated::setDataProcessingOptions(std::vector<std::string> options,
                                                        int country, int state) {
    options_ = std::move(options);
    country_ = country;
    state_ = state;
}

}  // namespace services
