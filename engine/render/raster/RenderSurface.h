#pragma once
// A view of pixels to draw into: colour (RGBA8, row 0 at the bottom, as in
// Texture2D) and an optional depth buffer of the same size. It owns nothing:
// a FrameBuffer or a RenderTexture lends its buffers for one pass.
#include "engine/core/Color.h"

namespace engine {

struct RenderSurface {
    Color32* color = nullptr;
    float* depth = nullptr;  // null: no depth test
    int width = 0;
    int height = 0;

    [[nodiscard]] bool empty() const { return !color || width <= 0 || height <= 0; }
    [[nodiscard]] Color32& at(int x, int y) const {
        return color[static_cast<long>(y) * width + x];
    }
};

}  // namespace engine
