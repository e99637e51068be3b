/*
 * Turns the world, as one camera sees it, into coloured triangles for the software rasterizer or
 * for a TriangleSink. A pass starts with prepare(), which stores the camera's matrix and axes,
 * gathers the world into items_, sorts them and lets cameras whose pictures are on show draw
 * first. The items then go through emit() in sorted order, and sink_ alone decides where
 * addMaterial() and drawTriangle() send the result. Items hold raw pointers and indices into
 * per-pass arrays, so they are good for one pass, and the objects they point to must stay alive
 * until the flush.
 */
#include "engine/render/raster/SceneRenderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/mat3x3.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/raster/CutEdgeSmoother.h"
#include "engine/render/raster/RenderTargets.h"
#include "engine/render/raster/TextureSampler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// The queue where sorting changes over: items below it go near to far, items from it on go by
// sorting order and then far to near. A material at or above it is also blended.
constexpr int kTransparentFrom = 2500;
// Towards the light, in camera space (engine axes: +Z forward): above left, behind the viewer.
const glm::vec3 kLightInCamera = glm::normalize(glm::vec3(-0.35f, 0.55f, -0.75f));

std::string lower(std::string_view s) {
    std::string out(s);
    // tolower() is undefined for negative values other than EOF, so a char with its high bit set
    // has to pass through unsigned char first.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool contains(const std::string& haystack, std::string_view needle) {
    return haystack.find(needle) != std::string::npos;
}

// A sparkle: a bright core with a soft glow and four thin rays, what a particle looks like.
const Texture2D& particleDot() {
    static const Texture2D dot = [] {
        constexpr int kSide = 32;
        Texture2D t(kSide, kSide);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                // Measured at pixel centres over -1..1: column 0 gives -0.96875 and column 31
                // gives 0.96875, so the picture is symmetric.
                const float dx = (static_cast<float>(x) + 0.5f) / kSide * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / kSide * 2.0f - 1.0f;
                const float r = std::sqrt(dx * dx + dy * dy);
                // The glow reaches zero at r = 1 / 1.8, about 0.56, well inside the square, so no
                // hard border shows. The core below is full up to r = 0.1 and gone at 0.2.
                const float glow = 0.8f * std::pow(std::clamp(1.0f - r * 1.8f, 0.0f, 1.0f), 2.0f);
                const float core = std::clamp((0.2f - r) * 10.0f, 0.0f, 1.0f);
                const auto ray = [](float along, float across) {
                    return std::clamp(1.0f - std::fabs(along), 0.0f, 1.0f) *
                           std::clamp(1.0f - std::fabs(across) * 7.0f, 0.0f, 1.0f);
                };
                // Each call covers two opposite rays, since it takes the distance along the ray
                // without its sign; swapping the axes adds the other two.
                const float rays = std::max(ray(dx, dy), ray(dy, dx));
                const float a = std::clamp(std::max({glow, core, rays}), 0.0f, 1.0f);
                // The shape lives in alpha alone. White leaves the vertex colour as it is, so one
                // picture serves particles of every colour.
                t.SetPixel32(x, y, {255, 255, 255, TextureSampler::toByte(a)});
            }
        t.Apply();
        return t;
    }();
    return dot;
}

// 0.55 .. 1.45, fixed for a particle over its life (its velocity does not change its
// direction's bits much frame to frame, so it comes from its lifetime and birth speed).
float sparkleScale(const Particle& p) {
    const float seed = p.lifetime * 12.9898f + std::fabs(p.velocity.x) * 78.233f +
                       std::fabs(p.velocity.z) * 37.719f;
    const float f = std::sin(seed) * 43758.547f;
    return 0.55f + 0.9f * (f - std::floor(f));
}

const Material& defaultSpriteMaterial() {
    static const Material m = [] {
        Material s("Sprites-Default", "Sprites/Default");
        s.renderQueue = Material::kTransparentQueue;
        return s;
    }();
    return m;
}

const Material& particleMaterial() {
    static const Material m = [] {
        Material p("Default-Particle", "Particles/Standard Unlit");
        p.renderQueue = Material::kTransparentQueue;
        return p;
    }();
    return m;
}

