/*
 * Keeps two off-screen framebuffers of one size: a multisampled one with colour and depth-stencil
 * to draw into, and a single-sample colour one that receives the finished picture. Call bind()
 * before drawing and resolve() after it. The GL context must be current for both, and for the
 * destructor, which deletes the GL objects.
 */
#include "engine/render/gl/GlFrameTarget.h"

#include <GLES3/gl3.h>

namespace engine {

GlFrameTarget::~GlFrameTarget() {
    release();
}

void GlFrameTarget::release() {
    if (msaaFbo_) glDeleteFramebuffers(1, &msaaFbo_);
    if (resolvedFbo_) glDeleteFramebuffers(1, &resolvedFbo_);
    const unsigned buffers[] = {msaaColor_, msaaDepth_, resolvedColor_};
    for (unsigned b : buffers)
        if (b) glDeleteRenderbuffers(1, &b);
    // Zeroed names make a second release harmless and make the next bind() build afresh.
    msaaFbo_ = msaaColor_ = msaaDepth_ = resolvedFbo_ = resolvedColor_ = 0;
}

void GlFrameTarget::bind(int width, int height, int samples) {
    // Storage is reused while size and sample count stay the same; going from 4 samples to 1 at 8
    // x 8 rebuilds everything.
    if (width != width_ || height != height_ || samples != samples_ || !msaaFbo_) {
        release();
        width_ = width;
        height_ = height;
        samples_ = samples;
        glGenRenderbuffers(1, &msaaColor_);
        glBindRenderbuffer(GL_RENDERBUFFER, msaaColor_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glGenRenderbuffers(1, &msaaDepth_);
        glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width,
                                         height);
        glGenFramebuffers(1, &msaaFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  msaaColor_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  msaaDepth_);
        glGenRenderbuffers(1, &resolvedColor_);
        glBindRenderbuffer(GL_RENDERBUFFER, resolvedColor_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glGenFramebuffers(1, &resolvedFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, resolvedFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  resolvedColor_);
    }
    // Needed on every call: building leaves the resolved framebuffer bound, and other code may
    // have bound its own.
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
}

void GlFrameTarget::resolve() const {
    // The scissor would clip the blit too. It stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolvedFbo_);
    // Resolving samples requires equal rectangles and matching colour formats, which bind()
    // ensures with one size and GL_RGBA8 for both.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolvedFbo_);
}

}  // namespace engine
