#include "engine/render/gl/GlOverlayComposer.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {
GlOverlayComposer::~GlOverlayComposer() {
    for (auto& [key, entry] : entries_) release(entry);
    if (quadBuffer_) glDeleteBuffers(1, &quadBuffer_);
    if (quadArray_) glDeleteVertexArrays(1, &quadArray_);
}

void GlOverlayComposer::build() {
    // The whole picture as two triangles: clip xyzw, uv, white.
    const float quad[] = {-1, -1, 0, 1, 0, 0, 1, 1, 1, 1, 1,  -1, 0, 1, 1, 0, 1, 1, 1, 1,
                          1,  1,  0, 1, 1, 1, 1, 1, 1, 1, -1, 1,  0, 1, 0, 1, 1, 1, 1, 1};
    const unsigned char order[] = {0, 1, 2, 0, 2, 3};
    std::vector<float> vertices;
    for (unsigned char i : order)
        vertices.insert(vertices.end(), quad + i * 10, quad + i * 10 + 10);
    glGenVertexArrays(1, &quadArray_);
    glGenBuffers(1, &quadBuffer_);
    glBindVertexArray(quadArray_);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                 vertices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(10 * sizeof(float));
    for (unsigned a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(4 * sizeof(float)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(6 * sizeof(float)));
}

bool GlOverlayComposer::composable(const RasterMaterial& m) {
    if (!m.main.texture || m.overlayCount == 0) return false;
    for (int i = 0; i < m.overlayCount; ++i) {
        const RasterMaterial::Layer& o = m.overlays[static_cast<std::size_t>(i)];
        if (!o.texture || o.texture->width() != m.main.texture->width() ||
            o.texture->height() != m.main.texture->height() || o.scale != glm::vec2(1.0f) ||
            o.offset != glm::vec2(0.0f))
            return false;
    }
    return true;
}

GlOverlayComposer::Key GlOverlayComposer::keyOf(const RasterMaterial& m) {
    Key key{m.main.texture};
    for (int i = 0; i < m.overlayCount; ++i)
        key.push_back(m.overlays[static_cast<std::size_t>(i)].texture);
    return key;
}

// Gives back and forgets every picture `gone` picks (by key and entry).
template <typename Gone>
void GlOverlayComposer::releaseIf(Gone gone) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (gone(it->first, it->second)) {
            release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

bool GlOverlayComposer::update(const RasterMaterial& m, unsigned nearestSampler) {
    const Key key = keyOf(m);
    Entry& e = entries_[key];
    e.idle = 0;
    const int w = m.main.texture->width(), h = m.main.texture->height();
    PixelRect rect = changedSince(e.layers, key);
    if (!e.texture || e.width != w || e.height != h) rect = takePicture(e, key, w, h);
    e.layers.clear();
    for (const Texture2D* t : key) {
        e.layers.push_back({t->serial(), t->version(), t->weak_from_this()});
        textures_.touch(*t);
    }
    if (rect.empty()) return false;
    compose(m, e, rect, nearestSampler);
    return true;
}

// Where a picture of layers `was` differs from one of `now`: what each layer changed
// since, and the visible part of each layer `now` puts in between (where a layer is
// clear, the chain under it shows as it was), and the visible part of each layer of
// `was` that `now` no longer has. All of it when the main texture is another or a
// layer taken away can no longer be read. Layers are matched in order, by serial.
PixelRect GlOverlayComposer::changedSince(const std::vector<LayerState>& was, const Key& now) {
    const PixelRect all{0, 0, now.front()->width(), now.front()->height()};
    if (was.empty() || was.front().serial != now.front()->serial()) return all;
    std::vector<const LayerState*> matches;  // per layer of `now`; null for one put in
    std::vector<const LayerState*> takenAway;
    auto next = was.begin();
    for (const Texture2D* layer : now) {
        const auto same = std::find_if(
            next, was.end(), [&](const LayerState& s) { return s.serial == layer->serial(); });
        matches.push_back(same == was.end() ? nullptr : &*same);
        if (same == was.end()) continue;
        for (; next != same; ++next) takenAway.push_back(&*next);
        next = same + 1;
    }
    for (; next != was.end(); ++next) takenAway.push_back(&*next);
    PixelRect rect;
    for (const LayerState* gone : takenAway)
        if (!addTakenAway(*gone, rect)) return all;
    for (std::size_t i = 0; i < now.size(); ++i)
        rect = rect.united(matches[i] ? now[i]->changedSince(matches[i]->version)
                                      : now[i]->visibleBounds());
    return rect;
}

// Unites the texels `gone` showed into `rect`: those it shows now, and those it changed
// since (a texel it showed then either still shows or changed); false when it is gone.
bool GlOverlayComposer::addTakenAway(const LayerState& gone, PixelRect& rect) {
    const std::shared_ptr<const Texture2D> t = gone.texture.lock();
    if (!t || t->serial() != gone.serial) return false;
    rect = rect.united(t->visibleBounds()).united(t->changedSince(gone.version));
    return true;
}

// A material whose layers changed (a layer's first cut puts its smoothed copy, a
// copy of the layer as it was, in its place; a play adds a guide) is composited
// under a new key. It takes the picture of an old key over the same main texture,
// not drawn yet this frame, and composites only where the two differ; with none
// to start from it takes a texture and composites all of it.
PixelRect GlOverlayComposer::takePicture(Entry& e, const Key& key, int width, int height) {
    const PixelRect all{0, 0, width, height};
    release(e);
    auto donor = entries_.end();
    PixelRect least = all;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        const Entry& d = it->second;
        if (&d == &e || !d.texture || d.idle < 1 || it->first.front() != key.front() ||
            d.width != width || d.height != height)
            continue;
        const PixelRect r = changedSince(d.layers, key);
        if (r.area() < least.area()) {
            least = r;
            donor = it;
        }
    }
    if (donor == entries_.end()) {
        create(e, width, height, key.front());
        return all;
    }
    std::swap(e.texture, donor->second.texture);
    std::swap(e.framebuffer, donor->second.framebuffer);
    e.width = width;
    e.height = height;
    e.staleFar = donor->second.staleFar;  // levels of the picture taken over
    entries_.erase(donor);
    return least;
}

void GlOverlayComposer::create(Entry& e, int width, int height, const Texture2D* main) {
    release(e);
    if (textures_.pool().spares(width, height) == 0) reclaimIdle(width, height, main);
    e.width = width;
    e.height = height;
    e.texture = textures_.take(width, height);
    glGenFramebuffers(1, &e.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, e.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, e.texture, 0);
}

// Clears the rectangle and draws the layers' "over" chain into it, texel for texel.
void GlOverlayComposer::compose(const RasterMaterial& m, Entry& e, PixelRect r,
                                unsigned nearestSampler) {
    RasterMaterial layers = m;
    layers.main.scale = glm::vec2(1.0f);
    layers.main.offset = glm::vec2(0.0f);
    layers.blend = BlendMode::Alpha;  // keeps the chain's alpha
    layers.alphaCutoff = -1.0f;
    glBindFramebuffer(GL_FRAMEBUFFER, e.framebuffer);
    glViewport(0, 0, e.width, e.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.x, r.y, r.width, r.height);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    const GlMaterialProgram& program =
        programs_[GlMaterialProgram::indexFor(m.overlayCount, false)];
    program.use();
    program.setMaterial(layers);
    for (std::size_t i = 0; i < keyOf(m).size(); ++i) {
        const auto unit =
            static_cast<unsigned>(GlMaterialProgram::kMainUnit) + static_cast<unsigned>(i);
        glActiveTexture(GL_TEXTURE0 + unit);
        textures_.bind(i == 0 ? *m.main.texture : *m.overlays[i - 1].texture);
        glBindSampler(unit, nearestSampler);
    }
    glBindVertexArray(quadArray_);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    const PixelRect far = textures_.mips().updateNear(e.texture, e.width, e.height, r);
    const bool whole = r.area() == static_cast<long>(e.width) * e.height;
    e.staleFar = whole ? PixelRect{} : e.staleFar.united(far);
    e.patchedThisFrame = true;
    texelsComposited_ += static_cast<std::uint64_t>(r.width) * r.height;
}

unsigned GlOverlayComposer::picture(const RasterMaterial& m) const {
    const auto it = entries_.find(keyOf(m));
    return it == entries_.end() ? 0 : it->second.texture;
}

// When no old picture can be started from (the difference cannot be told), a
// material's old picture over the same main texture, not drawn yet this frame,
// still gives its texture to the new one rather than a new one being made.
// Pictures of other surfaces give theirs only once they were not drawn last
// frame either.
void GlOverlayComposer::reclaimIdle(int width, int height, const Texture2D* main) {
    releaseIf([&](const Key& key, const Entry& e) {
        const int idleEnough = key.front() == main ? 1 : 2;
        return e.idle >= idleEnough && e.width == width && e.height == height;
    });
}

void GlOverlayComposer::release(Entry& e) const {
    if (e.framebuffer) glDeleteFramebuffers(1, &e.framebuffer);
    textures_.pool().give(e.texture, e.width, e.height);
    e.framebuffer = e.texture = 0;
}

// A picture's far mip levels catch up in the first frame its patches stop (a
// stroke's pause or end), in one pass each, not one per frame of the stroke.
void GlOverlayComposer::endFrame() {
    for (auto& [key, e] : entries_) {
        if (!e.patchedThisFrame && !e.staleFar.empty()) {
            textures_.mips().updateFar(e.texture, e.width, e.height, e.staleFar);
            e.staleFar = {};
        }
        e.patchedThisFrame = false;
    }
    releaseIf([](const Key&, Entry& e) { return ++e.idle > kMaxIdleFrames; });
}

}  // namespace engine
