#pragma once
// Framebuffers for drawing into render targets on the GPU: each target's
// GPU copy (the texture cache's texture of its picture) with a depth buffer
// of its size. Ones of targets not drawn for a while are dropped.
#include <cstdint>
#include <unordered_map>

#include "engine/render/Texture2D.h"

namespace engine {

class GlTargetFramebuffers {
  public:
    GlTargetFramebuffers() = default;
    GlTargetFramebuffers(const GlTargetFramebuffers&) = delete;
    GlTargetFramebuffers& operator=(const GlTargetFramebuffers&) = delete;
    ~GlTargetFramebuffers();

    // The framebuffer drawing into `color` (the GPU copy of `picture`), made when needed.
    unsigned framebufferFor(const Texture2D& picture, unsigned color);
    // `picture`'s framebuffer goes now (a picture known to be gone).
    void forget(const Texture2D& picture);
    void endFrame();

  private:
    struct Entry {
        unsigned framebuffer = 0;
        unsigned depth = 0;
        unsigned color = 0;
        int width = 0;
        int height = 0;
        int idle = 0;
    };
    static void release(Entry& e);

    static constexpr int kMaxIdleFrames = 240;
    std::unordered_map<const Texture2D*, Entry> entries_;
};

}  // namespace engine
