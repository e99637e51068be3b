#pragma once
// Paints soft-edged shapes into an RGBA picture, touching only the pixels each
// shape covers. Coordinates are texture coordinates (0..1 across the picture,
// v upwards like the texture's rows), so a picture of any size shows the same
// layout; sizes are in the same units. Paint is laid over what is there
// ("over" blending), so transparent canvases gain alpha where painted.
#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/render/Texture2D.h"

namespace assets {

class PicturePainter {
  public:
    explicit PicturePainter(engine::Texture2D& target) : target_(target) {}

    // An ellipse with radii (in u and v), turned by `angle` radians; `soft` is
    // the share of the radius over which the edge fades out.
    void ellipse(glm::vec2 centre, glm::vec2 radii, float angle, engine::Color32 color,
                 float soft = 0.3f);
    void disc(glm::vec2 centre, float radius, engine::Color32 color, float soft = 0.3f) {
        ellipse(centre, {radius, radius}, 0.0f, color, soft);
    }
    // A round-ended line of the given width.
    void stroke(glm::vec2 from, glm::vec2 to, float width, engine::Color32 color,
                float soft = 0.3f);
    // Every pixel whose centre satisfies `inside` (a test in texture coordinates) gets `color`.
    template <typename Inside>
    void fill(glm::vec2 min, glm::vec2 max, Inside inside, engine::Color32 color);
    // Lays `color` with coverage 0..1 over the pixel.
    void blend(int x, int y, engine::Color32 color, float coverage);
    // The same on a pixel already found (and made writable) by the caller.
    static void blendOver(engine::Color32& px, engine::Color32 color, float coverage);

    [[nodiscard]] glm::vec2 toPixels(glm::vec2 uv) const;
    [[nodiscard]] glm::vec2 toUV(int x, int y) const;

  private:
    engine::Texture2D& target_;
};

template <typename Inside>
void PicturePainter::fill(glm::vec2 min, glm::vec2 max, Inside inside, engine::Color32 color) {
    const glm::vec2 lo = toPixels(min);
    const glm::vec2 hi = toPixels(max);
    for (int y = static_cast<int>(lo.y); y <= static_cast<int>(hi.y); ++y)
        for (int x = static_cast<int>(lo.x); x <= static_cast<int>(hi.x); ++x)
            if (x >= 0 && y >= 0 && x < target_.width() && y < target_.height() &&
                inside(toUV(x, y)))
                blend(x, y, color, 1.0f);
}

}  // namespace assets
