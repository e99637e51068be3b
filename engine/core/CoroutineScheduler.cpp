/*
 * Keeps sequences in a list and drives them through resume, both when started and on each step.
 * Stopping only marks an entry; compact later destroys the marked frames and drops their entries.
 * While a sequence is running, the stop calls leave that to the outermost call, since the list is
 * in use.
 */
#include "engine/core/CoroutineScheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

CoroutineScheduler* CoroutineScheduler::current = nullptr;

CoroutineScheduler::~CoroutineScheduler() {
    stopAll();
}

void CoroutineScheduler::start(Coroutine coroutine, const void* owner, const void* ownerObject,
                               std::string name) {
    if (!coroutine.valid()) return;
    // From here the entry owns the frame, and compact is what destroys it.
    Coroutine::Handle h = coroutine.release();
    h.promise().owner = owner;
    h.promise().ownerObject = ownerObject;
    entries_.push_back(Entry{h, owner, ownerObject, std::move(name)});
    // Run at once up to the first wait, as a started sequence does.
    Entry copy = entries_.back();
    // The running sequence may start others and reallocate the list, so a copy is resumed and the
    // entry is found again by index. The flags are combined because a stop during the run marks
    // the list's entry, not the copy.
    std::size_t index = entries_.size() - 1;
    resume(copy);
    if (index < entries_.size() && entries_[index].handle == h)
        entries_[index].stopped |= copy.stopped;
    if (depth_ == 0) compact();
}

void CoroutineScheduler::resume(Entry& entry) {
    // Starts can nest, as when a sequence awaits another, so the outer handle is put back
    // afterwards.
    Coroutine::Handle previous = running_;
    running_ = entry.handle;
    ++depth_;
    entry.handle.resume();
    --depth_;
    running_ = previous;
    if (entry.handle.done()) entry.stopped = true;
}

void CoroutineScheduler::markStopped(Entry& entry) {
    entry.stopped = true;
}

void CoroutineScheduler::stop(const void* owner, std::string_view name) {
    for (auto& e : entries_)
        if (e.owner == owner && e.name == name) markStopped(e);
    if (depth_ == 0) compact();
}

void CoroutineScheduler::stopOwner(const void* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) markStopped(e);
    if (depth_ == 0) compact();
}

void CoroutineScheduler::stopObject(const void* ownerObject) {
    for (auto& e : entries_)
        if (e.ownerObject == ownerObject) markStopped(e);
    if (depth_ == 0) compact();
}

void CoroutineScheduler::stopAll() {
    for (auto& e : entries_) markStopped(e);
    if (depth_ == 0) compact();
}

void CoroutineScheduler::step() {
    // The count is taken up front, so sequences added during this step are not visited.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        if (entries_[i].stopped) continue;
        auto& p = entries_[i].handle.promise();
        // A sequence that suspended in this frame stays put even if its condition already holds:
        // suspended in frame 10, it resumes in 11 at the earliest.
        if (p.suspendFrame >= Time::frameCount) continue;
        if (p.wait && !p.wait()) continue;
        Entry copy = entries_[i];
        resume(copy);
        if (copy.stopped) entries_[i].stopped = true;
    }
    compact();
}

void CoroutineScheduler::compact() {
    auto dead = [this](const Entry& e) {
        // A sequence cannot be destroyed while it is running; it goes when it next waits.
        return e.stopped && e.handle != running_;
    };
    // Handles don't own their frames, so each must be destroyed before its entry is erased.
    for (auto& e : entries_)
        if (dead(e)) e.handle.destroy();
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), dead), entries_.end());
}

bool CoroutineScheduler::isRunning(const void* owner, std::string_view name) const {
    // Stopped entries can linger until the next compact, so they are left out.
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.stopped && e.owner == owner && e.name == name;
    });
}

std::size_t CoroutineScheduler::count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

}  // namespace engine
