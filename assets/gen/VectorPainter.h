#pragma once
// Paints shapes given by signed distances into an RGBA picture, each edge
// anti-aliased over one pixel and laid "over" what is there. Points are in
// picture units: x runs 0..unitsAcross over the width, y upwards from the
// bottom row at the same scale, so a picture can be drawn in pixels or in
// 0..1 units alike.
#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <vector>

#include "assets/gen/PaintBands.h"
#include "assets/gen/PicturePainter.h"
#include "engine/core/Color.h"
#include "engine/render/Texture2D.h"

namespace assets {

class VectorPainter {
  public:
    VectorPainter(engine::Texture2D& target, float unitsAcross)
        : target_(target), pixelsPerUnit_(static_cast<float>(target.width()) / unitsAcross) {}

    // Fills the shape `distance` (a function of a point) in `color`, looked at
    // only inside the box lo..hi.
    template <typename Distance>
    void fill(glm::vec2 lo, glm::vec2 hi, Distance distance, engine::Color32 color) {
        shade(lo, hi, distance, [color](glm::vec2) { return color; });
    }
    // The same with a colour that varies over the shape.
    template <typename Distance, typename Colour>
    void shade(glm::vec2 lo, glm::vec2 hi, Distance distance, Colour colour);
    // The same over the whole picture.
    template <typename Distance>
    void fillAll(Distance distance, engine::Color32 color) {
        fill({0.0f, 0.0f}, size(), distance, color);
    }
    template <typename Distance, typename Colour>
    void shadeAll(Distance distance, Colour colour) {
        shade({0.0f, 0.0f}, size(), distance, colour);
    }
    // The whole picture.
    [[nodiscard]] glm::vec2 size() const {
        return {static_cast<float>(target_.width()) / pixelsPerUnit_,
                static_cast<float>(target_.height()) / pixelsPerUnit_};
    }
    // Publishes every painted pixel.
    void finish();

  private:
    engine::Texture2D& target_;
    float pixelsPerUnit_;
};

template <typename Distance, typename Colour>
void VectorPainter::shade(glm::vec2 lo, glm::vec2 hi, Distance distance, Colour colour) {
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x * pixelsPerUnit_)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y * pixelsPerUnit_)) - 1);
    const int x1 =
        std::min(target_.width() - 1, static_cast<int>(std::ceil(hi.x * pixelsPerUnit_)));
    const int y1 =
        std::min(target_.height() - 1, static_cast<int>(std::ceil(hi.y * pixelsPerUnit_)));
    if (x1 < x0 || y1 < y0) return;
    std::vector<engine::Color32>& pixels = target_.pixels();  // writable before the bands share it
    const auto width = static_cast<std::size_t>(target_.width());
    PaintBands::run(y0, y1 + 1, x1 - x0 + 1, [&](int from, int to) {
        for (int y = from; y < to; ++y)
            for (int x = x0; x <= x1; ++x) {
                const glm::vec2 p{(static_cast<float>(x) + 0.5f) / pixelsPerUnit_,
                                  (static_cast<float>(y) + 0.5f) / pixelsPerUnit_};
                const float coverage = std::clamp(0.5f - distance(p) * pixelsPerUnit_, 0.0f, 1.0f);
                if (coverage > 0.0f)
                    PicturePainter::blendOver(
                        pixels[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)],
                        colour(p), coverage);
            }
    });
}

}  // namespace assets
