/*
 * Steps a small world holding a trigger box and a solid sphere, and checks which enter, stay and
 * exit calls reach the components on both sides. Listeners append a line per call to one global
 * log, and the fixture's step() clears that log, advances the world by one fixed step and returns
 * what was written. Most expectations compare the whole log, so the order of the calls is checked
 * as well as their number. Later tests call the exact overlap check directly, and the last one
 * measures the heap over many short-lived colliders.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include <string>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Shared by all listeners, so entries from different objects keep the order in which the hooks
// ran. Being global it outlives a test, which is why SetUp clears it.
std::vector<std::string> g_log;

// An entry reads listener:event:other. The first name is the object this component sits on, which
// need not be the one with the collider: a body's object is also told about its child's collider.
class ContactLog : public Component {
  public:
    void OnTriggerEnter(Collider& other) override { add("enter", other); }
    void OnTriggerStay(Collider& other) override { add("stay", other); }
    void OnTriggerExit(Collider& other) override { add("exit", other); }

  private:
    void add(const char* what, Collider& other) {
        g_log.push_back(gameObject().name + ":" + what + ":" + other.gameObject().name);
    }
};

class TriggerContactTest : public ::testing::Test {
  protected:
    // Declared before the two objects because members are initialised in this order, so the world
    // exists by the time the Create calls run.
    World world;
    GameObject* zone = GameObject::Create("Zone");
    GameObject* ball = GameObject::Create("Ball");
    SphereCollider* ballCollider = nullptr;

    // Fills in the objects that zone and ball point to and creates neither. One test relies on
    // this and calls it again by hand after replacing both.
    void SetUp() override {
        g_log.clear();
        auto* box = zone->AddComponent<BoxCollider>();
        box->isTrigger = true;
        // Full edge lengths: around the origin the box reaches from -1 to 1 on each axis.
        box->size = {2, 2, 2};
        zone->AddComponent<ContactLog>();
        ballCollider = ball->AddComponent<SphereCollider>();
        ballCollider->radius = 0.5f;
        ball->AddComponent<ContactLog>();
        // The ball covers x from 4.5 to 5.5, well clear of the zone's face at 1, so a test starts
        // without a contact.
        ball->transform().localPosition = {5, 0, 0};
    }
    // Looked up on each call, since a test may have replaced the zone since the last one.
    BoxCollider* zoneBox() const { return zone->GetComponent<BoxCollider>(); }
    // One fixed step per call.
    std::vector<std::string> step() {
        // Without this the result would also hold the entries of earlier steps.
        g_log.clear();
        world.step(0.02f);
        return g_log;
    }
    using Log = std::vector<std::string>;
};

TEST_F(TriggerContactTest, EnterStayExitAsTheBallPassesThrough) {
    EXPECT_EQ(step(), Log{});
    ball->transform().localPosition = {1.4f, 0, 0};  // touching the face at x = 1
    EXPECT_EQ(step(), (Log{"Zone:enter:Ball", "Ball:enter:Zone"}));
    EXPECT_EQ(step(), (Log{"Zone:stay:Ball", "Ball:stay:Zone"}));
    ball->transform().localPosition = {0, 0, 0};
    EXPECT_EQ(step(), (Log{"Zone:stay:Ball", "Ball:stay:Zone"}));
    // The ball's near side is at -1.6 + 0.5 = -1.1, just past the face at -1. The exit is reported
    // once, and the step after it is silent.
    ball->transform().localPosition = {-1.6f, 0, 0};
    EXPECT_EQ(step(), (Log{"Zone:exit:Ball", "Ball:exit:Zone"}));
    EXPECT_EQ(step(), Log{});
}

// The sweep along x meets a pair from whichever side comes first, solid or trigger.
TEST_F(TriggerContactTest, ContactsAreFoundWhicheverSideComesFirst) {
    const glm::vec3 places[] = {{-1.4f, 0, 0}, {1.4f, 0, 0},  {0, 0, 0},
                                {0, -1.4f, 0}, {-1.4f, 0, 1}, {-0.9f, 0.9f, 0.9f}};
    for (const glm::vec3& at : places) {
        SCOPED_TRACE(at.x);
        // Parting the pair first makes the next contact a fresh enter. The exits this step may log
        // are dropped, because the next step() clears them.
        ball->transform().localPosition = {9, 9, 9};
        step();
        ball->transform().localPosition = at;
        EXPECT_EQ(step(), (Log{"Zone:enter:Ball", "Ball:enter:Zone"}));
    }
}

// Time left over from a call is carried into the next one: the first 0.01 runs no fixed step, the
// second completes one and both sides hear their enter.
TEST_F(TriggerContactTest, FramesWithoutAFixedStepReportNothing) {
    ball->transform().localPosition = {0, 0, 0};
    g_log.clear();
    world.step(0.01f);  // half a fixed step
    EXPECT_TRUE(g_log.empty());
    world.step(0.01f);
    EXPECT_EQ(g_log.size(), 2u);
}

// A contact ended by disabling or deactivating is forgotten silently. Switching on again gives
// enter and not stay, which shows that the old pair was not kept.
TEST_F(TriggerContactTest, SwitchingOffEndsTheContactWithoutExit) {
    ball->transform().localPosition = {0, 0, 0};
    step();
    ballCollider->enabled = false;
    EXPECT_EQ(step(), Log{});
    ballCollider->enabled = true;
    EXPECT_EQ(step(), (Log{"Zone:enter:Ball", "Ball:enter:Zone"}));
    ball->SetActive(false);
    EXPECT_EQ(step(), Log{});
    ball->SetActive(true);
    EXPECT_EQ(step(), (Log{"Zone:enter:Ball", "Ball:enter:Zone"}));
    Object::Destroy(ball);
    // A step of no length goes between the Destroy and the logged step. The ball pointer must not
    // be used from here on.
    world.step(0.0f);
    EXPECT_EQ(step(), Log{});
}

TEST_F(TriggerContactTest, TwoSolidCollidersNeverReport) {
    zone->GetComponent<BoxCollider>()->isTrigger = false;
    ball->transform().localPosition = {0, 0, 0};
    EXPECT_EQ(step(), Log{});
}

TEST_F(TriggerContactTest, ExitsComeAfterTheStaysOfTheSameStep) {
    GameObject* second = GameObject::Create("Zone2");
    // Zone2 covers x from 1.8 to 3.8. At 1.4 the ball covers 0.9 to 1.9 and overlaps both zones by
    // 0.1; at 1.2 it covers 0.7 to 1.7, still in Zone but 0.1 short of Zone2.
    second->transform().localPosition = {2.8f, 0, 0};
    auto* box = second->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {2, 2, 2};
    ball->transform().localPosition = {1.4f, 0, 0};  // in both
    EXPECT_EQ(step().size(), 3u);                    // Zone2 has no listener of its own
    ball->transform().localPosition = {1.2f, 0, 0};  // left Zone2 only
    Log log = step();
    // The three entries are two stays between Zone and Ball and the ball's exit from Zone2.
    // Asserted, because the indexing below would run past a shorter log.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "Zone:stay:Ball");
    EXPECT_EQ(log[2], "Ball:exit:Zone2");
}

TEST_F(TriggerContactTest, ChildColliderAlsoReportsToItsBodysObject) {
    GameObject* tool = GameObject::Create("Tool");
    tool->AddComponent<Rigidbody>()->isKinematic = true;
    tool->AddComponent<ContactLog>();
    // Tip has the collider but no listener, Tool has the body and the listener but no collider.
    // The zone is therefore told of Tip, while the zone's arrival is heard by Tool.
    GameObject* tip = GameObject::Create("Tip", tool);
    tip->AddComponent<SphereCollider>()->radius = 0.1f;
    tool->transform().localPosition = {0, 0.5f, 0};
    ball->transform().localPosition = {9, 9, 9};
    Log log = step();
    EXPECT_EQ(log, (Log{"Zone:enter:Tip", "Tool:enter:Zone"}));
}

TEST_F(TriggerContactTest, HooksMayDestroyTheOtherSideAtOnce) {
    // Destroys the other object in the middle of the reporting, so whatever walks the contacts
    // must cope with a collider vanishing between the calls for its two sides.
    class Eraser : public Component {
      public:
        void OnTriggerEnter(Collider& other) override {
            Object::DestroyImmediate(&other.gameObject());
        }
    };
    zone->AddComponent<Eraser>();
    ball->transform().localPosition = {0, 0, 0};
    Log log = step();
    EXPECT_EQ(log, (Log{"Zone:enter:Ball"}));  // the ball is gone before it hears
    EXPECT_EQ(GameObject::Find("Ball"), nullptr);
    // The destroyed ball leaves nothing behind: the zone hears neither a stay nor an exit for it.
    EXPECT_EQ(step(), Log{});
}

// Hooks left at the default are skipped from then on; the overridden ones of
// the same component are still called every time.
TEST_F(TriggerContactTest, AComponentWithOnlySomeHooksHearsThoseEveryTime) {
    class ExitOnly : public Component {
      public:
        void OnTriggerExit(Collider& other) override {
            g_log.push_back("exit-only:" + other.gameObject().name);
        }
    };
    GameObject* marker = GameObject::Create("Marker");
    marker->AddComponent<SphereCollider>()->radius = 0.2f;
    marker->AddComponent<ExitOnly>();
    marker->transform().localPosition = {9, 9, 9};
    // The second pass matters: by then the hooks left at their default have been called once, and
    // the exit hook must still be heard.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        marker->transform().localPosition = {0, 0, 0};
        EXPECT_EQ(step(), (Log{"Zone:enter:Marker"}));
        EXPECT_EQ(step(), (Log{"Zone:stay:Marker"}));
        marker->transform().localPosition = {9, 9, 9};
        EXPECT_EQ(step(), (Log{"Zone:exit:Marker", "exit-only:Zone"}));
    }
}

// A pair that stands still keeps last step's answer; each change here is one
// the kept answer must notice. The ball starts by the zone's corner, inside
// its bounds but clear of the box, so only the exact shape test sees it come.
TEST_F(TriggerContactTest, AStillPairNoticesEveryChangeThatBringsItTogether) {
    // The changes are plain function pointers, so their lambdas cannot capture; the objects they
    // alter are handed over in this struct.
    struct Pair {
        GameObject& zone;
        BoxCollider& box;
        GameObject& ball;
        SphereCollider& sphere;
    };
    // The ball's centre is 0.57 from the corner at (1, 1) and its radius is 0.5. Moving it to x =
    // 1.2 makes the distance sqrt(0.04 + 0.16) = 0.45, and a radius of 0.7 reaches across the
    // 0.57. Most of the others bring centre and corner to 0.28 apart, for instance a zone of size
    // 2.4 with its corner at 1.2.
    struct Case {
        const char* what;
        void (*change)(const Pair&);
    } cases[] = {
        {"ball moved", [](const Pair& p) { p.ball.transform().localPosition.x = 1.2f; }},
        {"ball radius", [](const Pair& p) { p.sphere.radius = 0.7f; }},
        {"ball centre",
         [](const Pair& p) {
             p.sphere.center = {-0.2f, -0.2f, 0};
         }},
        {"zone size",
         [](const Pair& p) {
             p.box.size = {2.4f, 2.4f, 2.4f};
         }},
        {"zone centre",
         [](const Pair& p) {
             p.box.center = {0.2f, 0.2f, 0};
         }},
        {"zone scaled",
         [](const Pair& p) {
             p.zone.transform().localScale = {1.2f, 1.2f, 1};
         }},
        {"zone's parent moved",
         [](const Pair& p) {
             // The holder is moved only after it has taken the zone in, so the zone's own local
             // values stay as they were. Only a check of the placement in the world can notice the
             // change.
             GameObject* holder = GameObject::Create("Holder");
             p.zone.SetParent(holder);
             holder->transform().localPosition = {0.2f, 0.2f, 0};
         }},
        {"zone's parent scaled",
         [](const Pair& p) {
             GameObject* holder = GameObject::Create("Holder");
             p.zone.SetParent(holder);
             holder->transform().localScale = glm::vec3(1.2f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ball->transform().localPosition = {1.4f, 1.4f, 0};  // 0.57 from the corner
        EXPECT_EQ(step(), Log{});
        // The first step works the answer out, the second meets an unchanged pair, so the change
        // that follows has a kept answer to overturn.
        EXPECT_EQ(step(), Log{});
        c.change({*zone, *zoneBox(), *ball, *ballCollider});
        EXPECT_EQ(step(), (Log{"Zone:enter:Ball", "Ball:enter:Zone"}));
        // A fresh zone and ball for the next case.
        for (GameObject* o : {zone, ball, GameObject::Find("Holder")})
            if (o) Object::DestroyImmediate(o);
        // Both members point to destroyed objects here, and they must be replaced before SetUp
        // adds components through them.
        zone = GameObject::Create("Zone");
        ball = GameObject::Create("Ball");
        SetUp();
    }
}

TEST_F(TriggerContactTest, ARecookedMeshIsTestedAgain) {
    Object::DestroyImmediate(zone);
    GameObject* wall = GameObject::Create("Wall");
    auto* mesh = wall->AddComponent<MeshCollider>();
    mesh->isTrigger = true;
    wall->AddComponent<ContactLog>();
    // A 2 by 2 square facing along z, made of two triangles that share the diagonal from vertex 0
    // to 2. Each call returns a new mesh.
    auto quadAt = [](float z) {
        auto m = std::make_shared<Mesh>();
        m->vertices = {{-1, -1, z}, {-1, 1, z}, {1, 1, z}, {1, -1, z}};
        m->triangles = {0, 1, 2, 0, 2, 3};
        return m;
    };
    // Both meshes' bounds meet the ball's; only the second one reaches it.
    auto far = quadAt(0.0f);
    // Vertex 4 stretches the bounds up to z = 2, past the ball's 0.7 to 1.7. The ball's centre is
    // still 1.2 from the square and 1 from the upright triangle, both beyond its radius of 0.5.
    // The second mesh lies 0.2 from the centre.
    far->vertices.push_back({1, -1, 2});
    far->triangles.insert(far->triangles.end(), {0, 3, 4});  // upright, along y = -1
    mesh->setSharedMesh(far);
    ball->transform().localPosition = {0, 0, 1.2f};
    EXPECT_EQ(step(), Log{});
    EXPECT_EQ(step(), Log{});
    mesh->setSharedMesh(quadAt(1.0f));
    EXPECT_EQ(step(), (Log{"Ball:enter:Wall", "Wall:enter:Ball"}));  // the ball joined first
}

// Contact shapes against each other, including a mesh seen triangle by triangle.
TEST(OverlapTest, ShapePairs) {
    World world;
    auto boxAt = [](glm::vec3 p, glm::vec3 euler, glm::vec3 size) {
        GameObject* o = GameObject::Create("B");
        o->transform().localPosition = p;
        o->transform().localRotation = Quaternion::Euler(euler);
        auto* b = o->AddComponent<BoxCollider>();
        b->size = size;
        return b;
    };
    auto sphereAt = [](glm::vec3 p, float r) {
        GameObject* o = GameObject::Create("S");
        o->transform().localPosition = p;
        auto* s = o->AddComponent<SphereCollider>();
        s->radius = r;
        return s;
    };
    auto* unit = boxAt({0, 0, 0}, {0, 0, 0}, {2, 2, 2});
    auto* quad = GameObject::Create("Q")->AddComponent<MeshCollider>();
    auto m = std::make_shared<Mesh>();
    m->vertices = {{-1, -1, 5}, {-1, 1, 5}, {1, 1, 5}, {1, -1, 5}};
    m->triangles = {0, 1, 2, 0, 2, 3};
    quad->setSharedMesh(m);

    // Near misses and near hits in pairs. A sphere at (1.5, 1.5) is 0.71 from the box corner,
    // beyond its radius of 0.6, while at (1.4, 1.4) it is 0.57 away. The box turned by 45 degrees
    // reaches 1.41 along x, so from 2.3 it gets to 0.89, inside the face at 1. Beside the quad the
    // sphere is sqrt(0.45² + 0.2²) = 0.49 away with a radius of 0.4.
    struct Case {
        const char* what;
        Collider* a;
        Collider* b;
        bool touching;
    } cases[] = {
        {"spheres apart", sphereAt({3, 0, 0}, 1), sphereAt({5.1f, 0, 0}, 1), false},
        {"spheres touching", sphereAt({3, 3, 0}, 1), sphereAt({4.9f, 3, 0}, 1), true},
        {"sphere by a box corner, outside", unit, sphereAt({1.5f, 1.5f, 0}, 0.6f), false},
        {"sphere by a box corner, touching", unit, sphereAt({1.4f, 1.4f, 0}, 0.6f), true},
        {"turned box corner reaches", unit, boxAt({2.3f, 0, 0}, {0, 0, 45}, {2, 2, 2}), true},
        {"turned box edge clear of the corner", unit, boxAt({2.2f, 2.2f, 0}, {0, 0, 45}, {2, 2, 2}),
         false},
        {"turned box corner short", unit, boxAt({2.5f, 0, 0}, {0, 45, 45}, {1, 1, 1}), false},
        {"boxes whose bounds meet but not the boxes", boxAt({10, 0, 0}, {0, 0, 45}, {2, 2, 2}),
         boxAt({11.5f, 1.5f, 0}, {0, 0, 0}, {1, 1, 1}), false},
        {"sphere on the quad", quad, sphereAt({0.3f, 0.2f, 5.4f}, 0.5f), true},
        {"sphere beside the quad", quad, sphereAt({1.45f, 0, 5.2f}, 0.4f), false},
        {"box through the quad", quad, boxAt({0.5f, 0.5f, 5}, {30, 0, 0}, {0.2f, 0.2f, 0.2f}),
         true},
        {"box over the quad's corner gap", quad,
         boxAt({1.3f, 1.3f, 5}, {0, 0, 45}, {0.4f, 0.4f, 0.4f}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Asked both ways round, because the answer must not depend on which shape is passed
        // first.
        EXPECT_EQ(PhysicsWorld::overlaps(*c.a, *c.b), c.touching);
        EXPECT_EQ(PhysicsWorld::overlaps(*c.b, *c.a), c.touching);
    }
}

}  // namespace

// Visitors that come, touch the zone and go, by the tens of thousands (as over
// hundreds of days played): the physics state holds the live colliders only,
// so the heap in use after many visits is what it was after a few.
TEST_F(TriggerContactTest, CollidersComingAndGoingLeaveTheHeapFlat) {
    // One visit takes two fixed steps: the visitor appears at the origin inside the zone, then is
    // destroyed and a second step runs without it. A failed ASSERT leaves only this lambda, so the
    // loops below would go on.
    auto visit = [this] {
        GameObject* visitor = GameObject::Create("Visitor");
        visitor->AddComponent<SphereCollider>()->radius = 0.5f;
        visitor->AddComponent<ContactLog>();
        ASSERT_EQ(step(), (Log{"Zone:enter:Visitor", "Visitor:enter:Zone"}));
        Object::Destroy(visitor);
        step();
    };
    // Large blocks are mapped apart from the heap's arena, so both are counted.
    auto inUse = [] {
        const struct mallinfo2 m = mallinfo2();
        return m.uordblks + m.hblkhd;
    };
    // A warm-up, so that containers and caches reach their steady size before the first reading.
    for (int i = 0; i < 2000; ++i) visit();
    const std::size_t warm = inUse();
    for (int i = 0; i < 30000; ++i) visit();
    const std::size_t after = inUse();
    // 32 KiB over 30000 visits is about one byte a visit, so keeping even a single pointer for
    // each visitor (240000 bytes) would fail.
    EXPECT_LT(after, warm + 32 * 1024) << "heap in use grew from " << warm << " to " << after;
}