glm::vec4 toVec(Color c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

// ---- materials -------------------------------------------------------------------------

bool SceneRenderer::isLit(const Material& material) {
    // The decision rests on the shader's name alone, compared in lower case. A name that matches
    // none of these words counts as lit.
    const std::string s = lower(material.shader);
    return !(contains(s, "unlit") || s.starts_with("sprites") || s.starts_with("ui") ||
             contains(s, "particles"));
}

RasterMaterial SceneRenderer::rasterMaterial(const Material& material) {
    const std::string s = lower(material.shader);
    RasterMaterial m;
    m.main = {material.mainTexture.get(), material.mainTextureScale, material.mainTextureOffset};
    // The queue or the name is enough to switch on blending. Blended surfaces do not write depth
    // by default, so what is drawn behind or through them later is not cut away.
    const bool transparent = material.renderQueue >= kTransparentFrom ||
                             contains(s, "transparent") || contains(s, "fade") ||
                             s.starts_with("sprites") || contains(s, "particles");
    m.blend = transparent ? BlendMode::Alpha : BlendMode::Opaque;
    m.depthWrite = !transparent;
    // An explicit property overrides the default taken from the name and queue, in both
    // directions.
    if (material.HasProperty("_ZWrite")) m.depthWrite = material.GetFloat("_ZWrite") != 0.0f;
    // A _Cutoff property turns the alpha test on whatever the shader is called; a cutout shader
    // without one drops pixels with alpha below 0.5.
    if (contains(s, "cutout") || material.HasProperty("_Cutoff"))
        m.alphaCutoff = material.HasProperty("_Cutoff") ? material.GetFloat("_Cutoff") : 0.5f;
    m.bilinear = material.GetFloat("_Point") == 0.0f;
    for (int i = 0; i < RasterMaterial::kMaxOverlays; ++i) {
        const Texture2DPtr overlay = CutEdgeSmoother::shownOverlay(material, i);
        if (!overlay) continue;
        // Layers are packed: overlays in slots 0 and 3 land at positions 0 and 1. Their order is
        // kept, which matters because they are composited in turn. The transform below is still
        // looked up by the original slot number i.
        RasterMaterial::Layer& layer = m.overlays[static_cast<std::size_t>(m.overlayCount++)];
        layer.texture = overlay.get();
        const std::string& st = RasterMaterial::overlayTransformProperty(i);
        if (material.HasProperty(st)) {
            const Color c = material.GetColor(st);
            layer.scale = {c.r, c.g};
            layer.offset = {c.b, c.a};
        }
    }
    return m;
}

// ---- the pass --------------------------------------------------------------------------

void SceneRenderer::render(const Camera& camera, RenderSurface target) {
    if (target.empty()) return;
    // This has to come before the clear and begin(): it may run whole passes of other cameras into
    // textures this view reads. RenderTargets uses renderers of its own for those, so the arrays
    // here are not disturbed.
    const PixelRect viewport = prepare(camera, {target.width, target.height});
    clear(camera, target, viewport);
    raster_.begin(target, viewport);
    for (const DrawItem& item : items_) emit(item);
    raster_.flush();
}

void SceneRenderer::render(const Camera& camera, glm::ivec2 size, TriangleSink& sink) {
    if (size.x <= 0 || size.y <= 0) return;
    const PixelRect viewport = prepare(camera, size);
    // While this is set, materials and triangles go to the sink instead of raster_, and emitMesh()
    // leaves overlays as separate layers. It is reset at the end so that a later pass into a
    // RenderSurface reaches raster_ again.
    sink_ = &sink;
    sink.begin(camera, viewport);
    for (const DrawItem& item : items_) emit(item);
    sink.flush();
    sink_ = nullptr;
}

// The camera's viewport on a target of `size`, its view taken and the items to draw gathered.
PixelRect SceneRenderer::prepare(const Camera& camera, glm::ivec2 size) {
    PixelRect viewport{static_cast<int>(std::lround(camera.rect.x * static_cast<float>(size.x))),
                       static_cast<int>(std::lround(camera.rect.y * static_cast<float>(size.y))),
                       camera.pixelWidth(), camera.pixelHeight()};
    // A target a whole multiple of the camera's own (supersampling) scales its viewport.
    const glm::ivec2 own = camera.targetSize();
    // Only the width and height are scaled, because the corner above was already computed from
    // size. With a camera target of 640x360 and a size of 1280x720 both factors are 2; a size that
    // is no whole multiple leaves the camera's own pixel width and height.
    if (own.x > 0 && own.y > 0 && size != own && size.x % own.x == 0 && size.y % own.y == 0) {
        viewport.width *= size.x / own.x;
        viewport.height *= size.y / own.y;
    }
    viewProjection_ = camera.viewProjectionMatrix();
    const Transform& t = camera.transform();
    cameraPosition_ = t.position();
    cameraForward_ = t.forward();
    cameraRight_ = t.right();
    cameraUp_ = t.up();
    // The light is fixed to the camera and turned into world space here, so it can be compared
    // with world-space normals and moves along when the camera turns.
    toLight_ = t.rotation() * kLightInCamera;

    // The order counts: collect() needs the camera values stored above for distances, clip
    // positions and light, and drawTargetsShown() reads the items it gathered.
    collect(camera);
    sortItems();
    drawTargetsShown();
    return viewport;
}

void SceneRenderer::clear(const Camera& camera, RenderSurface target, PixelRect vp) const {
    // The viewport may reach past the target, so it is cut to it before pixels are addressed.
    // Pixels outside the viewport keep what they hold, which lets several cameras share one
    // target.
    const int x0 = std::max(0, vp.x), y0 = std::max(0, vp.y);
    const int x1 = std::min(target.width, vp.x + vp.width);
    const int y1 = std::min(target.height, vp.y + vp.height);
    const bool color = camera.clearFlags == CameraClearFlags::SolidColor ||
                       camera.clearFlags == CameraClearFlags::Skybox;
    // Depth is cleared even when the colour is kept, so a camera drawn over an earlier picture is
    // not hidden by the depths of that picture. The value written, 1.0, is the far end of the
    // depth range.
    const bool depth = camera.clearFlags != CameraClearFlags::Nothing;
    const Color32 solid = camera.backgroundColor.to32();
    for (int y = y0; y < y1; ++y) {
        Color32 fill = solid;
        if (camera.clearFlags == CameraClearFlags::Skybox) {
            // A plain sky: pale at the horizon, deeper above.
            const float h = y1 > y0 ? static_cast<float>(y - y0) / static_cast<float>(y1 - y0) : 0;
            fill = TextureSampler::pack(
                glm::vec4(0.66f - 0.30f * h, 0.72f - 0.26f * h, 0.80f - 0.20f * h, 1.0f));
        }
        for (int x = x0; x < x1; ++x) {
            const long i = static_cast<long>(y) * target.width + x;
            if (color) target.color[i] = fill;
            if (depth && target.depth) target.depth[i] = 1.0f;
        }
    }
}

// ---- gathering -------------------------------------------------------------------------

void SceneRenderer::collect(const Camera& camera) {
    prepared_.clear();
    items_.clear();
    clip_.clear();
    light_.clear();
    // Only the count goes back to zero. The posed meshes stay in baked_ and are filled again by
    // the next pass.
    bakedUsed_ = 0;
    if (!World::exists()) return;
    for (const auto& object : World::current().objects()) {
        if (object->isDestroyed() || !object->activeInHierarchy()) continue;
        // The mask holds one bit per layer. Taking the low five bits keeps the shift within 0..31,
        // so layer 33 would test bit 1.
        if (!(camera.cullingMask & (1 << (object->layer & 31)))) continue;
        for (const auto& component : object->components()) {
            if (const auto* renderer = dynamic_cast<const Renderer*>(component.get()))
                collectRenderer(*renderer);
            else if (const auto* ps = dynamic_cast<const ParticleSystem*>(component.get());
                     ps && ps->enabled && ps->particleCount() > 0) {
                DrawItem item;
                item.kind = Kind::Particles;
                item.particles = ps;
                item.material = &particleMaterial();
                item.queue = Material::kTransparentQueue;
                item.distance = distanceTo(ps->transform().position());
                item.sequence = static_cast<int>(items_.size());
                items_.push_back(item);
            }
        }
    }
}

void SceneRenderer::collectRenderer(const Renderer& renderer) {
    if (!renderer.enabled) return;
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer)) {
        if (!sprite->sprite || !sprite->sprite->texture()) return;
        DrawItem item;
        item.kind = Kind::Sprite;
        item.sprite = sprite;
        // A sprite without a material of its own gets the shared default, whose name and queue
        // make it blended and drawn after the opaque items.
        item.material =
            sprite->sharedMaterial() ? sprite->sharedMaterial().get() : &defaultSpriteMaterial();
        item.queue = item.material->renderQueue;
        item.sortingOrder = sprite->sortingOrder;
        item.distance = distanceTo(sprite->transform().position());
        item.sequence = static_cast<int>(items_.size());
        items_.push_back(item);
        return;
    }
    const Mesh* mesh = nullptr;
    if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) {
        if (!skinned->sharedMesh()) return;
        // The pool grows only when a pass shows more skinned meshes than before. Each mesh sits
        // behind its own pointer, so growing the vector does not move those that prepared_ already
        // refers to.
        if (bakedUsed_ == baked_.size()) baked_.push_back(std::make_unique<Mesh>());
        Mesh& pose = *baked_[bakedUsed_++];
        skinned->BakeMesh(pose);
        mesh = &pose;
    } else if (const auto* plain = dynamic_cast<const MeshRenderer*>(&renderer)) {
        mesh = plain->mesh().get();
    }
    // Renderers of other kinds end here too, with mesh still null.
    if (!mesh || mesh->vertices.empty() || !mesh->isValid()) return;
    addMeshItems(prepareMesh(*mesh, renderer), renderer);
}

