/*
 * Hands out textures from one shelf per exact size and takes them back as spares, deleting what a
 * shelf has no room for. Takes set how many spares a shelf keeps, and endFrame, called once a
 * frame, counts the quiet frames that end a burst or let a spare be made ahead. The GL context
 * must be current in all of this, the destructor included.
 */
#include "engine/render/gl/GlTexturePool.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/gl/GlMipChain.h"

namespace engine {

GlTexturePool::~GlTexturePool() {
    for (auto& [size, shelf] : shelves_)
        if (!shelf.spares.empty())
            glDeleteTextures(static_cast<GLsizei>(shelf.spares.size()), shelf.spares.data());
}

unsigned GlTexturePool::take(int width, int height) {
    Shelf& shelf = shelves_[{width, height}];
    shelf.quiet = 0;
    // wanted grows and doesn't shrink: the third take of a burst makes it at least 3, and it stops
    // at 8.
    shelf.wanted = std::min(kMaxSpares, std::max(shelf.wanted, ++shelf.burst));
    if (shelf.spares.empty()) return make(width, height);
    const unsigned texture = shelf.spares.back();
    shelf.spares.pop_back();
    glBindTexture(GL_TEXTURE_2D, texture);
    return texture;
}

void GlTexturePool::give(unsigned texture, int width, int height) {
    if (!texture) return;
    Shelf& shelf = shelves_[{width, height}];
    // A size not yet taken or reserved has wanted 0, so its texture is deleted at once.
    if (static_cast<int>(shelf.spares.size()) >= shelf.wanted)
        glDeleteTextures(1, &texture);
    else
        shelf.spares.push_back(texture);
}

void GlTexturePool::reserve(int width, int height, int count) {
    Shelf& shelf = shelves_[{width, height}];
    // With wanted at 4, a count of 2 leaves 4 and a count of 20 gives 8.
    shelf.wanted = std::clamp(count, shelf.wanted, kMaxSpares);
    while (static_cast<int>(shelf.spares.size()) < shelf.wanted)
        shelf.spares.push_back(make(width, height));
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Immutable storage of all kept levels at once: a later level never reallocates the picture.
unsigned GlTexturePool::make(int width, int height) {
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, GlMipChain::lastLevel(width, height) + 1, GL_RGBA8, width,
                   height);
    ++made_;
    return texture;
}

void GlTexturePool::endFrame() {
    bool madeOne = false;
    for (auto& [size, shelf] : shelves_) {
        if (++shelf.quiet > kBurstFrames) shelf.burst = 0;
        const bool big = static_cast<long>(size.first) * size.second >= kReadyMinTexels;
        const int ready = big ? std::min(shelf.wanted, kReadySpares) : 0;
        // At most one texture is made a frame, whatever the number of sizes short of a spare.
        if (!madeOne && shelf.quiet > kQuietFrames &&
            static_cast<int>(shelf.spares.size()) < ready) {
            shelf.spares.push_back(make(size.first, size.second));
            glBindTexture(GL_TEXTURE_2D, 0);
            madeOne = true;
        }
    }
}

int GlTexturePool::spares(int width, int height) const {
    const auto it = shelves_.find({width, height});
    return it == shelves_.end() ? 0 : static_cast<int>(it->second.spares.size());
}

}  // namespace engine
