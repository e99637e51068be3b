/*
 * Casts rays at colliders whose surfaces lie at distances known by arithmetic, and checks which
 * one is hit, how far away, and on which triangle and texture coordinate. A shared fixture lines
 * up three shapes for the filtering tests, while the other tests build their own scene. The mesh
 * tests also cover when a collider takes in a changed mesh: its shape is fixed by setSharedMesh,
 * so each edit or bake has to be assigned before a ray can meet it.
 */
#include <gtest/gtest.h>

#include "engine/core/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// A quad in the local XY plane, front side towards -Z, UVs across it 0..1.
MeshPtr makeQuad(float size = 1.0f) {
    // The winding decides the front: for 0, 1, 2 the edges run up and then right, and their cross
    // product points to -Z. The triangles share the diagonal from corner 0 to corner 2, so
    // triangle 0 has the points with y above x and triangle 1 those with y below x.
    auto m = std::make_shared<Mesh>();
    float h = size * 0.5f;
    m->vertices = {{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}};
    m->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    m->triangles = {0, 1, 2, 0, 2, 3};
    return m;
}

// Three shapes on one line, so that taking one out of a query exposes the next. The surfaces
// follow from centre and half extent: the sphere at 2.5 - 0.5 = 2, the box at 4.5 - 0.5 = 4, and
// the flat quad at its own position, 6.
class RaycastTest : public ::testing::Test {
  protected:
    World world;
    SphereCollider* sphere = nullptr;
    BoxCollider* box = nullptr;
    MeshCollider* mesh = nullptr;
    const Ray forward{{0, 0, 0}, {0, 0, 1}};

    void SetUp() override {
        // Along +Z: a sphere surface at 2, a box face at 4, a quad at 6.
        GameObject* s = GameObject::Create("Sphere");
        s->transform().localPosition = {0, 0, 2.5f};
        sphere = s->AddComponent<SphereCollider>();
        GameObject* b = GameObject::Create("Box");
        b->transform().localPosition = {0, 0, 4.5f};
        // A layer of its own lets a mask drop the box alone, as ~(1 << 8) does below.
        b->layer = 8;
        box = b->AddComponent<BoxCollider>();
        GameObject* q = GameObject::Create("Quad");
        q->transform().localPosition = {0, 0, 6};
        mesh = q->AddComponent<MeshCollider>();
        mesh->setSharedMesh(makeQuad(4.0f));
    }
};

// Each case changes the sphere or narrows the query, then names the collider that must now be
// nearest. With the sphere disabled the box is next at 4, so a limit of 3.5 finds nothing.
TEST_F(RaycastTest, NearestHitWinsAndFiltersApply) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        float maxDistance;
        int mask;
        const char* expected;  // nullptr: no hit
        float distance;
    } cases[] = {
        {"all three", [] {}, Physics::kInfinity, Physics::DefaultRaycastLayers, "Sphere", 2.0f},
        {"sphere disabled", [&] { sphere->enabled = false; }, Physics::kInfinity,
         Physics::DefaultRaycastLayers, "Box", 4.0f},
        {"too short", [&] { sphere->enabled = false; }, 3.5f, Physics::DefaultRaycastLayers,
         nullptr, 0},
        {"box layer masked out", [&] { sphere->gameObject().SetActive(false); }, 100.0f, ~(1 << 8),
         "Quad", 6.0f},
        {"sphere a trigger, triggers hit", [&] { sphere->isTrigger = true; }, 100.0f,
         Physics::DefaultRaycastLayers, "Sphere", 2.0f},
        {"ignore-raycast layer", [&] { sphere->gameObject().layer = 2; }, 100.0f,
         Physics::DefaultRaycastLayers, "Box", 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so the sphere is put back to its plain state first;
        // otherwise one case's change would leak into the next.
        sphere->enabled = true;
        sphere->isTrigger = false;
        sphere->gameObject().layer = 0;
        sphere->gameObject().SetActive(true);
        c.arrange();
        RaycastHit hit;
        bool found = Physics::Raycast(forward, hit, c.maxDistance, c.mask);
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.collider->gameObject().name, c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        // The ray starts at the origin along +Z with length 1, so the hit's z equals its distance.
        EXPECT_NEAR(hit.point.z, c.distance, 1e-4f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
        EXPECT_EQ(hit.transform(), &hit.collider->transform());
    }
}

TEST_F(RaycastTest, TriggersCanBeLeftOutAndAllHitsAreListedNearestFirst) {
    sphere->isTrigger = true;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit, 100.0f, Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, box);
    // Called without a trigger argument, RaycastAll lists the trigger sphere again, in contrast to
    // the Ignore query above.
    auto all = Physics::RaycastAll(forward);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, sphere);
    EXPECT_EQ(all[1].collider, box);
    EXPECT_EQ(all[2].collider, mesh);
    EXPECT_EQ(all[2].triangleIndex >= 0, true);
    // Only a mesh hit carries a triangle number; the sphere reports -1.
    EXPECT_EQ(all[0].triangleIndex, -1);
}

