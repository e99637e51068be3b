/*
 * Keeps all indices in one flat list, with sub-meshes as start and count ranges into it. The
 * ranges apply only while laidOutIndexCount_ equals the length of triangles; otherwise the whole
 * list acts as sub-mesh 0. Both layout setters copy the lists out, rebuild triangles and ranges
 * together, then record the new length. Bounds and normals are computed on request, so code that
 * edits vertices has to call the Recalculate methods itself.
 */
#include "engine/render/Mesh.h"

#include <glm/geometric.hpp>

namespace engine {

// ---- sub-meshes ------------------------------------------------------------------

int Mesh::subMeshCount() const {
    // Only the length is compared, so overwriting indices in place without changing their number
    // keeps the declared ranges.
    if (subMeshes_.empty() || laidOutIndexCount_ != triangles.size()) return 1;
    return static_cast<int>(subMeshes_.size());
}

Mesh::SubMesh Mesh::subMesh(int index) const {
    if (subMeshes_.empty() || laidOutIndexCount_ != triangles.size())
        return index == 0 ? SubMesh{0, static_cast<int>(triangles.size())} : SubMesh{};
    if (index < 0 || index >= static_cast<int>(subMeshes_.size())) return {};
    return subMeshes_[static_cast<std::size_t>(index)];
}

// An unknown index yields the range {0, 0} from subMesh, so the result is an empty list.
std::vector<int> Mesh::GetTriangles(int index) const {
    SubMesh s = subMesh(index);
    auto first = triangles.begin() + s.indexStart;
    return {first, first + s.indexCount};
}

void Mesh::setSubMeshCount(int count) {
    if (count < 1) count = 1;
    std::vector<std::vector<int>> lists;
    // Every list is copied out before triangles is cleared, because GetTriangles slices that
    // vector and subMeshCount depends on its length.
    for (int i = 0; i < count; ++i)
        lists.push_back(i < subMeshCount() ? GetTriangles(i) : std::vector<int>{});
    triangles.clear();
    subMeshes_.clear();
    for (auto& l : lists) {
        // The start is the number of indices appended so far: lists of 6 and 3 indices give the
        // ranges {0, 6} and {6, 3}, and laidOutIndexCount_ ends at 9.
        subMeshes_.push_back({static_cast<int>(triangles.size()), static_cast<int>(l.size())});
        triangles.insert(triangles.end(), l.begin(), l.end());
    }
    laidOutIndexCount_ = triangles.size();
}

void Mesh::SetTriangles(const std::vector<int>& indices, int index) {
    if (index < 0) return;
    // Growing first fills any gap with empty sub-meshes: index 3 on a mesh with one sub-mesh also
    // creates 1 and 2.
    if (index >= subMeshCount()) setSubMeshCount(index + 1);
    std::vector<std::vector<int>> lists;
    const int count = subMeshCount();
    for (int i = 0; i < count; ++i) lists.push_back(i == index ? indices : GetTriangles(i));
    triangles.clear();
    subMeshes_.clear();
    for (auto& l : lists) {
        subMeshes_.push_back({static_cast<int>(triangles.size()), static_cast<int>(l.size())});
        triangles.insert(triangles.end(), l.begin(), l.end());
    }
    laidOutIndexCount_ = triangles.size();
}

// ---- blend shapes -------------------------------------------------------------------

int Mesh::GetBlendShapeIndex(std::string_view shapeName) const {
    for (std::size_t i = 0; i < blendShapes_.size(); ++i)
        if (blendShapes_[i].name == shapeName) return static_cast<int>(i);
    return -1;
}

std::string Mesh::GetBlendShapeName(int index) const {
    const BlendShape* s = blendShape(index);
    return s ? s->name : std::string{};
}

const BlendShape* Mesh::blendShape(int index) const {
    if (index < 0 || index >= blendShapeCount()) return nullptr;
    return &blendShapes_[static_cast<std::size_t>(index)];
}

void Mesh::AddBlendShape(BlendShape shape) {
    // The deltas are fitted to the vertex count at this moment, so vertices should be filled in
    // before shapes are added.
    shape.deltaVertices.resize(vertices.size(), glm::vec3(0.0f));
    if (!shape.deltaNormals.empty()) shape.deltaNormals.resize(vertices.size(), glm::vec3(0.0f));
    // Replacing a shape of the same name in place keeps its index, so weights that renderers store
    // by index still refer to it.
    int existing = GetBlendShapeIndex(shape.name);
    if (existing >= 0)
        blendShapes_[static_cast<std::size_t>(existing)] = std::move(shape);
    else
        blendShapes_.push_back(std::move(shape));
}

// A shape holds a single set of deltas, so a second call with the same name replaces the first
// set.
void Mesh::AddBlendShapeFrame(std::string shapeName, std::vector<glm::vec3> deltaVertices,
                              std::vector<glm::vec3> deltaNormals) {
    AddBlendShape({std::move(shapeName), std::move(deltaVertices), std::move(deltaNormals)});
}

// ---- derived data ---------------------------------------------------------------------

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starting from the first vertex rather than from zero keeps the origin out of the box when
    // the mesh does not surround it.
    glm::vec3 mn = vertices.front(), mx = vertices.front();
    for (const glm::vec3& v : vertices) {
        mn = glm::min(mn, v);
        mx = glm::max(mx, v);
    }
    bounds.SetMinMax(mn, mx);
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), glm::vec3(0.0f));
    const std::size_t n = vertices.size();
    // Testing i + 2 ignores one or two leftover indices at the end.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        auto a = static_cast<std::size_t>(triangles[i]);
        auto b = static_cast<std::size_t>(triangles[i + 1]);
        auto c = static_cast<std::size_t>(triangles[i + 2]);
        // A negative index turns into a huge value in the cast to size_t, so this one comparison
        // rejects it as well.
        if (a >= n || b >= n || c >= n) continue;
        // Unnormalised cross product: larger triangles weigh more.
        glm::vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (glm::vec3& v : normals) {
        float len = glm::length(v);
        // Vertices used by no triangle, or only by zero-area ones, have a sum near zero; they get
        // the up vector instead of a division by zero.
        v = len > 1e-12f ? v / len : glm::vec3(0.0f, 1.0f, 0.0f);
    }
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
    subMeshes_.clear();
    blendShapes_.clear();
    laidOutIndexCount_ = 0;
    bounds = {};
}

// An empty mesh passes. Sub-mesh ranges and blend-shape arrays are not part of the check.
bool Mesh::isValid() const {
    const std::size_t n = vertices.size();
    if (!normals.empty() && normals.size() != n) return false;
    if (!uv.empty() && uv.size() != n) return false;
    if (!colors.empty() && colors.size() != n) return false;
    if (triangles.size() % 3 != 0) return false;
    for (int i : triangles)
        if (i < 0 || static_cast<std::size_t>(i) >= n) return false;
    return true;
}

}  // namespace engine