// Transforms the vertices once for every slot of the renderer.
int SceneRenderer::prepareMesh(const Mesh& mesh, const Renderer& renderer) {
    const glm::mat4 model = renderer.transform().localToWorldMatrix();
    const glm::mat4 mvp = viewProjection_ * model;
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale: with
    // a scale of (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0), where the plain matrix would
    // give (2, 1, 0).
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(model));
    Prepared p;
    p.mesh = &mesh;
    p.firstVertex = static_cast<int>(clip_.size());
    // A negative determinant means the transform mirrors the mesh, which reverses the winding of
    // its triangles; emitMesh() swaps the culled side to match.
    p.mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
    p.renderer = &renderer;
    const bool hasNormals = mesh.normals.size() == mesh.vertices.size();
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        clip_.push_back(mvp * glm::vec4(mesh.vertices[i], 1.0f));
        // A mesh without a full set of normals counts as facing the light everywhere. A normal of
        // zero length gets 0 instead, which avoids a division by zero and leaves only the ambient
        // part.
        float facing = 1.0f;
        if (hasNormals) {
            const glm::vec3 n = normalMatrix * mesh.normals[i];
            const float len = glm::length(n);
            facing = len > 0.0f ? glm::dot(n / len, toLight_) : 0.0f;
        }
        // Pushed once per vertex, in step with clip_, so firstVertex plus the vertex index is
        // valid in both arrays.
        light_.push_back(facing);
    }
    prepared_.push_back(p);
    return static_cast<int>(prepared_.size()) - 1;
}

