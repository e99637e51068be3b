#pragma once
// The running game: every object and component, the loaded scenes and the
// frame in its fixed order. One World is current at a time; a test makes its
// own and destroys it, which resets the engine's statics.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CoroutineScheduler.h"
#include "engine/scene/Handle.h"
#include "engine/scene/HookList.h"
#include "engine/scene/LifeId.h"

namespace engine {

class GameObject;
class Component;

class World {
  public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    [[nodiscard]] static World& current();
    [[nodiscard]] static bool exists();

    // One frame of dt seconds (unscaled).
    void step(float dt);

    // Systems hook into the frame: fixed steps (physics contacts), and after the
    // frame (drawing). Returns an id for removal.
    int addFixedStepSystem(std::function<void()> system);
    int addEndOfFrameSystem(std::function<void()> system);
    void removeSystem(int id);

    // Scenes.
    void requestLoad(std::string name);
    [[nodiscard]] const std::vector<std::string>& loadedSceneNames() const { return loadedNames_; }
    [[nodiscard]] std::string activeSceneName() const;
    [[nodiscard]] bool loadPending() const { return !pendingLoad_.empty(); }
    [[nodiscard]] int buildingScene() const { return currentScene_; }
    static constexpr int kSurvivingScene = -1;

    // Objects.
    GameObject* createObject(std::string name, GameObject* parent);
    void destroy(GameObject* object, float delay = 0.0f);
    void destroy(Component* component);
    void destroyImmediate(GameObject* object);
    void dontDestroyOnLoad(GameObject* object);
    [[nodiscard]] GameObject* find(std::string_view nameOrPath) const;
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& objects() const {
        return objects_;
    }
    [[nodiscard]] std::vector<GameObject*> rootObjects() const;

    // Components created inside a batch wake up (Awake) together when it ends,
    // after the code that made them has set their fields.
    void beginBatch() { ++batchDepth_; }
    void endBatch();

    [[nodiscard]] CoroutineScheduler& coroutines() { return coroutines_; }

    // Whether the holder of this id lives in this World: one table read.
    [[nodiscard]] bool lives(const LifeId& id) const noexcept {
        return id.world == worldSerial_ && id.slot < generations_.size() &&
               generations_[id.slot] == id.generation;
    }

    // Called by GameObject.
    void registerComponent(Component* component);
    void onActivated(GameObject& object);
    void onDeactivated(GameObject& object);

  private:
    struct System {
        int id;
        bool fixed;
        std::function<void()> run;
    };
    struct TimedDestroy {
        ObjectHandle object;
        double at;
    };
    // Destroys inside one hold free their objects together when the outermost
    // hold ends, so unloading n objects costs O(n), not O(n) per object.
    class DestroyHold;

    enum Hook { kStart, kUpdate, kLateUpdate, kFixedUpdate, kHookCount };
    template <typename Call>
    void runHook(Hook hook, unsigned char idleBit, Call call);
    void forget(Component* component);

    void applyPendingLoad();
    void returnFreedMemory();
    void runFixedSteps();
    void runStarts();
    void runUpdates(bool late);
    void runDestroys();
    void runSystems(bool fixed);
    void awaken(Component* component);
    void wakeQueued();
    void destroyNow(GameObject* object);
    void markDestroyed(GameObject* object);
    void retireComponent(Component* component);
    void freeDestroyed();
    void compactComponents();
    [[nodiscard]] LifeId issueLife();
    void retire(LifeId& id);

    std::vector<std::unique_ptr<GameObject>> objects_;
    // Each component is on every list until it has started (kStart) or its
    // hook has turned out to be the default one; those on hidden objects are
    // parked. A frame walks only the components with something to run.
    std::array<HookList, kHookCount> hooked_{HookList(1), HookList(2), HookList(4), HookList(8)};
    std::uint64_t nextSerial_ = 1;
    std::vector<Handle<Component>> awakeQueue_;
    std::vector<ObjectHandle> destroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<Handle<Component>> componentDestroyQueue_;
    std::vector<std::uint32_t> generations_;  // per slot: the generation living in it
    std::vector<std::uint32_t> freeSlots_;
    std::uint32_t worldSerial_;
    int destroyHolds_ = 0;
    bool freeDue_ = false;  // something died since the lists were last swept
    std::vector<std::shared_ptr<System>> systems_;
    std::vector<std::shared_ptr<System>> systemsSnapshot_;
    int runningSystems_ = 0;
    std::vector<std::string> loadedNames_;
    std::string pendingLoad_;
    CoroutineScheduler coroutines_;
    double fixedAccumulator_ = 0.0;
    int currentScene_ = 0;
    int nextSceneHandle_ = 1;
    int nextSystemId_ = 1;
    int batchDepth_ = 0;
};

}  // namespace engine
