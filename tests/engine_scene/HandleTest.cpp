/*
 * Checks when a handle to a scene object or component stops reporting its target alive. The tests
 * make objects in the fixture's World, end them in different ways and then read the handles back.
 * Destroy takes effect when the World is stepped and DestroyImmediate at once, so a check after
 * Destroy needs frame() first. Scenes go through a static registry, which is cleared around each
 * test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

class Marker : public Component {};

class HandleTest : public ::testing::Test {
  protected:
    void SetUp() override { SceneManager::clearRegistry(); }
    // Scene "a" below registers a lambda that refers to a vector inside its test, so the entry
    // must not outlast that test.
    void TearDown() override { SceneManager::clearRegistry(); }
    void frame() { world->step(1.0f / 60); }
    std::unique_ptr<World> world = std::make_unique<World>();
};

struct Ending {
    std::string name;
    std::function<void(GameObject&)> end;
    bool deadBeforeTheFrameEnds;
};

TEST_F(HandleTest, EveryWayAnObjectEndsMakesItsHandlesDead) {
    const std::vector<Ending> endings = {
        {"Destroy", [](GameObject& o) { Object::Destroy(&o); }, false},
        {"DestroyImmediate", [](GameObject& o) { Object::DestroyImmediate(&o); }, true},
        {"parent destroyed", [](GameObject& o) { Object::DestroyImmediate(o.parent()); }, true},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        auto* parent = GameObject::Create("Parent");
        auto* child = GameObject::Create("Child", parent);
        ObjectHandle object = child;
        Handle<Marker> marker = child->AddComponent<Marker>();
        ASSERT_TRUE(object.isAlive());
        ASSERT_TRUE(marker.isAlive());
        // Afterwards child may be gone, and in the last case parent too, so the checks use only
        // the handles.
        e.end(*child);
        EXPECT_EQ(object.isAlive(), !e.deadBeforeTheFrameEnds);
        frame();
        EXPECT_FALSE(object.isAlive());
        EXPECT_EQ(object.get(), nullptr);
        EXPECT_FALSE(marker.isAlive());
        // Two of the three endings leave the parent behind; it goes here so the next round starts
        // without it.
        Object::DestroyImmediate(GameObject::Find("Parent"));
    }
}

TEST_F(HandleTest, AComponentDestroyedAloneLeavesItsObjectAlive) {
    auto* object = GameObject::Create("O");
    Handle<Marker> marker = object->AddComponent<Marker>();
    ObjectHandle held = object;
    Object::Destroy(marker.get());
    frame();
    EXPECT_FALSE(marker.isAlive());
    EXPECT_TRUE(held.isAlive());
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
}

TEST_F(HandleTest, AHandleStaysDeadWhenItsSlotAndEvenItsAddressAreReused) {
    std::vector<ObjectHandle> old;
    for (int i = 0; i < 50; ++i) old.emplace_back(GameObject::Create("Old"));
    // All 50 go before any new one is made, which frees their places for reuse. A handle that
    // compared addresses alone could then take a "New" object for its "Old" one.
    for (ObjectHandle& h : old) Object::DestroyImmediate(h.get());
    std::vector<GameObject*> fresh;
    for (int i = 0; i < 50; ++i) fresh.push_back(GameObject::Create("New"));
    for (const ObjectHandle& h : old) EXPECT_FALSE(h.isAlive());
    for (GameObject* o : fresh) EXPECT_TRUE(ObjectHandle(o).isAlive());
}

TEST_F(HandleTest, SceneLoadEndsTheSceneObjectsAndKeepsTheSurvivors) {
    std::vector<ObjectHandle> built;
    SceneManager::registerScene("a", [&built] {
        for (int i = 0; i < 10; ++i) built.emplace_back(GameObject::Create("A"));
    });
    SceneManager::registerScene("b", [] {});
    SceneManager::LoadScene("a");
    frame();
    ObjectHandle keep = GameObject::Create("Keep");
    Object::DontDestroyOnLoad(keep.get());
    SceneManager::LoadScene("b");
    frame();
    for (const ObjectHandle& h : built) EXPECT_FALSE(h.isAlive());
    EXPECT_TRUE(keep.isAlive());
}

TEST_F(HandleTest, AHandleFromAnEndedWorldIsDeadInTheNextOne) {
    ObjectHandle old = GameObject::Create("O");
    // Reset first, since assigning a new World directly would build it while the old one still
    // existed. It also lets the old handle be read with no World at all.
    world.reset();
    EXPECT_FALSE(old.isAlive());
    world = std::make_unique<World>();
    auto* fresh = GameObject::Create("O");  // the first slot of the new World
    EXPECT_FALSE(old.isAlive());
    EXPECT_TRUE(ObjectHandle(fresh).isAlive());
}

TEST_F(HandleTest, NullAndUpcastHandlesReadLikePointers) {
    ObjectHandle none;
    EXPECT_FALSE(none.isAlive());
    EXPECT_TRUE(none == nullptr);
    Handle<Marker> marker = GameObject::Create("O")->AddComponent<Marker>();
    Handle<Component> base = marker;
    EXPECT_EQ(base.get(), static_cast<Component*>(marker.get()));
    Object::DestroyImmediate(&marker->gameObject());
    EXPECT_EQ(base.get(), nullptr);
}

}  // namespace
