#pragma once
// Draws a UI Image into its screen rectangle: the sprite stretched (or fitted,
// with preserveAspect), tinted by its colour; filled images cut horizontally,
// vertically or radially by their fill amount, origin and direction. An image
// without a sprite is a plain rectangle of its colour. Sliced and tiled
// images draw as simple ones (sprites carry no borders).
#include <glm/vec4.hpp>

#include "engine/render/Painter2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace engine {

class ImagePainter {
  public:
    static void draw(Painter2D& painter, const Image& image, const Rect& screenRect, glm::vec4 tint,
                     bool mirrorX = false, bool mirrorY = false);

    // The radial cut of a filled image (exposed for tests).
    [[nodiscard]] static Blitter::Radial radialFill(const Image& image);
};

}  // namespace engine
