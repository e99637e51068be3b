/*
 * Owns the game's objects, gives components their lifecycle hooks and advances everything by one
 * frame per step call. A frame applies a pending load, samples input, then runs fixed steps,
 * Start, Update, coroutines, LateUpdate, queued destroys and end-of-frame systems. Destroying an
 * object has two stages: hooks run and ids are retired at once, but the memory stays until the
 * outermost DestroyHold ends, so pointers held further up the call chain can still be read. Ids
 * pair a slot with a generation, which tells a stale handle from a live one.
 */
#include "engine/scene/World.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cassert>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {
World* g_current = nullptr;
std::uint32_t g_lastWorldSerial = 0;
}  // namespace

bool isAlive(const LifeId& id) noexcept {
    return g_current && g_current->lives(id);
}

// Counts nested holds; only the one that brings the count back to 0 frees, so a destroy made from
// inside an OnDestroy hook does not free objects still being walked.
class World::DestroyHold {
  public:
    explicit DestroyHold(World& world) : world_(world) { ++world_.destroyHolds_; }
    DestroyHold(const DestroyHold&) = delete;
    DestroyHold& operator=(const DestroyHold&) = delete;
    ~DestroyHold() {
        if (--world_.destroyHolds_ == 0) world_.freeDestroyed();
    }

  private:
    World& world_;
};

// The serial goes into each id this World issues, so an id kept from an earlier World does not
// match here.
World::World() : worldSerial_(++g_lastWorldSerial) {
    Time::reset();
    g_current = this;
    CoroutineScheduler::current = &coroutines_;
}

World::~World() {
    coroutines_.stopAll();
    {
        // OnDestroy runs at shutdown too, so components can drop their service listeners.
        DestroyHold hold(*this);
        // Runs while g_current still points here, so OnDestroy hooks can reach World::current().
        for (GameObject* root : rootObjects()) destroyNow(root);
    }
    objects_.clear();
    // Another World may have been made since and become current; its pointer must stay.
    if (g_current == this) g_current = nullptr;
    if (CoroutineScheduler::current == &coroutines_) CoroutineScheduler::current = nullptr;
    Time::reset();
    Input::reset();
    Screen::reset();
}

World& World::current() {
    assert(g_current && "no World is running");
    return *g_current;
}

bool World::exists() {
    return g_current != nullptr;
}

// ---- the frame ---------------------------------------------------------------

void World::step(float dt) {
    ++Time::frameCount;
    Time::unscaledDeltaTime = dt;
    Time::deltaTime = dt * Time::timeScale;
    // Summed as a double and then copied to the float, so small steps are not lost once the time
    // has grown large.
    Time::timeAsDouble += static_cast<double>(Time::deltaTime);
    Time::time = static_cast<float>(Time::timeAsDouble);
    Time::unscaledTime += dt;
    Time::realtimeSinceStartup += dt;

    applyPendingLoad();
    Input::sample();
    runFixedSteps();
    // Comes after the fixed steps, so a component's first FixedUpdate falls in a later frame than
    // its Start, while its first Update can follow in the same frame.
    runStarts();
    runUpdates(false);
    coroutines_.step();
    runUpdates(true);
    runDestroys();
    runSystems(false);
    compactComponents();
}

// What the old scene freed goes back to the system before the new one
// allocates, so scenes of other shapes do not pile up around its holes; the
// hook lists give back the room a big scene needed. Only worth the heap walk
// when much lies free.
void World::returnFreedMemory() {
    for (auto& list : hooked_) list.shrinkToFit();
#ifdef __GLIBC__
    // 2 MiB of free heap, in bytes.
    constexpr std::size_t kWorthTrimming = 2u << 20;
    if (mallinfo2().fordblks >= kWorthTrimming) malloc_trim(0);
#endif
}

