#pragma once
// Draws a sprite as a flat quad in the object's XY plane, tinted by color.
#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
  public:
    SpritePtr sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    // Sprite size in world units (its rect over pixels per unit), zero without a sprite.
    [[nodiscard]] glm::vec2 size() const;
    [[nodiscard]] Bounds bounds() const override;
};

}  // namespace engine
