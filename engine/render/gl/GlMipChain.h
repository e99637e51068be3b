#pragma once
// Brings a texture's mipmaps up to date over a changed rectangle only: each
// level below is remade from the one above by a 2 x 2 box filter, inside the
// rectangle's shadow on that level. glGenerateMipmap would remake every
// level whole, which for a 1024 x 1024 canvas costs more than a brush patch
// by three orders. The texture's levels must exist already. Levels stop at
// 16 texels across: each level is a pass the driver waits for before the next
// may read it, and the coarser ones serve only pictures a few pixels big.
#include <string>

#include "engine/render/Texture2D.h"

namespace engine {

class GlMipChain {
  public:
    GlMipChain() = default;
    GlMipChain(const GlMipChain&) = delete;
    GlMipChain& operator=(const GlMipChain&) = delete;
    ~GlMipChain();

    // Makes the program and buffers; false with the reason in `why`.
    bool build(std::string& why);
    // Remakes levels 1 and down of `texture` (`width` x `height` at level 0) under `changed`.
    // Leaves the framebuffer, program, viewport and scissor changed; texture unit 0 too.
    void update(unsigned texture, int width, int height, PixelRect changed);
    // As update, but for a patch (a brush's, a small share of the picture) only the
    // levels a close view reads (1 to kNearLevels): each level is a pass the driver
    // waits for, and a stroke makes one every frame. Returns what the farther levels
    // still lack (empty when all were made), for updateFar once the patches stop.
    [[nodiscard]] PixelRect updateNear(unsigned texture, int width, int height, PixelRect changed);
    // Remakes the levels after kNearLevels under `stale` (from updateNear).
    void updateFar(unsigned texture, int width, int height, PixelRect stale);

    // The coarsest level kept for a `width` x `height` picture.
    [[nodiscard]] static int lastLevel(int width, int height);

    // Texels written since made (for tests and the bench).
    [[nodiscard]] std::uint64_t texelsWritten() const { return texelsWritten_; }

    static constexpr int kNearLevels = 2;
    // A change this many times smaller than the picture is a patch.
    static constexpr long kPatchShare = 16;

  private:
    static constexpr int kCoarsestSide = 16;
    void drawLevels(unsigned texture, int width, int height, PixelRect changed, int first,
                    int last);
    void drawLevel(unsigned texture, int level, PixelRect r, int width, int height);

    unsigned program_ = 0;
    unsigned quadArray_ = 0;
    unsigned quadBuffer_ = 0;
    unsigned framebuffer_ = 0;
    std::uint64_t texelsWritten_ = 0;
};

}  // namespace engine