void World::applyPendingLoad() {
    if (pendingLoad_.empty()) return;
    // Emptied before anything else runs, so a load requested by a listener or the builder is kept
    // for the next frame.
    std::string name = std::exchange(pendingLoad_, {});
    const SceneManager::Builder* build = SceneManager::builder(name);
    // A name without a builder drops the request and the present scene stays.
    if (!build) return;
    // Reported while the old scene still stands, so a listener can picture its last frame.
    Trace::emit("scene", {{"name", name}});
    SceneManager::sceneLoading().raise(name);
    {
        // The inner scope ends the hold here, so the old objects are freed before the memory is
        // returned and the new scene is built.
        DestroyHold hold(*this);
        for (GameObject* root : rootObjects())
            if (root->scene_ != kSurvivingScene) destroyNow(root);
    }
    returnFreedMemory();
    // Set before the builder runs, because createObject tags each object with this number.
    currentScene_ = nextSceneHandle_++;
    loadedNames_ = {name};
    beginBatch();
    (*build)();
    // Components made by the builder get Awake here, once the whole scene stands.
    endBatch();
}

// Runs as many fixed steps as the scaled frame time has paid for and carries the rest over: with a
// step of 0.02, a frame of 0.05 runs two and leaves 0.01.
void World::runFixedSteps() {
    fixedAccumulator_ += static_cast<double>(Time::deltaTime);
    const double step = static_cast<double>(Time::fixedDeltaTime);
    // A step of zero would never use up the accumulator, and the loop below would not end.
    if (step <= 0.0) return;
    const float frameDelta = Time::deltaTime;
    // The slack lets a sum that rounding left just short of a step still count as one.
    while (fixedAccumulator_ + 1e-7 >= step) {
        fixedAccumulator_ -= step;
        // Fixed hooks and systems see the fixed step as deltaTime; the frame's own value is put
        // back after the loop.
        Time::deltaTime = Time::fixedDeltaTime;
        runHook(kFixedUpdate, Component::kNoFixedUpdate, [](Component& c) { c.FixedUpdate(); });
        runSystems(true);
    }
    Time::deltaTime = frameDelta;
}

void World::runStarts() {
    hooked_[kStart].walk(
        [](Component& c) { return c.awoken_ && !c.started_ && c.isActiveAndEnabled(); },
        [](Component& c) {
            // Set before the call, so the filter above already rejects this component while its
            // Start runs.
            c.started_ = true;
            c.Start();
        },
        [](Component&) { return true; });
}

void World::runUpdates(bool late) {
    if (late)
        runHook(kLateUpdate, Component::kNoLateUpdate, [](Component& c) { c.LateUpdate(); });
    else
        runHook(kUpdate, Component::kNoUpdate, [](Component& c) { c.Update(); });
}

template <typename Call>
void World::runHook(Hook hook, unsigned char idleBit, Call call) {
    // The started_ test keeps these hooks from running before Start.
    hooked_[hook].walk([](Component& c) { return c.started_ && c.isActiveAndEnabled(); }, call,
                       [idleBit](Component& c) { return (c.idleHooks_ & idleBit) != 0; });
}

