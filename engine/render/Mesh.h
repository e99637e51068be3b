#pragma once
// Triangle geometry: positions, normals, texture coordinates, optional vertex
// colours, index triangles split into sub-meshes (one per material slot) and
// named blend shapes. Meshes are shared by pointer between filters,
// renderers and colliders.
//
// Winding: a triangle (a, b, c) faces along cross(b - a, c - a), which in the
// left-handed axes is clockwise when seen from the side it faces. Normals,
// drawing and mesh ray casts all use that front side.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/render/BlendShape.h"

namespace engine {

class Mesh {
  public:
    struct SubMesh {
        int indexStart = 0;
        int indexCount = 0;
    };

    std::string name;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;  // empty, or one per vertex
    std::vector<glm::vec2> uv;       // empty, or one per vertex
    std::vector<Color> colors;       // empty, or one per vertex
    // Every sub-mesh's indices back to back, three per triangle. A direct write
    // that changes its length makes the mesh one sub-mesh again; SetTriangles
    // declares sub-meshes.
    std::vector<int> triangles;
    Bounds bounds;

    [[nodiscard]] int vertexCount() const { return static_cast<int>(vertices.size()); }
    [[nodiscard]] int triangleCount() const { return static_cast<int>(triangles.size() / 3); }

    // Sub-meshes (material slots). With none declared the whole index list is sub-mesh 0.
    [[nodiscard]] int subMeshCount() const;
    void setSubMeshCount(
        int count);  // new sub-meshes start empty, dropped ones lose their triangles
    [[nodiscard]] SubMesh subMesh(int index) const;  // empty for an unknown index
    [[nodiscard]] std::vector<int> GetTriangles(int subMesh) const;
    void SetTriangles(const std::vector<int>& indices, int subMesh);

    // Blend shapes, looked up by name; an unknown name is -1.
    [[nodiscard]] int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
    [[nodiscard]] int GetBlendShapeIndex(std::string_view shapeName) const;
    [[nodiscard]] std::string GetBlendShapeName(int index) const;  // empty for an unknown index
    [[nodiscard]] const BlendShape* blendShape(int index) const;
    // Adds (or replaces) a shape. Delta arrays of the wrong length are padded or cut
    // to the vertex count so that baking never reads past them.
    void AddBlendShape(BlendShape shape);
    void AddBlendShapeFrame(std::string shapeName, std::vector<glm::vec3> deltaVertices,
                            std::vector<glm::vec3> deltaNormals = {});
    void ClearBlendShapes() { blendShapes_.clear(); }

    void RecalculateBounds();
    // Area-weighted smooth normals from the triangles (front side, see above).
    void RecalculateNormals();
    void Clear();

    // Structural check: every index within the vertices, attribute arrays empty or full length.
    [[nodiscard]] bool isValid() const;

  private:
    std::vector<SubMesh> subMeshes_;
    std::vector<BlendShape> blendShapes_;
    // The index list size subMeshes_ were laid out for; a direct write to
    // `triangles` of another size falls back to a single sub-mesh.
    std::size_t laidOutIndexCount_ = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
