/*
 * Turns a sprite's pixel rectangle into a world-space box, using its pixel density, its pivot and
 * the object's matrix.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/GameObject.h"

namespace engine {

glm::vec2 SpriteRenderer::size() const {
    if (!sprite || sprite->pixelsPerUnit() <= 0.0f) return glm::vec2(0.0f);
    PixelRect r = sprite->rect();
    return glm::vec2(static_cast<float>(r.width), static_cast<float>(r.height)) /
           sprite->pixelsPerUnit();
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return Renderer::bounds();
    glm::vec2 s = size();
    glm::vec2 pivot = sprite->pivot();
    // The pivot sits at the local origin, so a 2 by 1 quad with pivot (0, 0) is centred at (1,
    // 0.5).
    glm::vec3 localCenter((0.5f - pivot.x) * s.x, (0.5f - pivot.y) * s.y, 0.0f);
    return Bounds(localCenter, glm::vec3(s, 0.0f)).transformed(transform().localToWorldMatrix());
}

}  // namespace engine