TEST_F(RaycastTest, RaysStartingInsideOrBehindMissThatShape) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 4.5f}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider, mesh);  // from inside the box: the box is not hit
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 2.5f}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider, box);  // from inside the sphere
    // The quad's back side does not stop a ray unless asked.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 7}, {0, 0, -1}), hit, 0.5f));
    // The quad is 1 unit away, well within the limit of 10, so it is the side hit that decides
    // here.
    EXPECT_FALSE(mesh->Raycast(Ray({0, 0, 7}, {0, 0, -1}), hit, 10.0f));
    // The setting is static and outlives this test, hence the reset below. The check in between is
    // an EXPECT, which carries on after a failure and so still reaches that reset.
    Physics::queriesHitBackfaces = true;
    EXPECT_TRUE(mesh->Raycast(Ray({0, 0, 7}, {0, 0, -1}), hit, 10.0f));
    EXPECT_NEAR(hit.normal.z, 1.0f, 1e-5f);  // facing the ray's side
    Physics::resetSettings();
    // A zero direction hits nothing.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1e-7f}), hit));
}

TEST(RaycastShapesTest, TurnedAndScaledShapes) {
    World world;
    GameObject* b = GameObject::Create("Box");
    b->transform().localPosition = {0, 0, 10};
    b->transform().localRotation = Quaternion::Euler(0, 45, 0);
    b->transform().localScale = {2, 1, 2};
    b->AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    // The corner of a 2 x 2 square turned 45 degrees sits sqrt(2) in front of its centre.
    EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(2.0f), 1e-4f);

    GameObject* c = GameObject::Create("Capsule");
    c->transform().localPosition = {5, 0, 0};
    auto* cap = c->AddComponent<CapsuleCollider>();
    cap->radius = 0.5f;
    cap->height = 3.0f;
    // With height 3 and radius 0.5 the cap centres sit at y = 1.5 - 0.5 = 1 and its mirror -1. A
    // ray at 1.2 passes 0.2 above the upper centre, where the half chord is sqrt(0.25 - 0.04),
    // about 0.458, giving a distance near 4.542. The ray at 1.6 clears the top at 1.5.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 1.2f, 0}, {1, 0, 0}), hit));
    EXPECT_EQ(hit.collider, cap);
    EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(0.25f - 0.04f), 1e-4f);  // on the upper cap
    EXPECT_FALSE(Physics::Raycast(Ray({0, 1.6f, 0}, {1, 0, 0}), hit));
}

