#pragma once
// Draws the edges the erase brush leaves smooth. The brush clears squares, so a
// shaved edge is a staircase of square ends; drawn as they lie, the steps show
// at screen scale. The overlay layers are drawn from a copy in which every
// texel near a cut takes a coverage from the share of picture around it: the
// steps' corners round off and the edge fades over a few texels, both ways
// (the picture regrows a little into the inner corners of a cut). Texels with
// no cut near keep their own value, and the layer itself is never changed, so
// what was erased and every score read from it stay exactly as they are.
// Both renderers draw the same copy, so they show the same edge.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/render/raster/SmoothedOverlay.h"

namespace engine {

class CutEdgeSmoother {
  public:
    // Window half-size in texels: about the brush's half-size, so a step rounds off.
    static constexpr int kRadius = 8;

    // A material with this float property set to 1 draws its overlays' cuts smooth.
    static constexpr const char* kProperty = "_SmoothCuts";

    static constexpr Color32 kCut{0, 0, 0, 0};
    [[nodiscard]] static bool isCut(Color32 c) { return (c.r | c.g | c.b | c.a) == 0; }

    // The picture to draw for overlay `index` of `material` (null when it has none):
    // the layer itself unless the material asks for smooth cuts.
    [[nodiscard]] static Texture2DPtr shownOverlay(const Material& material, int index);
    // The picture to draw for `source`: itself while it holds no cut, else its
    // smoothed copy, brought up to date in `layer` with what the source changed.
    [[nodiscard]] static Texture2DPtr shown(const Texture2DPtr& source, SmoothedOverlay& layer);
    // Writes the smoothed texels of `area` of `source` into `out` (same size).
    static void smooth(const Texture2D& source, Texture2D& out, PixelRect area);

  private:
    static constexpr int kRowsPerPiece = 64;
    static void smoothBand(const Texture2D& source, Texture2D& out, PixelRect area);
    [[nodiscard]] static PixelRect grown(PixelRect r, int by, int width, int height);
};

}  // namespace engine
