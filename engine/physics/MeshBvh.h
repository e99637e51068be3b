#pragma once
// Bounding-volume tree over a mesh's triangles in the mesh's own space, built
// once per mesh assignment so ray casts and overlap queries touch only the few
// triangles near them. A mesh that only moved its vertices (a new bake of the
// same skinned mesh) refits the tree's boxes instead of building it again.
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Bounds.h"

namespace engine {

class MeshBvh {
  public:
    struct Triangle {
        glm::vec3 a, b, c;
        int index;  // triangle number in the source mesh
    };
    struct Hit {
        float t = 0.0f;     // along the (unnormalised) query direction
        float u = 0.0f;     // barycentric weight of b
        float v = 0.0f;     // barycentric weight of c
        int triangle = -1;  // into triangles()
    };

    void build(const std::vector<glm::vec3>& vertices, const std::vector<int>& indices);
    // Moves the triangles to new positions of the vertices the tree was built
    // over and refits the boxes; false, and nothing changed, when the vertex
    // count or the triangle list is not the one the tree was built from.
    bool refit(const std::vector<glm::vec3>& vertices, const std::vector<int>& indices);
    // Whether build(vertices, indices) would make this very tree: same triangle
    // list and vertex count, and every triangle's corners where they are now.
    [[nodiscard]] bool builtFrom(const std::vector<glm::vec3>& vertices,
                                 const std::vector<int>& indices) const;
    void clear();
    [[nodiscard]] bool empty() const { return triangles_.empty(); }
    [[nodiscard]] const std::vector<Triangle>& triangles() const { return triangles_; }
    [[nodiscard]] Bounds bounds() const;

    enum class Sides { Front, Back, Both };
    // Nearest triangle hit at t in (0, tMax] on the given sides (front: see Mesh.h).
    bool raycast(glm::vec3 origin, glm::vec3 direction, float tMax, Sides sides, Hit& hit) const;
    // Calls visit for every triangle whose node boxes touch the box; stop by returning false.
    void query(const Bounds& box, const std::function<bool(const Triangle&)>& visit) const;

  private:
    struct Node {
        glm::vec3 mn, mx;
        int left = -1;  // inner node: child indices; leaf: -1
        int right = -1;
        int first = 0;  // leaf: range in triangles_
        int count = 0;
    };
    int buildNode(int first, int count, int depth, std::vector<int>& order,
                  const std::vector<glm::vec3>& centroids);

    std::vector<Triangle> triangles_;
    std::vector<Node> nodes_;
    // What the tree was built from, so a refit can tell it is the same mesh.
    std::vector<int> sourceIndices_;
    std::size_t sourceVertexCount_ = 0;
};

}  // namespace engine
