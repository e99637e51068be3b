/*
 * Tests mesh geometry and blend shape baking on one small quad. The mesh tests work on the quad
 * directly, checking winding, bounds and the split into submeshes. The skinned tests assign it to
 * a renderer, set shape weights in percent and bake into a separate mesh, so the source can be
 * checked for staying unmoved. Missing shapes, a missing mesh and short delta lists must be
 * tolerated.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// A unit quad in the XY plane facing -Z, with two shapes that move it.
MeshPtr makeQuad() {
    auto m = std::make_shared<Mesh>();
    m->vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    m->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    m->triangles = {0, 1, 2, 0, 2, 3};
    // Needs the vertices and triangles already filled in. For the first triangle the edges (0,1,0)
    // and (1,1,0) have the cross product (0,0,-1), hence normals along -Z.
    m->RecalculateNormals();
    // Shapes are indexed in the order they are added: push is 0 and lift is 1. Each delta is the
    // offset of one vertex at weight 100.
    m->AddBlendShapeFrame("push", std::vector<glm::vec3>(4, {0, 0, -1}));
    m->AddBlendShapeFrame("lift", {{0, 2, 0}, {0, 2, 0}, {0, 0, 0}, {0, 0, 0}});
    return m;
}

class SkinnedMeshTest : public ::testing::Test {
  protected:
    World world;
    SkinnedMeshRenderer* smr = GameObject::Create("Face")->AddComponent<SkinnedMeshRenderer>();
    void SetUp() override { smr->setSharedMesh(makeQuad()); }
};

TEST(MeshTest, NormalsFaceTheClockwiseSide) {
    auto m = makeQuad();
    for (const glm::vec3& n : m->normals) EXPECT_NEAR(n.z, -1.0f, 1e-6f);
    m->RecalculateBounds();
    EXPECT_EQ(m->bounds.min(), glm::vec3(0, 0, 0));
    EXPECT_EQ(m->bounds.max(), glm::vec3(1, 1, 0));
}

TEST(MeshTest, SubMeshesKeepTheirOwnTriangles) {
    auto m = makeQuad();
    m->SetTriangles({0, 1, 2}, 0);
    m->SetTriangles({0, 2, 3}, 1);
    ASSERT_EQ(m->subMeshCount(), 2);
    EXPECT_EQ(m->GetTriangles(1), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(m->triangles.size(), 6u);
    // The list for submesh 0 grows from 3 to 6 indices, and submesh 1 must still return its own
    // three.
    m->SetTriangles({3, 2, 1, 3, 1, 0}, 0);
    EXPECT_EQ(m->GetTriangles(0).size(), 6u);
    EXPECT_EQ(m->GetTriangles(1), (std::vector<int>{0, 2, 3}));
    EXPECT_TRUE(m->GetTriangles(5).empty());
}

TEST_F(SkinnedMeshTest, BakeAppliesWeightedDeltas) {
    smr->SetBlendShapeWeight(smr->GetBlendShapeIndex("push"), 50.0f);
    smr->SetBlendShapeWeight(smr->GetBlendShapeIndex("lift"), 25.0f);
    Mesh baked;
    smr->BakeMesh(baked);
    ASSERT_EQ(baked.vertexCount(), 4);
    // Weights are percentages and the shapes add up: half of (0,0,-1) plus a quarter of (0,2,0)
    // moves vertex 0 to (0, 0.5, -0.5).
    EXPECT_EQ(baked.vertices[0], glm::vec3(0, 0.5f, -0.5f));
    EXPECT_EQ(baked.vertices[2], glm::vec3(1, 1, -0.5f));
    EXPECT_EQ(baked.uv, smr->sharedMesh()->uv);
    EXPECT_EQ(baked.triangles, smr->sharedMesh()->triangles);
    EXPECT_EQ(baked.blendShapeCount(), 0);
    // The bounds must follow the deformed vertices, not the flat source quad.
    EXPECT_FLOAT_EQ(baked.bounds.min().z, -0.5f);
    // The shared mesh itself never moves.
    EXPECT_EQ(smr->sharedMesh()->vertices[0], glm::vec3(0, 0, 0));
}

TEST_F(SkinnedMeshTest, MissingShapeIsSkippedSilently) {
    EXPECT_EQ(smr->GetBlendShapeIndex("nose_high"), -1);
    // -1 is what a failed lookup returns, so callers can pass it straight on without checking.
    smr->SetBlendShapeWeight(-1, 100.0f);
    smr->SetBlendShapeWeight(7, 100.0f);
    EXPECT_FALSE(smr->SetBlendShapeWeight("nose_high", 100.0f));
    EXPECT_TRUE(smr->SetBlendShapeWeight("push", 100.0f));
    EXPECT_FLOAT_EQ(smr->GetBlendShapeWeight(0), 100.0f);
    EXPECT_FLOAT_EQ(smr->GetBlendShapeWeight(1), 0.0f);
    EXPECT_FLOAT_EQ(smr->GetBlendShapeWeight(-1), 0.0f);

    SkinnedMeshRenderer* empty = GameObject::Create("NoMesh")->AddComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(empty->GetBlendShapeIndex("push"), -1);
    empty->SetBlendShapeWeight(0, 10.0f);
    Mesh out;
    empty->BakeMesh(out);
    EXPECT_EQ(out.vertexCount(), 0);
}

TEST_F(SkinnedMeshTest, ShortDeltaArraysArePaddedSoBakingStaysInside) {
    auto m = makeQuad();
    // One delta for four vertices: vertex 0 moves by 1 along X, while vertex 3 has no delta and
    // stays at (1,0,0).
    m->AddBlendShapeFrame("short", {{1, 0, 0}});
    smr->setSharedMesh(m);
    smr->SetBlendShapeWeight(smr->GetBlendShapeIndex("short"), 100.0f);
    Mesh baked;
    smr->BakeMesh(baked);
    EXPECT_EQ(baked.vertices[0], glm::vec3(1, 0, 0));
    EXPECT_EQ(baked.vertices[3], glm::vec3(1, 0, 0));
}

}  // namespace
