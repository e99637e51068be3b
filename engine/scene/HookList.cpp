/*
 * Keeps the entries sorted by serial even while a walk is running. Dropping an entry only nulls
 * it, so indices hold until compact(); putBack is the one that inserts in the middle, and it
 * corrects the walk's position and end itself.
 */
#include "engine/scene/HookList.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

void HookList::add(Component& component) {
    entries_.push_back({component.serial_, &component});
}

void HookList::park(std::size_t index) {
    Entry& entry = entries_[index];
    entry.component->parked_ |= parkBit_;
    entry.component = nullptr;
}

void HookList::putBack(Component& component) {
    if (!(component.parked_ & parkBit_)) return;
    component.parked_ &= static_cast<unsigned char>(~parkBit_);
    auto at =
        std::upper_bound(entries_.begin(), entries_.end(), component.serial_,
                         [](std::uint64_t serial, const Entry& e) { return serial < e.serial; });
    const auto index = static_cast<std::size_t>(at - entries_.begin());
    entries_.insert(at, {component.serial_, &component});
    if (!walking_) return;
    // Older than everything added since the walk began, so inside its range.
    ++end_;
    // With next_ at 3, an insert at index 1 moves the running entry from 2 to 3, so next_ becomes
    // 4. An insert at 3 leaves next_ alone and is visited next.
    if (index < next_) ++next_;
}

void HookList::forget(const Component& component) {
    for (Entry& e : entries_)
        if (e.component == &component) e.component = nullptr;
}

void HookList::forgetDestroyed() {
    for (Entry& e : entries_)
        if (e.component && e.component->destroyed_) e.component = nullptr;
}

void HookList::compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
}

void HookList::shrinkToFit() {
    compact();
    entries_.shrink_to_fit();
}

}  // namespace engine
