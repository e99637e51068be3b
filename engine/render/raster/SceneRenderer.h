#pragma once
// Draws what one camera sees: clears its viewport by its clear flags, then
// every drawn renderer on a layer the camera shows (meshes, skinned meshes in
// their current blend-shape pose, sprites) and the particles of playing
// effects as camera-facing sprites.
//
// Order: by render queue; opaque geometry first, near to far (the depth
// buffer sorts it, nearer first saves work); transparent geometry (queue 2500
// and up) by sortingOrder, then back to front; ties in creation order.
//
// Materials, one per sub-mesh slot (extra slots draw nothing):
// - the main texture at uv x mainTextureScale + mainTextureOffset, tinted by
//   `color`; lit by a light fixed to the camera (upper left, behind the
//   viewer) unless the shader name says "Unlit", "Sprites", "UI" or "Particles";
// - transparent (alpha blended, no depth write) from queue 2500, or a shader
//   name with "Transparent", "Fade", "Sprites" or "Particles"; "Cutout" or a
//   "_Cutoff" float drops pixels below that alpha (default 0.5);
// - floats "_Cull" (0 off, 1 front, 2 back: the default), "_ZWrite" (0/1) and
//   "_Point" (1: nearest texel) override the above;
// - overlay textures "_Overlay0" .. "_Overlay7": pictures composited in that
//   order over the main texture, before tint and light, each read at the
//   mesh's own texture coordinate (optionally through a colour property
//   "_Overlay<N>_ST": r, g scale and b, a offset). With the paint camera's
//   mapping (face texture coordinate (u, v) shows canvas point
//   (u - 0.5, v - 0.5), canvases 1 unit wide at the origin) a canvas texture
//   is its overlay unchanged: material->SetTexture("_Overlay0", canvas)
//   (RasterMaterial::overlayProperty(i) gives the names).
//   Transparent overlay pixels (erased ones) show the skin below. Layers of
//   the main texture's size without transforms are composited once per change
//   (OverlayCache) rather than per pixel.
//
// A material texture that is a render target's picture is drawn first by the
// cameras aiming at that target (RenderTargets).
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/raster/OverlayCache.h"
#include "engine/render/raster/RenderSurface.h"
#include "engine/render/raster/SoftwareRasterizer.h"
#include "engine/render/raster/TriangleSink.h"

namespace engine {

class Renderer;
class ParticleSystem;
class SpriteRenderer;

class SceneRenderer {
  public:
    static constexpr float kAmbient = 0.45f;
    static constexpr float kDiffuse = 0.6f;

    // Draws the camera's view into `target`, which has the size of the
    // camera's target (the screen, or its targetTexture).
    void render(const Camera& camera, RenderSurface target);
    // The same view for a target of `size` pixels, cleared and drawn by `sink` (a GPU
    // backend); overlays go to it as layers, uncomposited.
    void render(const Camera& camera, glm::ivec2 size, TriangleSink& sink);
    void setThreads(RasterThreads* threads) {
        raster_.setThreads(threads);
        overlays_.setThreads(threads);
    }

    // Overlay pixels composited so far (what an erase costs the drawing).
    [[nodiscard]] std::uint64_t blendedOverlayPixels() const { return overlays_.blendedPixels(); }

    // The rasterizer material for a scene material (public for tests and tools).
    [[nodiscard]] static RasterMaterial rasterMaterial(const Material& material);
    [[nodiscard]] static bool isLit(const Material& material);

  private:
    enum class Kind { Mesh, Sprite, Particles };
    struct Prepared {
        const Mesh* mesh = nullptr;
        int firstVertex = 0;
        bool mirrored = false;
        const Renderer* renderer = nullptr;
    };
    struct DrawItem {
        Kind kind = Kind::Mesh;
        int prepared = -1;  // Mesh: index into prepared_
        int subMesh = 0;
        const Material* material = nullptr;
        const SpriteRenderer* sprite = nullptr;
        const ParticleSystem* particles = nullptr;
        int queue = Material::kGeometryQueue;
        int sortingOrder = 0;
        float distance = 0.0f;
        int sequence = 0;
    };

    PixelRect prepare(const Camera& camera, glm::ivec2 size);
    void clear(const Camera& camera, RenderSurface target, PixelRect viewport) const;
    int addMaterial(const RasterMaterial& material);
    void drawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                      int material, CullMode cull);
    void collect(const Camera& camera);
    void collectRenderer(const Renderer& renderer);
    int prepareMesh(const Mesh& mesh, const Renderer& renderer);
    void addMeshItems(int prepared, const Renderer& renderer);
    void sortItems();
    void drawTargetsShown() const;
    void emit(const DrawItem& item);
    void emitMesh(const DrawItem& item);
    void emitSprite(const DrawItem& item);
    void emitParticles(const DrawItem& item);
    // A camera-facing square of `size` around `at`, drawn with `material`.
    void emitBillboard(glm::vec3 at, float size, glm::vec4 color, int material);
    [[nodiscard]] float distanceTo(glm::vec3 world) const;

    SoftwareRasterizer raster_;
    TriangleSink* sink_ = nullptr;  // set while a sink's pass runs
    OverlayCache overlays_;
    glm::mat4 viewProjection_{1.0f};
    glm::vec3 cameraPosition_{0.0f};
    glm::vec3 cameraForward_{0.0f, 0.0f, 1.0f};
    glm::vec3 cameraRight_{1.0f, 0.0f, 0.0f};
    glm::vec3 cameraUp_{0.0f, 1.0f, 0.0f};
    glm::vec3 toLight_{0.0f, 0.0f, -1.0f};
    std::vector<Prepared> prepared_;
    std::vector<DrawItem> items_;
    std::vector<glm::vec4> clip_;
    std::vector<float> light_;
    std::vector<std::unique_ptr<Mesh>> baked_;
    std::size_t bakedUsed_ = 0;
};

}  // namespace engine