void SceneRenderer::addMeshItems(int prepared, const Renderer& renderer) {
    const std::vector<MaterialPtr>& slots = renderer.sharedMaterials();
    const int subMeshes = prepared_[static_cast<std::size_t>(prepared)].mesh->subMeshCount();
    const float distance = distanceTo(renderer.bounds().center);
    // Slots and submeshes pair up by index. Extra slots draw nothing, and a submesh with a missing
    // or null material is left out.
    for (int slot = 0; slot < static_cast<int>(slots.size()) && slot < subMeshes; ++slot) {
        const Material* material = slots[static_cast<std::size_t>(slot)].get();
        if (!material) continue;
        DrawItem item;
        item.kind = Kind::Mesh;
        item.prepared = prepared;
        item.subMesh = slot;
        item.material = material;
        item.queue = material->renderQueue;
        item.sortingOrder = renderer.sortingOrder;
        item.distance = distance;
        item.sequence = static_cast<int>(items_.size());
        items_.push_back(item);
    }
}

void SceneRenderer::sortItems() {
    std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        // Items that get past this line share one queue, so looking at the queue of a alone is
        // enough below.
        if (a.queue != b.queue) return a.queue < b.queue;
        // Opaque: near first, so hidden pixels fail the depth test before any texture read.
        if (a.queue < kTransparentFrom) return a.distance < b.distance;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        // Far first, because blending needs what lies behind to be there already. Items that tie
        // keep the order they were gathered in, since the sort is stable, so equal sprites do not
        // flicker between frames.
        return a.distance > b.distance;
    });
}

float SceneRenderer::distanceTo(glm::vec3 world) const {
    // Depth along the view direction, not straight-line distance: a point 3 to the right and 4
    // ahead gives 4, not 5. Points behind the camera come out negative.
    return glm::dot(world - cameraPosition_, cameraForward_);
}

// Cameras drawing into a texture that this view shows draw first.
void SceneRenderer::drawTargetsShown() const {
    std::vector<const Texture2D*> shown;
    for (const DrawItem& item : items_) {
        if (!item.material) continue;
        shown.push_back(item.material->mainTexture.get());
        for (int i = 0; i < RasterMaterial::kMaxOverlays; ++i)
            if (Texture2DPtr t = item.material->GetTexture(RasterMaterial::overlayProperty(i)))
                shown.push_back(t.get());
    }
    // Sorting brings equal pointers together for unique(), so a texture used by many items is
    // refreshed once. Null entries from materials without a main texture are skipped in the loop.
    std::sort(shown.begin(), shown.end());
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    for (const Texture2D* texture : shown)
        if (texture) RenderTargets::refreshShowing(*texture);
}

