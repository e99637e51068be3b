/*
 * Manages the material slots and copies slot 0 when a private instance is requested. Without a
 * mesh, bounds collapse to a point.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/GameObject.h"

namespace engine {

MaterialPtr Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::setSharedMaterial(MaterialPtr m) {
    if (materials_.empty())
        materials_.push_back(std::move(m));
    else
        materials_.front() = std::move(m);
}

MaterialPtr Renderer::material() {
    if (materials_.empty() || !materials_.front()) return nullptr;
    // A slot refilled through a setter, setMaterial included, no longer matches ownInstance_, so
    // the next call copies that material too.
    if (materials_.front().get() != ownInstance_) {
        materials_.front() = std::make_shared<Material>(*materials_.front());
        ownInstance_ = materials_.front().get();
    }
    return materials_.front();
}

Bounds Renderer::bounds() const {
    return Bounds(transform().position(), glm::vec3(0.0f));
}

}  // namespace engine
