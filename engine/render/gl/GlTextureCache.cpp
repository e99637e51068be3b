#include "engine/render/gl/GlTextureCache.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {

GlTextureCache::~GlTextureCache() {
    for (auto& [texture, entry] : entries_) release(entry);
}

unsigned GlTextureCache::bind(const Texture2D& texture) {
    return current(texture).name;
}

unsigned GlTextureCache::prepare(const Texture2D& texture, bool mipmapped) {
    Entry& entry = current(texture);
    if (mipmapped && !entry.staleMips.empty()) {
        mips_.update(entry.name, entry.width, entry.height, entry.staleMips);
        entry.staleMips = {};
    }
    return entry.name;
}

GlTextureCache::Entry& GlTextureCache::current(const Texture2D& texture) {
    Entry& entry = entries_[&texture];
    entry.idle = 0;
    glBindTexture(GL_TEXTURE_2D, entry.name);
    if (!entry.name || entry.serial != texture.serial() || entry.width != texture.width() ||
        entry.height != texture.height()) {
        create(texture, entry);
    } else if (entry.version != texture.version()) {
        const PixelRect changed = texture.changedSince(entry.version);
        upload(texture, changed);
        entry.staleMips = entry.staleMips.united(changed);
        entry.version = texture.version();
    }
    return entry;
}

// A texture of the same size keeps its storage; the mipmaps wait for a filtered draw.
void GlTextureCache::create(const Texture2D& texture, Entry& entry) {
    if (entry.width != texture.width() || entry.height != texture.height()) {
        release(entry);
        entry.width = texture.width();
        entry.height = texture.height();
        entry.name = take(entry.width, entry.height);
    }
    glBindTexture(GL_TEXTURE_2D, entry.name);
    entry.version = texture.version();
    entry.serial = texture.serial();
    entry.staleMips = {0, 0, entry.width, entry.height};
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    upload(texture, entry.staleMips);
}

// Gives back and forgets every copy `gone` picks.
template <typename Gone>
void GlTextureCache::releaseIf(Gone gone) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (gone(it->second)) {
            release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

unsigned GlTextureCache::take(int width, int height) {
    if (pool_.spares(width, height) == 0) reclaimIdle(width, height);
    return pool_.take(width, height);
}

// Making a texture costs a whole zeroed allocation in the frame that needs it,
// so copies of that size drawn neither this frame nor the last (the pictures of
// a scene that has gone) give theirs back first.
void GlTextureCache::reclaimIdle(int width, int height) {
    releaseIf([&](const Entry& e) {
        return e.idle >= kReclaimIdleFrames && e.width == width && e.height == height;
    });
}

void GlTextureCache::release(Entry& entry) {
    pool_.give(entry.name, entry.width, entry.height);
    entry.name = 0;
    entry.width = entry.height = 0;
}

void GlTextureCache::upload(const Texture2D& texture, PixelRect r) {
    if (r.empty()) return;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.width());
    if (texture.packed()) {
        uploadPacked(texture, r);
    } else {
        const Color32* first =
            texture.GetPixels32().data() + static_cast<long>(r.y) * texture.width() + r.x;
        glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        first);
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    texelsUploaded_ += static_cast<std::uint64_t>(r.width) * r.height;
}

// A parked picture (one handed a kept canvas whole, say) goes up a band of rows
// at a time from its runs: it stays packed, and no megapixel block is made for it.
void GlTextureCache::uploadPacked(const Texture2D& texture, PixelRect r) {
    const int rows = std::max(1, kBandTexels / std::max(1, texture.width()));
    band_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(texture.width()));
    for (int y = r.y; y < r.y + r.height; y += rows) {
        const int n = std::min(rows, r.y + r.height - y);
        texture.copyRows(y, n, band_.data());
        glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, y, r.width, n, GL_RGBA, GL_UNSIGNED_BYTE,
                        band_.data() + r.x);
    }
}

void GlTextureCache::markCurrent(const Texture2D& texture) {
    const auto it = entries_.find(&texture);
    if (it == entries_.end()) return;
    it->second.version = texture.version();
    it->second.staleMips = {0, 0, it->second.width, it->second.height};
}

bool GlTextureCache::sendAhead(const Texture2D& texture) {
    const std::uint64_t sent = texelsUploaded_;
    (void)current(texture);
    return texelsUploaded_ != sent;
}

void GlTextureCache::touch(const Texture2D& texture) {
    const auto it = entries_.find(&texture);
    if (it != entries_.end()) it->second.idle = 0;
}

void GlTextureCache::forget(const Texture2D& texture) {
    const auto it = entries_.find(&texture);
    if (it == entries_.end()) return;
    release(it->second);
    entries_.erase(it);
}

void GlTextureCache::endFrame() {
    releaseIf([](Entry& e) { return ++e.idle > kMaxIdleFrames; });
    pool_.endFrame();
}

}  // namespace engine