// ---- emitting triangles ----------------------------------------------------------------

int SceneRenderer::addMaterial(const RasterMaterial& material) {
    return sink_ ? sink_->addMaterial(material) : raster_.addMaterial(material);
}

void SceneRenderer::drawTriangle(const RasterVertex& a, const RasterVertex& b,
                                 const RasterVertex& c, int material, CullMode cull) {
    if (sink_)
        sink_->drawTriangle(a, b, c, material, cull);
    else
        raster_.drawTriangle(a, b, c, material, cull);
}

void SceneRenderer::emit(const DrawItem& item) {
    switch (item.kind) {
        case Kind::Mesh:
            emitMesh(item);
            break;
        case Kind::Sprite:
            emitSprite(item);
            break;
        case Kind::Particles:
            emitParticles(item);
            break;
    }
}

void SceneRenderer::emitMesh(const DrawItem& item) {
    const Prepared& p = prepared_[static_cast<std::size_t>(item.prepared)];
    const Mesh& mesh = *p.mesh;
    const Material& material = *item.material;
    RasterMaterial shading = rasterMaterial(material);
    // A GPU composites the layers per pixel; a canvas change then uploads only its patch.
    if (!sink_) overlays_.apply(material, shading);
    const int id = addMaterial(shading);
    CullMode cull = CullMode::Back;
    if (material.HasProperty("_Cull")) {
        const int c = material.GetInt("_Cull");
        // 0 culls nothing and 1 culls front faces; any other value culls back faces, as does a
        // material without the property.
        cull = c == 0 ? CullMode::Off : (c == 1 ? CullMode::Front : CullMode::Back);
    }
    if (p.mirrored && cull != CullMode::Off)
        cull = cull == CullMode::Back ? CullMode::Front : CullMode::Back;
    const bool lit = isLit(material);
    const bool twoSided = cull == CullMode::Off;
    const glm::vec4 tint = toVec(material.color);
    // Optional vertex arrays are used only when they match the vertex count, so the indexing in
    // corner() stays in range. Without coordinates every corner reads the texture at (0, 0).
    const bool hasUv = mesh.uv.size() == mesh.vertices.size();
    const bool hasColors = mesh.colors.size() == mesh.vertices.size();

    auto corner = [&](int index) {
        const std::size_t i = static_cast<std::size_t>(index);
        RasterVertex v;
        v.clip = clip_[static_cast<std::size_t>(p.firstVertex) + i];
        v.uv = hasUv ? mesh.uv[i] : glm::vec2(0.0f);
        glm::vec4 c = hasColors ? toVec(mesh.colors[i]) * tint : tint;
        if (lit) {
            const float f = light_[static_cast<std::size_t>(p.firstVertex) + i];
            // A two-sided surface is lit by the size of the facing value, so both of its sides
            // look alike; otherwise a face turned away keeps the ambient part only. The sum is
            // capped at 1, so light never brightens the tint.
            const float k =
                std::min(1.0f, kAmbient + kDiffuse * (twoSided ? std::fabs(f) : std::max(0.0f, f)));
            // Light scales red, green and blue but not alpha, so shading does not change how
            // transparent a surface is.
            c = glm::vec4(glm::vec3(c) * k, c.a);
        }
        v.color = c;
        return v;
    };
    const Mesh::SubMesh sub = mesh.subMesh(item.subMesh);
    const int end =
        std::min(sub.indexStart + sub.indexCount, static_cast<int>(mesh.triangles.size()));
    const auto& tri = mesh.triangles;
    // Only whole triangles are drawn. With a start of 3, a count of 6 and 8 indices in the mesh,
    // end is 8: the triangle at 3 is drawn, and the one at 6 is dropped because its last index is
    // missing.
    for (int k = std::max(0, sub.indexStart); k + 2 < end; k += 3)
        drawTriangle(corner(tri[static_cast<std::size_t>(k)]),
                     corner(tri[static_cast<std::size_t>(k + 1)]),
                     corner(tri[static_cast<std::size_t>(k + 2)]), id, cull);
}

