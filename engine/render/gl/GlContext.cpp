/*
 * Makes an off-screen OpenGL ES 3 context through EGL, or wraps one that is already current. The
 * headless path runs the EGL calls in a fixed order, and each step that fails leaves its reason in
 * the caller's string and returns null. A non-null display marks EGL state as owned here: an
 * adopted context has none, so destroying it or making it current touches nothing.
 */
#include "engine/render/gl/GlContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstdio>
#include <string_view>

namespace engine {
namespace {

// eglGetError reports the latest EGL call on this thread and resets the code, so call this
// straight after the failing call. A code of 0x3003 from eglCreateContext gives "eglCreateContext
// failed (EGL error 0x3003)".
std::string eglFault(const char* step) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
    return std::string(step) + " failed (EGL error " + code + ")";
}

EGLDisplay surfacelessDisplay() {
    // With no display, EGL lists its client extensions, or returns null where it cannot.
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!extensions || std::string_view(extensions).find("EGL_MESA_platform_surfaceless") ==
                           std::string_view::npos)
        return EGL_NO_DISPLAY;
    return eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

}  // namespace

GlContext::~GlContext() {
    if (!display_) return;
    auto* display = static_cast<EGLDisplay>(display_);
    // Unbound first, since EGL puts off destroying a context that is still current.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display, static_cast<EGLContext>(context_));
    eglTerminate(display);
}

// Mesa's driver is not built for the address sanitizer: its leaks and its
// compiled shaders would be reported as ours, so such a build draws in software.
std::string GlContext::refusedHere() {
#ifdef GLOWFIX_SANITIZED
    return "this build carries the address sanitizer, which the GL driver is not built for";
#else
    return {};
#endif
}

std::unique_ptr<GlContext> GlContext::headless(std::string& why) {
    if (std::string no = GlContext::refusedHere(); !no.empty()) {
        why = no;
        return nullptr;
    }
    EGLDisplay display = surfacelessDisplay();
    if (display == EGL_NO_DISPLAY) {
        why = "EGL has no surfaceless platform (Mesa's libegl-mesa0 missing?)";
        return nullptr;
    }
    if (!eglInitialize(display, nullptr, nullptr)) {
        why = eglFault("eglInitialize");
        return nullptr;
    }
    // From here an early return also cleans up: the destructor terminates the display and destroys
    // the context if there is one.
    std::unique_ptr<GlContext> gl(new GlContext);
    gl->display_ = display;
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES3_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // Finding no match still counts as success in EGL, hence the check of the count.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1) {
        why = "no EGL configuration for OpenGL ES 3";
        return nullptr;
    }
    // eglCreateContext makes a context for the API bound on this thread, so this comes first.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        why = eglFault("eglBindAPI");
        return nullptr;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                        EGL_NONE};
    gl->context_ = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (gl->context_ == EGL_NO_CONTEXT) {
        gl->context_ = nullptr;
        why = eglFault("eglCreateContext");
        return nullptr;
    }
    // Without a surface there is no default framebuffer to draw into; drawing needs a framebuffer
    // object.
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE,
                        static_cast<EGLContext>(gl->context_))) {
        why = eglFault("eglMakeCurrent");
        return nullptr;
    }
    return gl;
}

std::unique_ptr<GlContext> GlContext::adopt() {
    return std::unique_ptr<GlContext>(new GlContext);
}

void GlContext::makeCurrent() const {
    if (display_)
        eglMakeCurrent(static_cast<EGLDisplay>(display_), EGL_NO_SURFACE, EGL_NO_SURFACE,
                       static_cast<EGLContext>(context_));
}

std::string GlContext::description() const {
    // glGetString gives null when no context is current, and a std::string must not be built from
    // null.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(version ? version : "?") + " (" + (renderer ? renderer : "?") + ")";
}

}  // namespace engine
