/*
 * Keeps a triangle mesh in a binary tree of boxes so that ray casts and box queries skip most of
 * it. build copies the usable triangles, splits them recursively and stores them in leaf order, so
 * a leaf is just a range of triangles_. builtFrom tells whether a mesh still matches the tree, and
 * refit moves the tree to new vertex positions under the same indices. Both rely on the source
 * indices and vertex count that build keeps.
 */
#include "engine/physics/MeshBvh.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/geometric.hpp>

namespace engine {

namespace {
constexpr int kLeafSize = 4;
// Below this depth splits are by median, so no tree is deeper than this plus 32.
constexpr int kSpatialDepth = 24;
// A walk takes one node and pushes at most two, so the stack grows by at most one entry per level
// and the bounded depth keeps it well below this size.
constexpr int kStackSize = 128;

// Clips the span from 0 to tMax against each slab in turn. An origin inside the box gives tEnter
// 0. A zero direction component makes invDir infinite: outside that slab both distances are
// infinite with the same sign and the span becomes empty, while inside they have opposite signs
// and leave it unchanged.
bool rayBox(glm::vec3 o, glm::vec3 invDir, glm::vec3 mn, glm::vec3 mx, float tMax, float& tEnter) {
    float t0 = 0.0f, t1 = tMax;
    for (int i = 0; i < 3; ++i) {
        float a = (mn[i] - o[i]) * invDir[i];
        float b = (mx[i] - o[i]) * invDir[i];
        if (std::isnan(a) || std::isnan(b)) {  // parallel ray on a slab face
            if (o[i] < mn[i] || o[i] > mx[i]) return false;
            continue;
        }
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    tEnter = t0;
    return true;
}

bool boxesTouch(glm::vec3 mn, glm::vec3 mx, glm::vec3 bmn, glm::vec3 bmx) {
    // Boxes that share just a face count as touching, so flat boxes around axis-aligned triangles
    // are still found.
    return mn.x <= bmx.x && mx.x >= bmn.x && mn.y <= bmx.y && mx.y >= bmn.y && mn.z <= bmx.z &&
           mx.z >= bmn.z;
}
}  // namespace

void MeshBvh::clear() {
    triangles_.clear();
    nodes_.clear();
    sourceIndices_.clear();
    sourceVertexCount_ = 0;
}

void MeshBvh::build(const std::vector<glm::vec3>& vertices, const std::vector<int>& indices) {
    clear();
    sourceIndices_ = indices;
    sourceVertexCount_ = vertices.size();
    const std::size_t n = vertices.size();
    // One or two indices left over at the end are ignored: 7 indices make 2 triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        int ia = indices[i], ib = indices[i + 1], ic = indices[i + 2];
        // A triangle with an index out of range is dropped. The others keep their source number, i
        // / 3, so gaps do not shift the numbering.
        if (ia < 0 || ib < 0 || ic < 0) continue;
        if (static_cast<std::size_t>(ia) >= n || static_cast<std::size_t>(ib) >= n ||
            static_cast<std::size_t>(ic) >= n)
            continue;
        triangles_.push_back({vertices[static_cast<std::size_t>(ia)],
                              vertices[static_cast<std::size_t>(ib)],
                              vertices[static_cast<std::size_t>(ic)], static_cast<int>(i / 3)});
    }
    if (triangles_.empty()) return;
    std::vector<glm::vec3> centroids;
    centroids.reserve(triangles_.size());
    for (const Triangle& t : triangles_) centroids.push_back((t.a + t.b + t.c) / 3.0f);
    // Build over a permutation, then lay the triangles out in leaf order once.
    std::vector<int> order(triangles_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    nodes_.reserve(triangles_.size() / 2 + 1);
    buildNode(0, static_cast<int>(triangles_.size()), 0, order, centroids);
    std::vector<Triangle> sorted;
    sorted.reserve(triangles_.size());
    for (int i : order) sorted.push_back(triangles_[static_cast<std::size_t>(i)]);
    triangles_ = std::move(sorted);
}

// Compares the index list first, then the bytes of the vertices that kept triangles use. A moved
// vertex that none of them uses does not count as a change.
bool MeshBvh::builtFrom(const std::vector<glm::vec3>& vertices,
                        const std::vector<int>& indices) const {
    if (vertices.size() != sourceVertexCount_ || indices != sourceIndices_) return false;
    const auto same = [&](const glm::vec3& kept, std::size_t corner) {
        const glm::vec3& now = vertices[static_cast<std::size_t>(indices[corner])];
        return std::memcmp(&kept, &now, sizeof now) == 0;
    };
    return std::all_of(triangles_.begin(), triangles_.end(), [&](const Triangle& t) {
        const std::size_t first = static_cast<std::size_t>(t.index) * 3;
        return same(t.a, first) && same(t.b, first + 1) && same(t.c, first + 2);
    });
}

// Updates positions and boxes but keeps the tree's shape, so it costs one pass without sorting.
// Returns false, changing nothing, when there is no tree or the indices or vertex count differ;
// the caller then needs build. Large movements can leave sibling boxes overlapping more, which
// slows walks but does not alter their results.
bool MeshBvh::refit(const std::vector<glm::vec3>& vertices, const std::vector<int>& indices) {
    if (nodes_.empty() || vertices.size() != sourceVertexCount_ || indices != sourceIndices_)
        return false;
    const auto at = [&](std::size_t corner) {
        // No range check is needed: kept triangles passed it in build, and the indices and vertex
        // count are the same.
        return vertices[static_cast<std::size_t>(indices[corner])];
    };
    for (Triangle& t : triangles_) {
        const std::size_t first = static_cast<std::size_t>(t.index) * 3;
        t.a = at(first);
        t.b = at(first + 1);
        t.c = at(first + 2);
    }
    // Children come after their parent, so going backwards meets them first.
    for (std::size_t k = nodes_.size(); k-- > 0;) {
        Node& node = nodes_[k];
        if (node.left < 0) {
            // An inside-out box, so the first triangle sets both corners.
            node.mn = glm::vec3(INFINITY);
            node.mx = glm::vec3(-INFINITY);
            for (int i = node.first; i < node.first + node.count; ++i) {
                const Triangle& t = triangles_[static_cast<std::size_t>(i)];
                node.mn = glm::min(node.mn, glm::min(t.a, glm::min(t.b, t.c)));
                node.mx = glm::max(node.mx, glm::max(t.a, glm::max(t.b, t.c)));
            }
        } else {
            const Node& l = nodes_[static_cast<std::size_t>(node.left)];
            const Node& r = nodes_[static_cast<std::size_t>(node.right)];
            node.mn = glm::min(l.mn, r.mn);
            node.mx = glm::max(l.mx, r.mx);
        }
    }
    return true;
}

// Splits the widest centroid axis; leaves hold a few triangles.
int MeshBvh::buildNode(int first, int count, int depth, std::vector<int>& order,
                       const std::vector<glm::vec3>& centroids) {
    // Works on order[first, first + count), rearranging only that range, and returns the new
    // node's index. The split uses the box of the centroids, not of the triangles, so one long
    // triangle does not pull the middle away.
    glm::vec3 cmn(INFINITY), cmx(-INFINITY);
    for (int i = first; i < first + count; ++i) {
        const glm::vec3& c =
            centroids[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
        cmn = glm::min(cmn, c);
        cmx = glm::max(cmx, c);
    }
    // The slot is taken before the children are built. That puts the root at 0 and each parent
    // before its children, which refit's backward pass depends on.
    const int index = static_cast<int>(nodes_.size());
    nodes_.emplace_back();
    if (count <= kLeafSize) {
        Node& leaf = nodes_[static_cast<std::size_t>(index)];
        leaf.mn = glm::vec3(INFINITY);
        leaf.mx = glm::vec3(-INFINITY);
        for (int i = first; i < first + count; ++i) {
            const Triangle& t =
                triangles_[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
            leaf.mn = glm::min(leaf.mn, glm::min(t.a, glm::min(t.b, t.c)));
            leaf.mx = glm::max(leaf.mx, glm::max(t.a, glm::max(t.b, t.c)));
        }
        // The range refers to order for now; it fits triangles_ once build has laid them out in
        // that order.
        leaf.first = first;
        leaf.count = count;
        return index;
    }
    glm::vec3 extent = cmx - cmn;
    // Ties go to the earlier axis: extents (2, 5, 5) pick y.
    int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
    // Split at the middle of the centroid box; fall back to the median when all
    // centroids fall on one side, and deep down so the depth stays bounded.
    auto begin = order.begin() + first;
    // Staying at 0 sends deep nodes to the median. Centroids at 0, 1, 2, 3 and 20 have their
    // middle at 10 and split 4 and 1; five equal ones put none below the middle, so the median
    // makes 2 and 3.
    int half = 0;
    if (depth < kSpatialDepth) {
        const float mid = (cmn[axis] + cmx[axis]) * 0.5f;
        auto split = std::partition(begin, begin + count, [&](int k) {
            return centroids[static_cast<std::size_t>(k)][axis] < mid;
        });
        half = static_cast<int>(split - begin);
    }
    if (half == 0 || half == count) {
        half = count / 2;
        std::nth_element(begin, begin + half, begin + count, [&](int x, int y) {
            return centroids[static_cast<std::size_t>(x)][axis] <
                   centroids[static_cast<std::size_t>(y)][axis];
        });
    }
    // Both calls append to nodes_ and may move its storage, so this node is held by index until
    // they return.
    int left = buildNode(first, half, depth + 1, order, centroids);
    int right = buildNode(first + half, count - half, depth + 1, order, centroids);
    // Inner boxes from the children's, so each triangle is measured once.
    Node& node = nodes_[static_cast<std::size_t>(index)];
    const Node& l = nodes_[static_cast<std::size_t>(left)];
    const Node& r = nodes_[static_cast<std::size_t>(right)];
    node.mn = glm::min(l.mn, r.mn);
    node.mx = glm::max(l.mx, r.mx);
    node.left = left;
    node.right = right;
    return index;
}

Bounds MeshBvh::bounds() const {
    if (nodes_.empty()) return {};
    return Bounds::fromMinMax(nodes_.front().mn, nodes_.front().mx);
}

// Finds the nearest triangle hit with t above 0 and up to tMax, where t counts lengths of
// direction. hit is meaningful only when this returns true, and its triangle is a position in
// triangles_, not the source number.
bool MeshBvh::raycast(glm::vec3 origin, glm::vec3 direction, float tMax, Sides sides,
                      Hit& hit) const {
    if (nodes_.empty()) return false;
    const glm::vec3 invDir = 1.0f / direction;
    float best = tMax;
    bool found = false;
    // A node is pushed with where the ray enters its box; by the time it is
    // taken the box is still met unless a hit found meanwhile lies before that.
    struct Pending {
        int node;
        float tEnter;
    };
    Pending stack[kStackSize];
    int top = 0;
    float rootEnter = 0.0f;
    if (!rayBox(origin, invDir, nodes_.front().mn, nodes_.front().mx, best, rootEnter))
        return false;
    stack[top++] = {0, rootEnter};
    while (top > 0) {
        const Pending pending = stack[--top];
        // Strictly greater, so a box entered at exactly the best distance is still searched for an
        // equally near triangle with a lower source number.
        if (pending.tEnter > best) continue;
        const Node& node = nodes_[static_cast<std::size_t>(pending.node)];
        if (node.left < 0) {
            for (int i = node.first; i < node.first + node.count; ++i) {
                const Triangle& tri = triangles_[static_cast<std::size_t>(i)];
                // Moeller-Trumbore; det > 0 means the ray meets the front side.
                glm::vec3 e1 = tri.b - tri.a, e2 = tri.c - tri.a;
                glm::vec3 p = glm::cross(direction, e2);
                float det = glm::dot(e1, p);
                // The ray runs along the triangle's plane, or the triangle has no area; dividing
                // by det would be meaningless.
                if (std::abs(det) < 1e-12f) continue;
                if ((sides == Sides::Front && det < 0.0f) || (sides == Sides::Back && det > 0.0f))
                    continue;
                float inv = 1.0f / det;
                glm::vec3 s = origin - tri.a;
                float u = glm::dot(s, p) * inv;
                // u and v weigh the edges e1 and e2, so the hit lies at a + u * e1 + v * e2,
                // inside the triangle when neither is negative and their sum is at most 1.
                if (u < 0.0f || u > 1.0f) continue;
                glm::vec3 q = glm::cross(s, e1);
                float v = glm::dot(direction, q) * inv;
                if (v < 0.0f || u + v > 1.0f) continue;
                float t = glm::dot(e2, q) * inv;
                if (t <= 0.0f || t > best) continue;
                // Equally near: the lower source triangle, whatever the tree's shape.
                if (found && t == best &&
                    tri.index > triangles_[static_cast<std::size_t>(hit.triangle)].index)
                    continue;
                best = t;
                hit = {t, u, v, i};
                found = true;
            }
            continue;
        }
        // Visit the nearer child first so the far one is usually culled by `best`.
        const Node& l = nodes_[static_cast<std::size_t>(node.left)];
        const Node& r = nodes_[static_cast<std::size_t>(node.right)];
        float tl = 0.0f, tr = 0.0f;
        bool hl = rayBox(origin, invDir, l.mn, l.mx, best, tl);
        bool hr = rayBox(origin, invDir, r.mn, r.mx, best, tr);
        if (hl && hr) {
            if (tl <= tr) {
                // The stack is last in, first out, so the farther child goes on first.
                stack[top++] = {node.right, tr};
                stack[top++] = {node.left, tl};
            } else {
                stack[top++] = {node.left, tl};
                stack[top++] = {node.right, tr};
            }
        } else if (hl) {
            stack[top++] = {node.left, tl};
        } else if (hr) {
            stack[top++] = {node.right, tr};
        }
    }
    return found;
}

// Passes on every triangle of each leaf whose box touches the query box, so visit may get
// triangles lying outside it and has to test them itself. Returning false from visit ends the
// whole walk, not just the leaf.
void MeshBvh::query(const Bounds& box, const std::function<bool(const Triangle&)>& visit) const {
    if (nodes_.empty()) return;
    const glm::vec3 bmn = box.min(), bmx = box.max();
    int stack[kStackSize];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes_[static_cast<std::size_t>(stack[--top])];
        if (!boxesTouch(node.mn, node.mx, bmn, bmx)) continue;
        if (node.left < 0) {
            for (int i = node.first; i < node.first + node.count; ++i)
                if (!visit(triangles_[static_cast<std::size_t>(i)])) return;
            continue;
        }
        stack[top++] = node.left;
        stack[top++] = node.right;
    }
}

}  // namespace engine
