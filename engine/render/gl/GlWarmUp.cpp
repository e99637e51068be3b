/*
 * Makes small throwaway framebuffers in the formats the renderer uses and clears a part of each,
 * so that what a driver prepares at the first such clear is done here and not in a later frame.
 * run needs a current GL context and leaves framebuffer 0 bound and the scissor test off, but the
 * small viewport stays set.
 */
#include "engine/render/gl/GlWarmUp.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr int kSide = 8;

}  // namespace

void GlWarmUp::run(int samples) {
    warmTarget(0, false);                        // a layer picture: colour alone
    warmTarget(0, true);                         // a render target's picture with its depth
    if (samples > 1) warmTarget(samples, true);  // the frame
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Waits until GL has carried out the clears, so their cost falls inside this call.
    glFinish();
}

// The formats GlFrameTarget, GlTargetFramebuffers and GlOverlayComposer draw into.
void GlWarmUp::warmTarget(int samples, bool depth) {
    unsigned buffers[2] = {};
    glGenRenderbuffers(2, buffers);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
    // A sample count of 0 gives plain single-sampled storage, so one call serves both kinds.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, kSide, kSide);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, kSide, kSide);
    unsigned framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
    if (depth)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  buffers[1]);
    clearPartsOf(framebuffer, depth);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(2, buffers);
}

// What a clear of a part draws: colour, depth, and both.
void GlWarmUp::clearPartsOf(unsigned framebuffer, bool depth) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, kSide, kSide);
    glEnable(GL_SCISSOR_TEST);
    // The 4 x 4 box from (1, 1) leaves a border on each side of the 8 x 8 target, so no clear
    // covers it whole.
    glScissor(1, 1, kSide / 2, kSide / 2);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!depth) return;
    glClear(GL_DEPTH_BUFFER_BIT);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine
