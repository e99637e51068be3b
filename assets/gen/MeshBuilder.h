#pragma once
// Collects vertices and triangles (per sub-mesh) while a model is made in code,
// then hands out an engine mesh. Triangles face along cross(b - a, c - a), the
// engine's front side; the "facing" helpers pick the winding from a point the
// triangle must face away from, so closed primitives face outward.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace assets {

class MeshBuilder {
  public:
    int addVertex(glm::vec3 position, glm::vec2 uv = {0.0f, 0.0f});
    void addTriangle(int a, int b, int c, int subMesh = 0);
    // Winds (a, b, c) so that the triangle faces away from `inside`.
    void addTriangleFacingAway(int a, int b, int c, glm::vec3 inside, int subMesh = 0);
    // Two triangles over the quad a-b-c-d (in order round it), facing away from `inside`.
    void addQuadFacingAway(int a, int b, int c, int d, glm::vec3 inside, int subMesh = 0);

    // A grid of (columns + 1) x (rows + 1) vertices from a surface function of
    // (s, t) in 0..1, stitched into quads facing away from `inside`. Returns the
    // first vertex; vertex (i, j) is first + j * (columns + 1) + i.
    template <typename Surface>
    int addGrid(int columns, int rows, Surface surface, glm::vec3 inside, glm::vec2 uv = {},
                int subMesh = 0);

    [[nodiscard]] int vertexCount() const { return static_cast<int>(positions.size()); }
    [[nodiscard]] glm::vec3 position(int index) const {
        return positions[static_cast<std::size_t>(index)];
    }

    // The mesh with smooth normals (or `normals` when given, one per vertex) and bounds.
    [[nodiscard]] engine::MeshPtr build(std::string name,
                                        const std::vector<glm::vec3>* normals = nullptr) const;

    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> uvs;
    std::vector<std::vector<int>> subMeshes{{}};
};

template <typename Surface>
int MeshBuilder::addGrid(int columns, int rows, Surface surface, glm::vec3 inside, glm::vec2 uv,
                         int subMesh) {
    const int first = vertexCount();
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= columns; ++i)
            addVertex(surface(static_cast<float>(i) / static_cast<float>(columns),
                              static_cast<float>(j) / static_cast<float>(rows)),
                      uv);
    const int stride = columns + 1;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            const int a = first + j * stride + i;
            addQuadFacingAway(a, a + 1, a + 1 + stride, a + stride, inside, subMesh);
        }
    return first;
}

}  // namespace assets
