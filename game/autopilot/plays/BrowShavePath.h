#pragma once
// Brush paths over an eyebrow canvas, in canvas pixels, drawn from what the
// player sees: the bushy brow (the canvas's starting picture) and the neat
// shape its guide shows (the target picture).
//
// The sparing path shaves the hair outside the target and keeps the square
// brush a few pixels clear of it: it combs the columns above the target from
// one end to the other along a row above all the hair, goes round the far
// end, and combs the columns below it on the way back. The brush never
// crosses the target, so only the hair right at its edge stays.
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace engine {
class Texture2D;
}

namespace game {

class BrowShavePath {
  public:
    // The canvas brush's half side (EraseCode's default width) and the gap kept to the target.
    static constexpr int kBrushHalf = 10;
    static constexpr int kGap = 4;
    static constexpr int kColumnStep = 16;

    struct Masks {
        int size = 0;
        std::vector<std::uint8_t> hair;    // 1 where the starting picture is opaque
        std::vector<std::uint8_t> target;  // 1 where the target picture is opaque
        [[nodiscard]] bool empty() const { return size == 0; }
    };

    // The two pictures as masks; empty unless both are square and of one size.
    [[nodiscard]] static Masks read(const engine::Texture2D& hair, const engine::Texture2D& target);

    // Shaves the hair outside the target, starting next to `from` (pixels).
    [[nodiscard]] static std::vector<glm::vec2> sparing(const Masks& masks, glm::vec2 from);
    // Shaves along the middle of the target from its end nearest `from` to the other.
    [[nodiscard]] static std::vector<glm::vec2> through(const Masks& masks, glm::vec2 from);

    // Canvas pixels to texture coordinates (pixel centres).
    [[nodiscard]] static std::vector<glm::vec2> toUv(const std::vector<glm::vec2>& pixels,
                                                     int size);
};

}  // namespace game
