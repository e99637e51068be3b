#pragma once
// The face as a grid over the UV square: the vertex texture coordinates and
// the front-facing triangles, shared by the customer's visible head and the
// face collider mesh, so both carry the same surface.
//
// Columns and rows are denser where the face needs them (eyes, lips, teeth).
// The eye row is split in two along each eye's opening: the upper copies sit
// on the upper lid curve, the lower copies on the lower one, and no triangle
// spans the gap, which is the open eye. The teeth band rows lie flat on the
// lip seam until a mouth shape opens them (see FaceLayout).
#include <glm/vec2.hpp>
#include <vector>

namespace assets {

class FaceGrid {
  public:
    [[nodiscard]] static const FaceGrid& shared();

    std::vector<float> columns;  // u of each column, 0..1
    std::vector<float> rows;     // v of each row, 0..1
    std::vector<glm::vec2> uv;   // one per vertex
    std::vector<int> triangles;  // three per triangle, facing out of the face (-Z)
    std::vector<int> ring;       // the border vertices, once round

    [[nodiscard]] int vertexCount() const { return static_cast<int>(uv.size()); }
    [[nodiscard]] int triangleCount() const { return static_cast<int>(triangles.size() / 3); }

  private:
    FaceGrid();
    void buildSamples();
    void buildVertices(std::vector<std::vector<int>>& below, std::vector<std::vector<int>>& above);
    void buildTriangles(const std::vector<std::vector<int>>& below,
                        const std::vector<std::vector<int>>& above);
    void buildRing(const std::vector<std::vector<int>>& below,
                   const std::vector<std::vector<int>>& above);
};

}  // namespace assets
