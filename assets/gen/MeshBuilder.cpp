/*
 * Gathers vertices and per-sub-mesh index lists, then copies them into a new engine mesh.
 * Triangles refer to vertices by the index addVertex returned, so vertices come first. build
 * leaves the lists as they are, so more can be added afterwards.
 */
#include "assets/gen/MeshBuilder.h"

#include <glm/geometric.hpp>
#include <memory>

namespace assets {

int MeshBuilder::addVertex(glm::vec3 position, glm::vec2 uv) {
    positions.push_back(position);
    uvs.push_back(uv);
    return vertexCount() - 1;
}

void MeshBuilder::addTriangle(int a, int b, int c, int subMesh) {
    // A negative sub-mesh drops the triangle silently; a number past the end adds empty lists up
    // to it, so 3 on a new builder makes four.
    if (subMesh < 0) return;
    if (static_cast<std::size_t>(subMesh) >= subMeshes.size())
        subMeshes.resize(static_cast<std::size_t>(subMesh) + 1);
    subMeshes[static_cast<std::size_t>(subMesh)].insert(
        subMeshes[static_cast<std::size_t>(subMesh)].end(), {a, b, c});
}

void MeshBuilder::addTriangleFacingAway(int a, int b, int c, glm::vec3 inside, int subMesh) {
    const glm::vec3 pa = position(a);
    const glm::vec3 pb = position(b);
    const glm::vec3 pc = position(c);
    const glm::vec3 facing = glm::cross(pb - pa, pc - pa);
    const glm::vec3 centre = (pa + pb + pc) / 3.0f;
    // A triangle with no area gives 0 and keeps its order.
    if (glm::dot(facing, centre - inside) >= 0.0f)
        addTriangle(a, b, c, subMesh);
    else
        addTriangle(a, c, b, subMesh);
}

void MeshBuilder::addQuadFacingAway(int a, int b, int c, int d, glm::vec3 inside, int subMesh) {
    addTriangleFacingAway(a, b, c, inside, subMesh);
    // The quad is split along a-c, and each half picks its own winding.
    addTriangleFacingAway(a, c, d, inside, subMesh);
}

engine::MeshPtr MeshBuilder::build(std::string name, const std::vector<glm::vec3>* normals) const {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = std::move(name);
    mesh->vertices = positions;
    mesh->uv = uvs;
    if (subMeshes.size() <= 1) {
        mesh->triangles = subMeshes.empty() ? std::vector<int>{} : subMeshes.front();
    } else {
        for (std::size_t i = 0; i < subMeshes.size(); ++i)
            mesh->SetTriangles(subMeshes[i], static_cast<int>(i));
    }
    // A list of the wrong length is ignored and the normals are computed instead.
    if (normals && normals->size() == positions.size())
        mesh->normals = *normals;
    else
        mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace assets
