#include "engine/render/gl/GlTextureCache.h"

#include <GLES3/gl3.h>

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
        entry.name = pool_.take(entry.width, entry.height);
    }
    glBindTexture(GL_TEXTURE_2D, entry.name);
    entry.version = texture.version();
    entry.serial = texture.serial();
    entry.staleMips = {0, 0, entry.width, entry.height};
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, entry.width, entry.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    texture.GetPixels32().data());
    texelsUploaded_ += static_cast<std::uint64_t>(entry.width) * entry.height;
}

void GlTextureCache::release(Entry& entry) {
    pool_.give(entry.name, entry.width, entry.height);
    entry.name = 0;
    entry.width = entry.height = 0;
}

void GlTextureCache::upload(const Texture2D& texture, PixelRect r) {
    if (r.empty()) return;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.width());
    const Color32* first =
        texture.GetPixels32().data() + static_cast<long>(r.y) * texture.width() + r.x;
    glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    first);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    texelsUploaded_ += static_cast<std::uint64_t>(r.width) * r.height;
}

void GlTextureCache::markCurrent(const Texture2D& texture) {
    const auto it = entries_.find(&texture);
    if (it == entries_.end()) return;
    it->second.version = texture.version();
    it->second.staleMips = {0, 0, it->second.width, it->second.height};
}

void GlTextureCache::forget(const Texture2D& texture) {
    const auto it = entries_.find(&texture);
    if (it == entries_.end()) return;
    release(it->second);
    entries_.erase(it);
}

void GlTextureCache::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (++it->second.idle > kMaxIdleFrames) {
            release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    pool_.endFrame();
}

}  // namespace engine
