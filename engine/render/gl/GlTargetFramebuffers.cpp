/*
 * Keeps one framebuffer per picture, keyed by the picture's address, and remakes it when the
 * colour texture or the size differs from what it was made with. Each request sets the entry's
 * idle count to 0 and endFrame raises it, so an entry goes at the 241st endFrame in a row without
 * a request. The colour texture stays the caller's: release deletes just the framebuffer and its
 * depth buffer.
 */
#include "engine/render/gl/GlTargetFramebuffers.h"

#include <GLES3/gl3.h>

namespace engine {

GlTargetFramebuffers::~GlTargetFramebuffers() {
    for (auto& [picture, entry] : entries_) release(entry);
}

unsigned GlTargetFramebuffers::framebufferFor(const Texture2D& picture, unsigned color) {
    Entry& e = entries_[&picture];
    e.idle = 0;
    // This return binds nothing, while a remake leaves the new framebuffer bound, so the caller
    // must bind the result itself.
    if (e.framebuffer && e.color == color && e.width == picture.width() &&
        e.height == picture.height())
        return e.framebuffer;
    release(e);
    e.color = color;
    e.width = picture.width();
    e.height = picture.height();
    glGenRenderbuffers(1, &e.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, e.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, e.width, e.height);
    glGenFramebuffers(1, &e.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, e.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              e.depth);
    return e.framebuffer;
}

void GlTargetFramebuffers::forget(const Texture2D& picture) {
    const auto it = entries_.find(&picture);
    if (it == entries_.end()) return;
    release(it->second);
    entries_.erase(it);
}

void GlTargetFramebuffers::release(Entry& e) {
    if (e.framebuffer) glDeleteFramebuffers(1, &e.framebuffer);
    if (e.depth) glDeleteRenderbuffers(1, &e.depth);
    // Zeroed names make a second release do nothing.
    e.framebuffer = e.depth = 0;
}

void GlTargetFramebuffers::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (++it->second.idle > kMaxIdleFrames) {
            release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