void World::runDestroys() {
    for (auto it = timedDestroys_.begin(); it != timedDestroys_.end();) {
        // Measured in scaled time: a delay of 1 asked for at 2.0 falls due at 3.0, and a timeScale
        // of 0 holds it back.
        if (Time::timeAsDouble + 1e-6 >= it->at) {
            destroyQueue_.push_back(it->object);
            it = timedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    // Taken out whole, so a component destroy asked for by an OnDestroy in this loop waits for the
    // next frame.
    auto components = std::exchange(componentDestroyQueue_, {});
    for (Component* c : components) {
        if (!c || c->destroyed_) continue;
        // Retires the id before OnDestroy, so during the hook the component already counts as
        // destroyed.
        retireComponent(c);
        coroutines_.stopOwner(c);
        c->OnDestroy();
        // Must come before the erase, which frees the component the hook lists refer to.
        forget(c);
        GameObject* owner = c->gameObject_;
        auto& owned = owner->components_;
        owned.erase(
            std::remove_if(owned.begin(), owned.end(),
                           [c](const std::unique_ptr<Component>& p) { return p.get() == c; }),
            owned.end());
        owner->componentsChanged();
    }
    auto objects = std::exchange(destroyQueue_, {});
    // Needed even with no objects queued: its end also sweeps the queues after the component
    // destroys above.
    DestroyHold hold(*this);
    for (GameObject* o : objects)
        if (o) destroyNow(o);
}

// ---- systems -------------------------------------------------------------------

void World::runSystems(bool fixed) {
    // By id, on a copy: a system may add or remove systems while it runs. The
    // copy holds the systems themselves (shared), in storage kept between frames.
    std::vector<std::shared_ptr<System>> own;
    // A nested call, made by a system that is running, must not overwrite the list the outer loop
    // is walking, so it uses its own.
    std::vector<std::shared_ptr<System>>& snapshot = runningSystems_ ? own : systemsSnapshot_;
    snapshot.assign(systems_.begin(), systems_.end());
    ++runningSystems_;
    for (const auto& s : snapshot) {
        // A system removed earlier in this pass is skipped; one added during it is not in the copy
        // and waits for the next pass.
        bool stillThere = std::any_of(systems_.begin(), systems_.end(),
                                      [&s](const auto& e) { return e->id == s->id; });
        if (s->fixed == fixed && stillThere) s->run();
    }
    --runningSystems_;
    // Drops the shared references, so removed systems can go, but keeps the capacity.
    snapshot.clear();
}

int World::addFixedStepSystem(std::function<void()> system) {
    systems_.push_back(std::make_shared<System>(System{nextSystemId_, true, std::move(system)}));
    return nextSystemId_++;
}

int World::addEndOfFrameSystem(std::function<void()> system) {
    systems_.push_back(std::make_shared<System>(System{nextSystemId_, false, std::move(system)}));
    return nextSystemId_++;
}

void World::removeSystem(int id) {
    systems_.erase(std::remove_if(systems_.begin(), systems_.end(),
                                  [id](const auto& s) { return s->id == id; }),
                   systems_.end());
}

// ---- scenes ----------------------------------------------------------------------

void World::requestLoad(std::string name) {
    // A later request in the same frame replaces the earlier one.
    pendingLoad_ = std::move(name);
}

std::string World::activeSceneName() const {
    return loadedNames_.empty() ? std::string{} : loadedNames_.back();
}

// ---- objects ---------------------------------------------------------------------

GameObject* World::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name), currentScene_)));
    GameObject* made = objects_.back().get();
    // Issued before SetParent, so the object has a valid id by the time it joins a hierarchy.
    made->life_ = issueLife();
    if (parent) made->SetParent(parent, false);
    return made;
}

void World::destroy(GameObject* object, float delay) {
    if (!object || object->destroyed_) return;
    if (delay > 0.0f)
        timedDestroys_.push_back({object, Time::timeAsDouble + static_cast<double>(delay)});
    else
        destroyQueue_.push_back(object);
}

void World::destroy(Component* component) {
    if (component && !component->destroyed_) componentDestroyQueue_.push_back(component);
}

void World::destroyImmediate(GameObject* object) {
    if (object && !object->destroyed_) destroyNow(object);
}

void World::destroyNow(GameObject* object) {
    DestroyHold hold(*this);
    markDestroyed(object);
}

// The OnDestroy hooks run here, children first (last child first); the memory
// goes when the outermost hold ends.
void World::markDestroyed(GameObject* object) {
    // Each call takes its object off the parent's list, which is what ends this loop. With
    // children A and B the order is B, A, then the parent.
    auto& children = object->children_;
    while (!children.empty()) markDestroyed(children.back());
    // Set before the hooks, so a destroy of this object from its own OnDestroy is ignored.
    object->destroyed_ = true;
    freeDue_ = true;
    retire(object->life_);
    coroutines_.stopObject(object);
    for (auto& c : object->components_) {
        coroutines_.stopOwner(c.get());
        // A component that never had Awake gets no OnDestroy.
        if (!c->destroyed_ && c->awoken_) c->OnDestroy();
        if (!c->destroyed_) retireComponent(c.get());
    }
    if (object->parent_) {
        auto& siblings = object->parent_->children_;
        if (!siblings.empty() && siblings.back() == object)
            siblings.pop_back();  // the common case: a parent's children go last first
        else
            siblings.erase(std::remove(siblings.begin(), siblings.end(), object), siblings.end());
        object->parent_ = nullptr;
    }
}

void World::retireComponent(Component* component) {
    component->destroyed_ = true;
    retire(component->life_);
}

