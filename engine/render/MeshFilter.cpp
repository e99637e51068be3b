/*
 * Copies the shared mesh on the first mesh() call; a mesh given to setMesh already counts as this
 * filter's own.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

MeshPtr MeshFilter::mesh() {
    if (mesh_ && mesh_.get() != ownCopy_) {
        mesh_ = std::make_shared<Mesh>(*mesh_);
        ownCopy_ = mesh_.get();
    }
    return mesh_;
}

void MeshFilter::setMesh(MeshPtr m) {
    mesh_ = std::move(m);
    ownCopy_ = mesh_.get();
}

}  // namespace engine
