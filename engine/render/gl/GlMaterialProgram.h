#pragma once
// The shader materials draw with (one program per overlay layer count, and for opaque
// materials without a cutoff one that never discards), matching the software
// rasterizer's pixel rule: the main texture (white when it has none) at uv x scale +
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

    // Opaque without a cutoff: drawn by the program that never discards.
    [[nodiscard]] static bool solidFor(const RasterMaterial& m);
    // Where the program of `overlays` layers, solid or not, sits in GlMaterialPrograms.
    [[nodiscard]] static std::size_t indexFor(int overlays, bool solid);

    // Compiles and links the program for materials of `overlays` layers; false with the
    // compiler's words in `why`.
    bool build(int overlays, bool solid, std::string& why);
    void use() const;
    // Sets the uniforms of `m`, which has this program's layer count (textures are bound by
    // the caller on their units).
    void setMaterial(const RasterMaterial& m) const;

  private:
    unsigned program_ = 0;
    int overlays_ = 0;
    int mainSt_ = -1, cutoff_ = -1, opaque_ = -1;
    std::array<int, RasterMaterial::kMaxOverlays> overlaySt_{};
};

// Per layer count, 0 .. kMaxOverlays, the program that may discard and the solid one.
using GlMaterialPrograms = std::array<GlMaterialProgram, 2 * (RasterMaterial::kMaxOverlays + 1)>;

}  // namespace engine