// The quad is moved, scaled and turned at once, yet its texture coordinates must still follow its
// own space: uv is the local point plus 0.5. Local (-0.25, 0.25) lands at world (1.5, 2.5, 3),
// with x mirrored by the half turn, and still reads (0.25, 0.75).
TEST(MeshRaycastTest, TextureCoordinateIsInterpolatedOnTheHitTriangle) {
    World world;
    GameObject* q = GameObject::Create("make_face");
    q->transform().localPosition = {1, 2, 3};
    q->transform().localScale = {2, 2, 2};
    q->transform().localRotation = Quaternion::Euler(0, 180, 0);  // front now faces +Z
    auto* mc = q->AddComponent<MeshCollider>();
    mc->setSharedMesh(makeQuad());
    struct Case {
        glm::vec2 local;  // point on the quad in its own space
        glm::vec2 uv;
        // -1 leaves the triangle unchecked: the centre and the corner lie on the shared diagonal,
        // where either triangle is a fair answer.
        int triangle;
    } cases[] = {{{0, 0}, {0.5f, 0.5f}, -1},
                 {{-0.25f, 0.25f}, {0.25f, 0.75f}, 0},
                 {{0.4f, -0.3f}, {0.9f, 0.2f}, 1},
                 {{-0.5f, -0.5f}, {0, 0}, -1}};
    for (const Case& c : cases) {
        glm::vec3 target = q->transform().TransformPoint({c.local, 0});
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Ray(target + glm::vec3(0, 0, 5), {0, 0, -1}), hit));
        EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);
        EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-4f);
        EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-4f);
        if (c.triangle >= 0) {
            EXPECT_EQ(hit.triangleIndex, c.triangle);
        }
        EXPECT_NEAR(hit.normal.z, 1.0f, 1e-5f);
        glm::vec3 bary = hit.barycentricCoordinate;
        EXPECT_NEAR(bary.x + bary.y + bary.z, 1.0f, 1e-5f);
    }
}

TEST(MeshRaycastTest, BakedPoseMovesTheColliderOnlyWhenAssigned) {
    World world;
    GameObject* face = GameObject::Create("Face");
    auto* smr = face->AddComponent<SkinnedMeshRenderer>();
    auto mesh = makeQuad(2.0f);
    // At full weight the shape moves all four vertices 0.5 towards the probe, so weight 100 gives
    // a distance of 2.5, 50 gives 2.75 and 0 gives 3.
    mesh->AddBlendShapeFrame("nose_high", std::vector<glm::vec3>(4, {0, 0, -0.5f}));
    smr->setSharedMesh(mesh);
    auto* mc = face->AddComponent<MeshCollider>();
    mc->setSharedMesh(mesh);
    const Ray probe({0.2f, 0.3f, -3}, {0, 0, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(probe, hit));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);

    const float weights[] = {100.0f, 50.0f, 0.0f};
    const float distances[] = {2.5f, 2.75f, 3.0f};
    for (int i = 0; i < 3; ++i) {
        smr->SetBlendShapeWeight(smr->GetBlendShapeIndex("nose_high"), weights[i]);
        // Cast between the weight change and the new bake, to show that the weight alone does not
        // move the collider.
        ASSERT_TRUE(Physics::Raycast(probe, hit));
        float before = hit.distance;
        // A new mesh each round leaves the one the collider still holds untouched until
        // setSharedMesh swaps it.
        auto baked = std::make_shared<Mesh>();
        smr->BakeMesh(*baked);
        mc->setSharedMesh(baked);
        ASSERT_TRUE(Physics::Raycast(probe, hit));
        EXPECT_NEAR(hit.distance, distances[i], 1e-4f);
        // The bake must keep the uvs: on a quad of size 2, x = 0.2 reads (0.2 + 1) / 2 = 0.6 and y
        // = 0.3 reads 0.65.
        EXPECT_NEAR(hit.textureCoord.x, 0.6f, 1e-4f);
        EXPECT_NEAR(hit.textureCoord.y, 0.65f, 1e-4f);
        if (i == 1) {
            EXPECT_NEAR(before, 2.5f, 1e-4f);  // the old bake held until replaced
        }
    }
    // Editing a mesh after assigning it changes nothing until it is assigned again,
    // but its texture coordinates are read when hit.
    mc->sharedMesh()->vertices.assign(4, glm::vec3(9.0f));
    // With one value at all four vertices, interpolation gives 0.125 wherever the ray lands, so
    // the check depends only on the uvs being read now.
    mc->sharedMesh()->uv.assign(4, glm::vec2(0.125f));
    ASSERT_TRUE(Physics::Raycast(probe, hit));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.x, 0.125f, 1e-5f);
    mc->setSharedMesh(nullptr);
    EXPECT_FALSE(Physics::Raycast(probe, hit));
}

