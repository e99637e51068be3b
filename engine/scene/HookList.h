#pragma once
// The components waiting for one of the World's per-frame hooks, in creation
// order. A walk leaves out, for good, those that turn out to have nothing to
// run, and sets aside ("parks") those on inactive objects until the World puts
// them back when their object is shown again: most of a scene's components
// sit on hidden objects, and a frame should not visit each of them.
//
// A walk visits the entries present when it began, and a parked one put back
// ahead of where it stands, as a walk over every component would. Walks of
// one list do not nest (the World steps from outside its hooks).
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class HookList {
  public:
    // parkBit marks a component parked from this list (each list has its own).
    explicit HookList(unsigned char parkBit) : parkBit_(parkBit) {}

    void add(Component& component);
    // Puts a parked component back in its place; nothing if it is not parked here.
    void putBack(Component& component);
    void forget(const Component& component);
    // Drops every destroyed component, in one pass.
    void forgetDestroyed();
    // Drops the emptied entries; not during a walk.
    void compact();
    // Compacts and gives back the room a bigger scene needed; not during a walk.
    void shrinkToFit();
    [[nodiscard]] std::size_t size() const { return entries_.size(); }

    // For each component on an active object: when ready(c), run(c), then drop
    // it if it is still there and done(c).
    template <typename Ready, typename Run, typename Done>
    void walk(Ready ready, Run run, Done done) {
        assert(!walking_ && "walks of one list do not nest");
        next_ = 0;
        end_ = entries_.size();
        walking_ = true;
        struct Ended {  // also when a hook throws
            bool& walking;
            ~Ended() { walking = false; }
        } ended{walking_};
        while (next_ < end_) {
            Component* c = entries_[next_++].component;
            if (!c) continue;
            if (!c->gameObject().activeInHierarchy()) {
                park(next_ - 1);
                continue;
            }
            if (!ready(*c)) continue;
            run(*c);
            // Entries put back meanwhile moved this one on, and moved next_ with it.
            Entry& entry = entries_[next_ - 1];
            if (entry.component == c && done(*c)) entry.component = nullptr;
        }
    }

  private:
    struct Entry {
        std::uint64_t serial;
        Component* component;  // null once dropped, parked or forgotten
    };
    void park(std::size_t index);

    std::vector<Entry> entries_;  // by serial
    unsigned char parkBit_;
    std::size_t next_ = 0;
    std::size_t end_ = 0;
    bool walking_ = false;
};

}  // namespace engine