// One pass over every list, whatever the number of objects destroyed.
// Most frames destroy nothing, and then there is nothing to sweep.
void World::freeDestroyed() {
    if (!freeDue_) return;
    freeDue_ = false;
    // The lists and queues are swept before objects_, as that last erase frees what they refer to.
    for (auto& list : hooked_) list.forgetDestroyed();
    auto dead = [](const auto& handle) { return !handle.isAlive(); };
    std::erase_if(destroyQueue_, dead);
    std::erase_if(awakeQueue_, dead);
    std::erase_if(componentDestroyQueue_, dead);
    std::erase_if(timedDestroys_, [](const TimedDestroy& t) { return !t.object.isAlive(); });
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
}

void World::dontDestroyOnLoad(GameObject* object) {
    // Unloading looks only at the scene of the root and destroys the whole tree below it, so the
    // mark must start there.
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->scene_ = kSurvivingScene;
        for (GameObject* c : o->children_) stack.push_back(c);
    }
}

std::vector<GameObject*> World::rootObjects() const {
    // Returned as a separate list, so callers can destroy objects while walking it.
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->parent_ && !o->destroyed_) roots.push_back(o.get());
    return roots;
}

// A plain name matches an active object at any depth. With a slash, "Window/Text" needs a root
// called Window, and the rest is looked up below it.
GameObject* World::find(std::string_view nameOrPath) const {
    std::size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (auto& o : objects_)
            if (o->name == nameOrPath && o->activeInHierarchy()) return o.get();
        return nullptr;
    }
    std::string_view first = nameOrPath.substr(0, slash);
    std::string_view rest = nameOrPath.substr(slash + 1);
    for (auto& o : objects_) {
        if (o->parent_ || o->name != first) continue;
        GameObject* hit = o->FindChild(rest);
        // An inactive hit does not end the search, as another root may have the same name.
        if (hit && hit->activeInHierarchy()) return hit;
    }
    return nullptr;
}

// ---- component life ----------------------------------------------------------------

void World::registerComponent(Component* component) {
    component->life_ = issueLife();
    component->serial_ = nextSerial_++;
    for (auto& list : hooked_) list.add(*component);
    if (batchDepth_ > 0)
        awakeQueue_.push_back(component);
    else
        awaken(component);
}

void World::awaken(Component* component) {
    if (component->awoken_ || component->destroyed_) return;
    // Left unawoken on an inactive object; onActivated tries again when it is shown.
    if (!component->gameObject_->activeInHierarchy()) return;
    component->awoken_ = true;
    component->Awake();
}

void World::endBatch() {
    // Only the outermost end wakes the queue, and an end without a begin does nothing.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    wakeQueued();
}

void World::wakeQueued() {
    // The depth is 0 by now, so components an Awake creates wake at once and do not join this
    // queue.
    auto queue = std::exchange(awakeQueue_, {});
    for (Component* c : queue)
        if (c) awaken(c);
}

void World::onActivated(GameObject& object) {
    for (auto& c : object.components_)
        for (auto& list : hooked_) list.putBack(*c);
    // In a batch, the batch wakes them when it ends.
    if (batchDepth_ == 0)
        for (auto& c : object.components_) awaken(c.get());
    // A child switched off itself stays inactive, and its subtree is left out.
    for (GameObject* child : object.children_)
        if (child->activeInHierarchy()) onActivated(*child);
}

void World::onDeactivated(GameObject& object) {
    coroutines_.stopObject(&object);
    for (GameObject* child : object.children_) onDeactivated(*child);
}

void World::forget(Component* component) {
    for (auto& list : hooked_) list.forget(*component);
}

LifeId World::issueLife() {
    std::uint32_t slot;
    if (freeSlots_.empty()) {
        slot = static_cast<std::uint32_t>(generations_.size());
        generations_.push_back(1);
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    // After slot 3 of generation 1 is retired, its next holder gets generation 2, and old ids no
    // longer match.
    return {worldSerial_, slot, generations_[slot]};
}

void World::retire(LifeId& id) {
    // A second retire of the same id must do nothing, or the slot would be free twice and two
    // holders would share it.
    if (!lives(id)) return;
    freeDue_ = true;
    ++generations_[id.slot];
    freeSlots_.push_back(id.slot);
}

void World::compactComponents() {
    for (auto& list : hooked_) list.compact();
}

}  // namespace engine