void SceneRenderer::emitSprite(const DrawItem& item) {
    const SpriteRenderer& sr = *item.sprite;
    const Sprite& sprite = *sr.sprite;
    const Texture2D& texture = *sprite.texture();
    RasterMaterial m = rasterMaterial(*item.material);
    // The sprite's own texture takes the place of the material's, without scale or offset, since
    // the coordinates below already pick out its rectangle. Clamping keeps filtering from pulling
    // in the texture's opposite edge.
    m.main = {&texture, {1.0f, 1.0f}, {0.0f, 0.0f}};
    m.repeat = false;
    const int id = addMaterial(m);

    const glm::vec2 size = sr.size();
    const glm::vec2 pivot = sprite.pivot();
    const PixelRect r = sprite.rect();
    const float tw = static_cast<float>(std::max(1, texture.width()));
    const float th = static_cast<float>(std::max(1, texture.height()));
    // A rectangle at x 32, 32 wide, in a texture 128 wide gives u from 0.25 to 0.5. The sizes are
    // at least 1, so an empty texture causes no division by zero.
    float u0 = static_cast<float>(r.x) / tw, u1 = static_cast<float>(r.x + r.width) / tw;
    float v0 = static_cast<float>(r.y) / th, v1 = static_cast<float>(r.y + r.height) / th;
    // A flip swaps texture coordinates only; the corners, and so the space the sprite covers, stay
    // the same.
    if (sr.flipX) std::swap(u0, u1);
    if (sr.flipY) std::swap(v0, v1);
    // The pivot sits at the local origin: with a width of 2, a pivot of 0.5 spans -1 to 1 and a
    // pivot of 0 spans 0 to 2.
    const float x0 = -pivot.x * size.x, x1 = (1.0f - pivot.x) * size.x;
    const float y0 = -pivot.y * size.y, y1 = (1.0f - pivot.y) * size.y;
    const glm::mat4 mvp = viewProjection_ * sr.transform().localToWorldMatrix();
    const glm::vec4 tint = toVec(sr.color) * toVec(item.material->color);
    auto corner = [&](float x, float y, float u, float v) {
        return RasterVertex{mvp * glm::vec4(x, y, 0.0f, 1.0f), {u, v}, tint};
    };
    const RasterVertex a = corner(x0, y0, u0, v0), b = corner(x1, y0, u1, v0);
    const RasterVertex c = corner(x1, y1, u1, v1), d = corner(x0, y1, u0, v1);
    // The quad is split along the diagonal from a to c. Nothing is culled, so a sprite still shows
    // from behind or under a mirroring scale.
    drawTriangle(a, d, c, id, CullMode::Off);
    drawTriangle(a, c, b, id, CullMode::Off);
}

void SceneRenderer::emitParticles(const DrawItem& item) {
    RasterMaterial m = rasterMaterial(*item.material);
    m.main = {&particleDot(), {1.0f, 1.0f}, {0.0f, 0.0f}};
    m.repeat = false;
    const int id = addMaterial(m);
    for (const Particle& p : item.particles->particles()) {
        // Sparkles of varied sizes that shrink a little as they fade: the rays and glow in
        // the effect's colour, a white-hot middle over them.
        const float size = p.size * sparkleScale(p) * (0.5f + 0.5f * p.remaining());
        glm::vec4 color = toVec(p.color);
        color.a *= p.remaining();
        emitBillboard(p.position, size, color, id);
        // Drawn second so that it blends over the coloured one; it shares the faded alpha, so both
        // vanish together.
        emitBillboard(p.position, size * 0.35f, {1.0f, 1.0f, 1.0f, color.a}, id);
    }
}

void SceneRenderer::emitBillboard(glm::vec3 at, float size, glm::vec4 color, int material) {
    // size is the full side of the square, so each corner lies half of it from the centre. Using
    // the camera's own right and up axes keeps the square parallel to the view plane.
    const glm::vec3 right = cameraRight_ * (size * 0.5f);
    const glm::vec3 up = cameraUp_ * (size * 0.5f);
    auto corner = [&](glm::vec3 p, float u, float v) {
        return RasterVertex{viewProjection_ * glm::vec4(p, 1.0f), {u, v}, color};
    };
    const RasterVertex a = corner(at - right - up, 0, 0);
    const RasterVertex b = corner(at + right - up, 1, 0);
    const RasterVertex c = corner(at + right + up, 1, 1);
    const RasterVertex d = corner(at - right + up, 0, 1);
    drawTriangle(a, d, c, material, CullMode::Off);
    drawTriangle(a, c, b, material, CullMode::Off);
}

}  // namespace engine
