/*
 * Puts a picture into a draw framebuffer with a single blit. A software frame is first uploaded to
 * a texture that serves as the blit's source, while a GPU frame is read straight from its resolved
 * framebuffer. The texture and its framebuffer are made at the first upload and kept, so the
 * destructor must run with their context current.
 */
#include "engine/render/gl/GlPresenter.h"

#include <GLES3/gl3.h>

namespace engine {

GlPresenter::~GlPresenter() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
}

void GlPresenter::show(const FrameBuffer& frame, int drawableWidth, int drawableHeight) {
    if (frame.width() <= 0 || frame.height() <= 0) return;
    if (!texture_) {
        glGenTextures(1, &texture_);
        glGenFramebuffers(1, &framebuffer_);
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Pixel store state outlives a call, so it is set again: length 0 means rows exactly width
    // pixels long.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Storage is remade only when the size changes; the first frame always differs, as the stored
    // size starts at 0.
    if (frame.width() != width_ || frame.height() != height_) {
        width_ = frame.width();
        height_ = frame.height();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE,
                    frame.pixels().data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    blit(framebuffer_, width_, height_, drawableWidth, drawableHeight, 0);
}

void GlPresenter::show(const GlFrameTarget& frame, int drawableWidth, int drawableHeight,
                       unsigned into) const {
    if (frame.width() > 0 && frame.height() > 0)
        blit(frame.resolvedFramebuffer(), frame.width(), frame.height(), drawableWidth,
             drawableHeight, into);
}

void GlPresenter::blit(unsigned framebuffer, int width, int height, int drawableWidth,
                       int drawableHeight, unsigned into) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
    // A scissor left on by a camera pass would crop the blit.
    glDisable(GL_SCISSOR_TEST);
    // Both keep row 0 at the bottom, so no flip.
    const GLenum filter =
        width == drawableWidth && height == drawableHeight ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, width, height, 0, 0, drawableWidth, drawableHeight, GL_COLOR_BUFFER_BIT,
                      filter);
}

}  // namespace engine
