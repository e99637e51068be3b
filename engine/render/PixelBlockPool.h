#pragma once
// Keeps a few megapixel pixel blocks that pictures let go of, for the next
// picture that needs one of their size. A fresh block is a thousand page faults
// in the frame that needs it (a canvas unpacked by its play's first stroke, a
// layer's smoothed copy made), and the freed ones would otherwise go back to
// the system at the next scene change. Every user writes every pixel of what it
// takes, so a kept block is handed out as it is.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

class PixelBlockPool {
  public:
    using Block = std::shared_ptr<std::vector<Color32>>;

    // Smaller blocks are cheap to make: only blocks of this many pixels or more are kept.
    static constexpr std::size_t kMinPixels = std::size_t{1} << 18;

    // A block of `pixels` pixels whose values the caller overwrites.
    [[nodiscard]] static Block take(std::size_t pixels);
    // A block holding a copy of `from`.
    [[nodiscard]] static Block copyOf(const std::vector<Color32>& from);
    // Lets up to `bytes` of blocks wait (0, the default, keeps none and drops what
    // waits): worth it where a stall shows, in a window.
    static void keepUpTo(std::size_t bytes);
    // The bytes of the blocks waiting now.
    [[nodiscard]] static std::size_t keptBytes();
};

}  // namespace engine
