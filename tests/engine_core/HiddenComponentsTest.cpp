// Components on hidden objects are set aside by the frame and put back when
// their object is shown: the hooks must still run exactly as a walk over every
// component in creation order would run them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

std::vector<std::string> g_log;

class Probe : public Component {
  public:
    std::string tag;
    std::function<void()> onUpdate;
    void Start() override { g_log.push_back(tag + ".Start"); }
    void Update() override {
        g_log.push_back(tag);
        if (onUpdate) onUpdate();
    }
};

// Only a LateUpdate: its Update and FixedUpdate are the default ones.
class LateOnly : public Component {
  public:
    void LateUpdate() override { g_log.push_back("late"); }
};

class HiddenComponentsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_log.clear();
        for (const char* tag : {"a", "b", "c"}) {
            GameObject* o = GameObject::Create(tag);
            objects.push_back(o);
            probes.push_back(o->AddComponent<Probe>());
            probes.back()->tag = tag;
        }
        frame();
    }
    std::vector<std::string> frame() {
        g_log.clear();
        world.step(1.0f / 60);
        return g_log;
    }
    using Log = std::vector<std::string>;
    World world;
    std::vector<GameObject*> objects;
    std::vector<Probe*> probes;
};

TEST_F(HiddenComponentsTest, ShownAgainTheyRunInCreationOrder) {
    objects[1]->SetActive(false);
    EXPECT_EQ(frame(), (Log{"a", "c"}));
    EXPECT_EQ(frame(), (Log{"a", "c"}));
    objects[1]->SetActive(true);
    EXPECT_EQ(frame(), (Log{"a", "b", "c"}));

    // Hidden through a parent, and shown by leaving it.
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    objects[0]->SetParent(hidden);
    objects[2]->SetParent(hidden);
    EXPECT_EQ(frame(), (Log{"b"}));
    objects[2]->SetParent(nullptr);
    hidden->SetActive(true);
    EXPECT_EQ(frame(), (Log{"a", "b", "c"}));
}

// One component shows another's object during its Update: one created later
// runs in that same frame, one created earlier from the next frame on.
TEST_F(HiddenComponentsTest, ShownDuringTheFrameRunWhenTheWalkReachesThem) {
    struct Case {
        int shower, shown;
        std::vector<std::string> thisFrame;
    };
    const Case cases[] = {
        {0, 2, {"a", "b", "c"}},
        {2, 0, {"b", "c"}},
        {1, 0, {"b", "c"}},
        {1, 2, {"a", "b", "c"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(probes[k.shower]->tag + " shows " + probes[k.shown]->tag);
        objects[k.shown]->SetActive(false);
        frame();
        probes[k.shower]->onUpdate = [this, k] { objects[k.shown]->SetActive(true); };
        EXPECT_EQ(frame(), k.thisFrame);
        probes[k.shower]->onUpdate = nullptr;
        EXPECT_EQ(frame(), (Log{"a", "b", "c"}));
    }
}

TEST_F(HiddenComponentsTest, HidingAndDestroyingDuringTheFrame) {
    probes[0]->onUpdate = [this] {
        objects[1]->SetActive(false);
        world.destroyImmediate(objects[2]);
    };
    EXPECT_EQ(frame(), (Log{"a"}));
    probes[0]->onUpdate = nullptr;
    EXPECT_EQ(frame(), (Log{"a"}));
    objects[1]->SetActive(true);
    EXPECT_EQ(frame(), (Log{"a", "b"}));
    // Destroyed while hidden: never heard of again.
    objects[1]->SetActive(false);
    frame();
    world.destroyImmediate(objects[1]);
    EXPECT_EQ(frame(), (Log{"a"}));
}

TEST_F(HiddenComponentsTest, AddedToAHiddenObjectStartsWhenShown) {
    objects[1]->SetActive(false);
    auto* late = objects[1]->AddComponent<Probe>();
    late->tag = "b2";
    EXPECT_EQ(frame(), (Log{"a", "c"}));
    objects[1]->SetActive(true);
    // Created last, so it runs last.
    EXPECT_EQ(frame(), (Log{"b2.Start", "a", "b", "c", "b2"}));
}

TEST_F(HiddenComponentsTest, ADisabledComponentComesBackWhenEnabled) {
    probes[1]->enabled = false;
    EXPECT_EQ(frame(), (Log{"a", "c"}));
    probes[1]->enabled = true;
    EXPECT_EQ(frame(), (Log{"a", "b", "c"}));
}

TEST_F(HiddenComponentsTest, ADefaultUpdateDoesNotStopTheOtherHooks) {
    objects[1]->AddComponent<LateOnly>();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(frame(), (Log{"a", "b", "c", "late"}));
    objects[1]->SetActive(false);
    EXPECT_EQ(frame(), (Log{"a", "c"}));
    objects[1]->SetActive(true);
    EXPECT_EQ(frame(), (Log{"a", "b", "c", "late"}));
}

}  // namespace
