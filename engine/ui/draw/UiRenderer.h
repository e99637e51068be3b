#pragma once
// Draws the screen layer: every graphic of every root canvas in draw order
// (canvases by sortingOrder, later siblings and children on top), at the
// screen rectangles the hit tests use. Images and texts draw themselves;
// the graphic a Button or Slider controls is darkened while pressed and
// greyed out while not interactable. Negative scales mirror images.
#include <glm/vec4.hpp>

#include "engine/render/Painter2D.h"
#include "engine/render/raster/RenderSurface.h"
#include "engine/ui/draw/TextPainter.h"

namespace engine {

class Graphic;
class RasterThreads;

class UiRenderer {
  public:
    explicit UiRenderer(FontCache& fonts = FontCache::shared()) : texts_(fonts) {}

    // Painted in software onto `target`.
    void render(RenderSurface target, RasterThreads* threads = nullptr);
    void render(Painter2D& painter);

    // The graphic's colour with its control's state applied.
    [[nodiscard]] static glm::vec4 tintOf(const Graphic& graphic);

  private:
    TextPainter texts_;
};

}  // namespace engine