// A second collider given the same mesh reuses the tree cooked for the first
// only while the mesh is unchanged.
TEST(MeshRaycastTest, AMeshGivenAgainIsCookedAsItIsNow) {
    World world;
    auto mesh = makeQuad(2.0f);
    GameObject::Create("A")->AddComponent<MeshCollider>()->setSharedMesh(mesh);
    // Edits the very mesh object the first collider was given, so recognising it by pointer alone
    // would hand the second collider the old shape and a distance of 3 instead of 4.
    for (glm::vec3& v : mesh->vertices) v.z = 1.0f;
    auto* second = GameObject::Create("B")->AddComponent<MeshCollider>();
    second->setSharedMesh(mesh);
    RaycastHit hit;
    // Asks this collider alone, as A still stands at z = 0 and would be the nearer hit in a query
    // of the whole world.
    ASSERT_TRUE(second->Raycast(Ray({0.2f, 0.3f, -3}, {0, 0, 1}), hit, 10.0f));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    auto* third = GameObject::Create("C")->AddComponent<MeshCollider>();
    third->setSharedMesh(mesh);
    ASSERT_TRUE(third->Raycast(Ray({0.2f, 0.3f, -3}, {0, 0, 1}), hit, 10.0f));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
}

TEST(MeshRaycastTest, ManyTrianglesFindTheNearest) {
    World world;
    // A 64 x 64 grid bent into a bowl: the BVH must find the same hit as brute force.
    auto m = std::make_shared<Mesh>();
    const int n = 64;
    for (int y = 0; y <= n; ++y)
        for (int x = 0; x <= n; ++x) {
            float u = static_cast<float>(x) / n, v = static_cast<float>(y) / n;
            float px = u * 2 - 1, py = v * 2 - 1;
            m->vertices.push_back({px, py, 0.3f * (px * px + py * py)});
            m->uv.push_back({u, v});
        }
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Rows hold n + 1 vertices, so i + n + 1 is the vertex one row up. The winding matches
            // makeQuad, which turns the front towards the rays coming from -Z.
            int i = y * (n + 1) + x;
            m->triangles.insert(m->triangles.end(), {i, i + n + 1, i + n + 2, i, i + n + 2, i + 1});
        }
    auto* mc = GameObject::Create("Bowl")->AddComponent<MeshCollider>();
    mc->setSharedMesh(m);
    for (float px : {-0.77f, -0.2f, 0.0f, 0.31f, 0.9f})
        for (float py : {-0.6f, 0.05f, 0.83f}) {
            RaycastHit hit;
            ASSERT_TRUE(Physics::Raycast(Ray({px, py, -2}, {0, 0, 1}), hit));
            // The expected height comes from the bowl's formula, while the ray meets flat
            // triangles between its points. With cells 2 / 64 wide the two differ by at most about
            // 0.00015, well inside the tolerance.
            EXPECT_NEAR(hit.point.z, 0.3f * (px * px + py * py), 2e-3f);
            EXPECT_NEAR(hit.textureCoord.x, (px + 1) / 2, 1e-3f);
            EXPECT_NEAR(hit.textureCoord.y, (py + 1) / 2, 1e-3f);
        }
}

}  // namespace
