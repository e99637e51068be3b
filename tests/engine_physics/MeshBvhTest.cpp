// The triangle tree of mesh colliders: a tree refitted to moved vertices
// answers every ray and box exactly as a tree built afresh on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/physics/MeshBvh.h"

namespace {

using engine::Bounds;
using engine::MeshBvh;

// A wavy grid of side x side quads in the xy plane, lifted along z by `lift`.
struct Grid {
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;
};

Grid grid(int side, float lift) {
    Grid g;
    for (int y = 0; y <= side; ++y)
        for (int x = 0; x <= side; ++x) {
            const float fx = static_cast<float>(x) / static_cast<float>(side) - 0.5f;
            const float fy = static_cast<float>(y) / static_cast<float>(side) - 0.5f;
            g.vertices.push_back({fx, fy, lift * std::sin(7.0f * fx) * std::cos(5.0f * fy)});
        }
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int a = y * (side + 1) + x, b = a + 1, c = a + side + 1, d = c + 1;
            g.indices.insert(g.indices.end(), {a, c, b, b, c, d});
        }
    return g;
}

// Triangles whose own boxes touch the box (a query may offer more: those of its nodes).
std::vector<int> touched(const MeshBvh& bvh, const Bounds& box) {
    std::vector<int> found;
    bvh.query(box, [&](const MeshBvh::Triangle& t) {
        const glm::vec3 mn = glm::min(t.a, glm::min(t.b, t.c));
        const glm::vec3 mx = glm::max(t.a, glm::max(t.b, t.c));
        const glm::vec3 bmn = box.min(), bmx = box.max();
        if (mn.x <= bmx.x && mx.x >= bmn.x && mn.y <= bmx.y && mx.y >= bmn.y && mn.z <= bmx.z &&
            mx.z >= bmn.z)
            found.push_back(t.index);
        return true;
    });
    std::sort(found.begin(), found.end());
    return found;
}

// Every ray and box query of the two trees gives the same answer.
void expectSameAnswers(const MeshBvh& refitted, const MeshBvh& fresh) {
    EXPECT_EQ(refitted.bounds().min(), fresh.bounds().min());
    EXPECT_EQ(refitted.bounds().max(), fresh.bounds().max());
    int hits = 0;
    for (int i = 0; i < 400; ++i) {
        // Rays through grid vertices and edges too, where neighbours tie.
        const glm::vec3 origin{-0.5f + 0.0125f * static_cast<float>(i % 80),
                               -0.5f + 0.025f * static_cast<float>(i / 80) * 8.0f, -1.0f};
        for (const MeshBvh::Sides sides : {MeshBvh::Sides::Both, MeshBvh::Sides::Front}) {
            MeshBvh::Hit a, b;
            const bool ha = refitted.raycast(origin, {0.01f, 0.0f, 1.0f}, 5.0f, sides, a);
            const bool hb = fresh.raycast(origin, {0.01f, 0.0f, 1.0f}, 5.0f, sides, b);
            ASSERT_EQ(ha, hb) << i;
            if (!ha) continue;
            ++hits;
            EXPECT_EQ(refitted.triangles()[static_cast<std::size_t>(a.triangle)].index,
                      fresh.triangles()[static_cast<std::size_t>(b.triangle)].index)
                << i;
            EXPECT_EQ(a.t, b.t) << i;
            EXPECT_EQ(a.u, b.u) << i;
            EXPECT_EQ(a.v, b.v) << i;
        }
    }
    EXPECT_GT(hits, 300);
    for (float c : {-0.4f, 0.0f, 0.33f}) {
        const Bounds box({c, c * 0.5f, 0.1f}, {0.1f, 0.05f, 0.2f});
        EXPECT_EQ(touched(refitted, box), touched(fresh, box)) << c;
        EXPECT_FALSE(touched(fresh, box).empty()) << c;
    }
}

// The grid with the vertices within `radius` of (x, y) pushed along z.
Grid pushedIn(Grid g, float x, float y, float radius, float depth) {
    for (glm::vec3& v : g.vertices)
        if (glm::length(glm::vec2(v.x - x, v.y - y)) < radius) v.z += depth;
    return g;
}

TEST(MeshBvhTest, RefittedTreeAnswersAsAFreshOne) {
    const Grid start = grid(40, 0.02f);
    struct Case {
        const char* what;
        std::vector<Grid> bakes;  // refitted one after another
    } cases[] = {
        {"every vertex moved", {grid(40, 0.15f)}},
        {"one spot pushed in", {pushedIn(start, 0.1f, 0.0f, 0.08f, 0.3f)}},
        {"a spot on the edge pulled out past the bounds",
         {pushedIn(start, -0.5f, -0.5f, 0.1f, -0.4f)}},
        {"pushed in, then back", {pushedIn(start, 0.1f, 0.0f, 0.08f, 0.3f), start}},
        {"two spots in turn",
         {pushedIn(start, 0.1f, 0.0f, 0.08f, 0.3f), pushedIn(start, -0.3f, 0.2f, 0.05f, 0.2f)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeshBvh refitted, fresh;
        refitted.build(start.vertices, start.indices);
        for (const Grid& bake : c.bakes) ASSERT_TRUE(refitted.refit(bake.vertices, bake.indices));
        fresh.build(c.bakes.back().vertices, c.bakes.back().indices);
        expectSameAnswers(refitted, fresh);
    }
}

TEST(MeshBvhTest, RefitRefusesAnotherMesh) {
    const Grid g = grid(8, 0.1f), other = grid(9, 0.1f);
    MeshBvh bvh;
    EXPECT_FALSE(bvh.refit(g.vertices, g.indices)) << "nothing built yet";
    bvh.build(g.vertices, g.indices);
    EXPECT_FALSE(bvh.refit(other.vertices, other.indices)) << "other vertex count";
    std::vector<int> flipped = g.indices;
    std::swap(flipped[0], flipped[1]);
    EXPECT_FALSE(bvh.refit(g.vertices, flipped)) << "other triangles";
    EXPECT_EQ(bvh.triangles().size(), 128u);
    EXPECT_TRUE(bvh.refit(g.vertices, g.indices));
}

// A kept tree stands in for a new build only when the build would make the very same one.
TEST(MeshBvhTest, BuiltFromTellsTheVeryMeshItWasBuiltOn) {
    const Grid g = grid(8, 0.1f);
    MeshBvh bvh;
    bvh.build(g.vertices, g.indices);
    struct Case {
        const char* what;
        void (*change)(Grid&);
        bool same;
    } cases[] = {
        {"untouched", [](Grid&) {}, true},
        {"a corner moved", [](Grid& m) { m.vertices[10].z += 1e-3f; }, false},
        {"a corner mirrored", [](Grid& m) { m.vertices[0].z = -m.vertices[0].z; }, false},
        {"a vertex no triangle uses added", [](Grid& m) { m.vertices.push_back({}); }, false},
        {"a triangle turned", [](Grid& m) { std::swap(m.indices[0], m.indices[1]); }, false},
        {"a triangle dropped", [](Grid& m) { m.indices.resize(m.indices.size() - 3); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid changed = g;
        c.change(changed);
        EXPECT_EQ(bvh.builtFrom(changed.vertices, changed.indices), c.same);
    }
}

}  // namespace
