#include "engine/platform/FrameHook.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/World.h"

namespace engine {
namespace {

struct Hook {
    int id;
    std::function<void()> poll;
    bool removed = false;
};

struct Registry {
    std::vector<Hook> hooks;
    int nextId = 1;
    int running = 0;
    // Expires when the World that runs our system is destroyed (with its systems).
    std::weak_ptr<int> installedToken;
};

// Never destroyed: services held in static storage may drop their hooks during
// exit, after any ordinary static would be gone.
Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}

}  // namespace

FrameHook::FrameHook(std::function<void()> poll) : id_(registry().nextId++) {
    registry().hooks.push_back({id_, std::move(poll)});
}

FrameHook::~FrameHook() {
    Registry& r = registry();
    for (Hook& h : r.hooks)
        if (h.id == id_) h.removed = true;
    if (r.running == 0) std::erase_if(r.hooks, [](const Hook& h) { return h.removed; });
}

void FrameHook::ensureInstalled() {
    Registry& r = registry();
    if (!World::exists() || !r.installedToken.expired()) return;
    auto token = std::make_shared<int>(0);
    r.installedToken = token;
    World::current().addEndOfFrameSystem([token] { FrameHook::runAll(); });
}

void FrameHook::runAll() {
    Registry& r = registry();
    ++r.running;
    // By index: a hook may add or drop hooks while it runs.
    for (std::size_t i = 0; i < r.hooks.size(); ++i) {
        if (r.hooks[i].removed) continue;
        std::function<void()> poll = r.hooks[i].poll;
        poll();
    }
    if (--r.running == 0) std::erase_if(r.hooks, [](const Hook& h) { return h.removed; });
}

}  // namespace engine
