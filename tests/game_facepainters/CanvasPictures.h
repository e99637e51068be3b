#pragma once
// Small helpers that make canvas pictures and read them back for the erase tests.
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/render/Texture2D.h"

namespace erase_test {

inline constexpr engine::Color32 kSkin{200, 120, 90, 255};
inline constexpr engine::Color32 kClear{0, 0, 0, 0};

inline engine::Texture2DPtr solid(int w, int h, engine::Color32 c) {
    return std::make_shared<engine::Texture2D>(w, h, c);
}

// A copy of the picture, so two canvases never share the pixels they change.
inline engine::Texture2DPtr copyOf(const engine::Texture2D& t) {
    auto c = std::make_shared<engine::Texture2D>(t.width(), t.height());
    c->SetPixels32(t.GetPixels32());
    c->Apply();
    return c;
}

// Opaque rows [y0, y1) of a w x h picture, transparent elsewhere.
inline engine::Texture2DPtr rows(int w, int h, int y0, int y1) {
    auto t = solid(w, h, kClear);
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel32(x, y, kSkin);
    t->Apply();
    return t;
}

// The painter coordinate whose brush pixel is p on the 1024-pixel brush grid.
inline glm::vec2 painterPoint(glm::vec2 p) {
    return p / 1024.0f - glm::vec2(0.5f);
}

inline int countTransparent(const engine::Texture2D& t) {
    int n = 0;
    for (const auto& c : t.GetPixels32()) n += c.a == 0 ? 1 : 0;
    return n;
}

inline bool inside(engine::PixelRect r, int x, int y) {
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

// Pixels whose transparency differs from "transparent exactly inside these rectangles".
inline int mismatchesAgainst(const engine::Texture2D& t,
                             const std::vector<engine::PixelRect>& erased) {
    const auto& px = t.GetPixels32();
    int bad = 0;
    for (int y = 0; y < t.height(); ++y) {
        const auto* row = px.data() + static_cast<std::size_t>(y) * t.width();
        for (int x = 0; x < t.width(); ++x) {
            bool expect = false;
            for (const auto& r : erased) expect = expect || inside(r, x, y);
            bad += expect != (row[x].a == 0) ? 1 : 0;
        }
    }
    return bad;
}

}  // namespace erase_test
