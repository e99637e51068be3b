#pragma once
// The one shader every material draws with, matching the software
// rasterizer's pixel rule: the main texture (or white) at uv x scale +
// offset, up to eight overlay layers composited over it in order (each
// transparent outside 0..1), times the vertex colour (tint x light x mesh
// colour); alpha below the cutoff dropped; opaque materials write alpha 1.
#include <array>
#include <string>

#include "engine/render/raster/RasterMaterial.h"

namespace engine {

class GlMaterialProgram {
  public:
    static constexpr int kMainUnit = 0;  // overlays on the units after it

    GlMaterialProgram() = default;
    GlMaterialProgram(const GlMaterialProgram&) = delete;
    GlMaterialProgram& operator=(const GlMaterialProgram&) = delete;
    ~GlMaterialProgram();

    // Compiles and links; false with the compiler's words in `why`.
    bool build(std::string& why);
    void use() const;
    // Sets the uniforms of `m` (textures are bound by the caller on their units).
    void setMaterial(const RasterMaterial& m) const;

  private:
    unsigned program_ = 0;
    int hasMain_ = -1, mainSt_ = -1, overlayCount_ = -1, cutoff_ = -1, opaque_ = -1;
    std::array<int, RasterMaterial::kMaxOverlays> overlaySt_{};
};

}  // namespace engine
