/*
 * Turns the shared face grid into mesh data, either a face-only mesh carrying both lists of shapes
 * or a whole head appended to a caller's MeshBuilder. A grid point's texture coordinate gives its
 * position through FaceLayout and its movement through a shape's delta, so one vertex order ties
 * grid, normals and blend shapes together. HeadPart records where that order starts: appendHead
 * returns it, and setFaceNormals and addFaceShapes use it on the built mesh to find the face
 * again.
 */
#include "assets/gen/FaceModelBuilder.h"

#include <glm/geometric.hpp>
#include <string_view>

#include "assets/gen/BakedAssets.h"
#include "assets/gen/FaceGrid.h"
#include "assets/gen/FaceLayout.h"

namespace assets {

namespace {

// Shapes that reshape smooth skin (the nose, the closing lids) carry normal
// deltas too, so the moved surface is lit by its own slope rather than the
// rest pose's.
bool reshapesSkin(std::string_view name) {
    // The prefix also catches the showcase's nose_R_big_01 to nose_R_big_06, so a new shape gets
    // normal deltas simply by having a name that starts with "nose".
    return name.starts_with("nose") || name == "eye_close";
}

// Surface normal by finite differences over the texture square, with or
// without the shape applied; zero where the surface folds flat (teeth band).
glm::vec3 sampledNormal(const FaceShapeLibrary::Entry* shape, glm::vec2 uv) {
    auto at = [shape](glm::vec2 q) {
        return FaceLayout::surface(q) + (shape ? shape->delta(q) : glm::vec3(0.0f));
    };
    constexpr float h = 1e-3f;
    const glm::vec3 du = at(uv + glm::vec2(h, 0.0f)) - at(uv - glm::vec2(h, 0.0f));
    const glm::vec3 dv = at(uv + glm::vec2(0.0f, h)) - at(uv - glm::vec2(0.0f, h));
    // dv goes first because, with u along +x and v along +y, y cross x gives -z, the direction the
    // shapes treat as forward.
    const glm::vec3 n = glm::cross(dv, du);
    const float len = glm::length(n);
    return len > 1e-10f ? n / len : glm::vec3(0.0f);
}

glm::vec3 normalDelta(const FaceShapeLibrary::Entry& shape, glm::vec2 uv) {
    const glm::vec3 moved = sampledNormal(&shape, uv);
    // The rest normal is sampled the same way, not taken from FaceLayout::normal, so where a shape
    // moves nothing the two samples match and the delta is exactly zero.
    const glm::vec3 rest = sampledNormal(nullptr, uv);
    // A folded sample has no direction, and subtracting it would leave a whole unit normal as the
    // delta.
    if (moved == glm::vec3(0.0f) || rest == glm::vec3(0.0f)) return glm::vec3(0.0f);
    return moved - rest;
}

engine::MeshPtr makeFaceMesh() {
    MeshBuilder builder;
    // The builder is still empty, so the face starts at 0 and the grid's triangle indices can be
    // used below without shifting.
    const FaceModelBuilder::HeadPart face{0, FaceGrid::shared().vertexCount()};
    for (const glm::vec2& uv : FaceGrid::shared().uv)
        builder.addVertex(FaceLayout::surface(uv), uv);
    builder.subMeshes[0] = FaceGrid::shared().triangles;
    engine::MeshPtr mesh = builder.build("make_face");
    FaceModelBuilder::setFaceNormals(*mesh, face);
    FaceModelBuilder::addFaceShapes(*mesh, face, FaceShapeLibrary::customerShapes());
    FaceModelBuilder::addFaceShapes(*mesh, face, FaceShapeLibrary::showcaseShapes());
    return mesh;
}

}  // namespace

engine::MeshPtr FaceModelBuilder::faceMesh() {
    // Callers share this one mesh, so a change made through the pointer shows up for all of them.
    static const engine::MeshPtr mesh = BakedAssets::mesh("mesh/face", makeFaceMesh);
    return mesh;
}

FaceModelBuilder::HeadPart FaceModelBuilder::appendHead(MeshBuilder& builder, glm::vec3 offset,
                                                        int subMesh) {
    const FaceGrid& grid = FaceGrid::shared();
    // Read before any vertex is added: the builder may already hold other parts, and faceFirst
    // must be this face's own first index.
    HeadPart head{builder.vertexCount(), grid.vertexCount()};
    for (const glm::vec2& uv : grid.uv) builder.addVertex(FaceLayout::surface(uv) + offset, uv);
    for (std::size_t i = 0; i + 2 < grid.triangles.size(); i += 3)
        builder.addTriangle(head.faceFirst + grid.triangles[i],
                            head.faceFirst + grid.triangles[i + 1],
                            head.faceFirst + grid.triangles[i + 2], subMesh);

    // The back: rings from the face's border in to the crown behind it.
    const glm::vec2 centre{0.5f, 0.5f};
    const int ring = static_cast<int>(grid.ring.size());
    std::vector<int> previous;
    // The border is added a second time because a vertex has one texture coordinate, and the back
    // needs the plain skin one. The position read back already contains the offset, so it is not
    // added again.
    for (int index : grid.ring)
        previous.push_back(
            builder.addVertex(builder.position(head.faceFirst + index), FaceLayout::kPlainSkinUV));
    const glm::vec3 inside = offset;
    // With kBackRings at 6, k runs from 1 to 5 and shrink from 5/6 to 1/6. The border stands in
    // for k = 0, and k = 6 would collapse to the single crown vertex added after the loop.
    for (int k = 1; k < kBackRings; ++k) {
        const float shrink = 1.0f - static_cast<float>(k) / static_cast<float>(kBackRings);
        std::vector<int> current;
        for (int index : grid.ring) {
            const glm::vec2 uv =
                centre + (grid.uv[static_cast<std::size_t>(index)] - centre) * shrink;
            current.push_back(
                builder.addVertex(FaceLayout::backSurface(uv) + offset, FaceLayout::kPlainSkinUV));
        }
        for (int j = 0; j < ring; ++j) {
            const int n = (j + 1) % ring;
            builder.addQuadFacingAway(previous[static_cast<std::size_t>(j)],
                                      previous[static_cast<std::size_t>(n)],
                                      current[static_cast<std::size_t>(n)],
                                      current[static_cast<std::size_t>(j)], inside, subMesh);
        }
        previous = std::move(current);
    }
    const int crown =
        builder.addVertex(FaceLayout::backSurface(centre) + offset, FaceLayout::kPlainSkinUV);
    for (int j = 0; j < ring; ++j)
        builder.addTriangleFacingAway(previous[static_cast<std::size_t>(j)],
                                      previous[static_cast<std::size_t>((j + 1) % ring)], crown,
                                      inside, subMesh);
    return head;
}

void FaceModelBuilder::setFaceNormals(engine::Mesh& mesh, const HeadPart& head) {
    const FaceGrid& grid = FaceGrid::shared();
    if (mesh.normals.size() != mesh.vertices.size()) mesh.normals.resize(mesh.vertices.size());
    // Only face vertices are written; the back keeps the normals it had.
    for (int i = 0; i < head.faceCount && i < grid.vertexCount(); ++i)
        mesh.normals[static_cast<std::size_t>(head.faceFirst + i)] =
            FaceLayout::normal(grid.uv[static_cast<std::size_t>(i)]);
}

void FaceModelBuilder::addFaceShapes(engine::Mesh& mesh, const HeadPart& head,
                                     const std::vector<FaceShapeLibrary::Entry>& shapes) {
    const FaceGrid& grid = FaceGrid::shared();
    for (const FaceShapeLibrary::Entry& shape : shapes) {
        // Sized from the mesh as it is now, so all vertices must exist before the shapes are
        // added. Entries outside the face stay zero.
        std::vector<glm::vec3> deltas(mesh.vertices.size(), glm::vec3(0.0f));
        const bool withNormals = reshapesSkin(shape.name);
        std::vector<glm::vec3> normals(withNormals ? mesh.vertices.size() : 0, glm::vec3(0.0f));
        for (int i = 0; i < head.faceCount && i < grid.vertexCount(); ++i) {
            const glm::vec2 uv = grid.uv[static_cast<std::size_t>(i)];
            const auto v = static_cast<std::size_t>(head.faceFirst + i);
            deltas[v] = shape.delta(uv);
            if (withNormals) normals[v] = normalDelta(shape, uv);
        }
        mesh.AddBlendShapeFrame(shape.name, std::move(deltas), std::move(normals));
    }
}

}  // namespace assets
