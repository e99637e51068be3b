#pragma once
// The copy of one overlay layer that is drawn in its place once the layer holds
// cuts (texels whose four channels are all 0, which the erase brush writes), and
// the reading of the layer it was last brought up to date with. Kept in the
// layer's draw cache: a layer shown by scene after scene (a canvas parked after
// its play) is found, scanned and smoothed once, not again for each new material.
#include <cstdint>

#include "engine/render/Texture2D.h"

namespace engine {

struct SmoothedOverlay {
    std::uint64_t serial = 0;
    std::uint64_t version = 0;
    Texture2DPtr copy;  // null while the layer holds no cut
};

}  // namespace engine
