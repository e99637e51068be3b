#pragma once
// The customer's head made in code: the face grid shaped by FaceLayout and
// carrying the named face shapes, and the back of the head that closes it.
#include <glm/vec3.hpp>
#include <vector>

#include "assets/gen/FaceShapeLibrary.h"
#include "assets/gen/MeshBuilder.h"
#include "engine/render/Mesh.h"

namespace assets {

class FaceModelBuilder {
  public:
    // Rings between the face's border and the crown of the back of the head.
    static constexpr int kBackRings = 6;

    // The face alone, head-local, with every face shape (the customer's and the
    // showcase's): the face collider's mesh. Built once and shared.
    [[nodiscard]] static engine::MeshPtr faceMesh();

    // Where appendHead put the face's vertices (FaceGrid order).
    struct HeadPart {
        int faceFirst = 0;
        int faceCount = 0;
    };
    // Adds the whole head: the face grid, then the back of the head (which
    // samples the plain skin patch of the texture), moved by `offset`.
    static HeadPart appendHead(MeshBuilder& builder, glm::vec3 offset, int subMesh = 0);
    // Gives the head's face vertices their exact surface normals.
    static void setFaceNormals(engine::Mesh& mesh, const HeadPart& head);
    // Adds each shape as a blend shape over the whole mesh, moving only the face.
    static void addFaceShapes(engine::Mesh& mesh, const HeadPart& head,
                              const std::vector<FaceShapeLibrary::Entry>& shapes);
};

}  // namespace assets
