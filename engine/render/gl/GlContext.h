#pragma once
// An OpenGL ES 3.0 context current on this thread. Headless: EGL on Mesa's
// surfaceless platform, which draws off screen with no display and no GPU
// (llvmpipe). A window's context (SDL) is adopted as it is.
#include <memory>
#include <string>

namespace engine {

class GlContext {
  public:
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

    // Null with the reason in `why` when no context can be made.
    [[nodiscard]] static std::unique_ptr<GlContext> headless(std::string& why);
    // Why no GL context is made in this build at all; empty where one may be.
    [[nodiscard]] static std::string refusedHere();
    // A context made elsewhere (the window's), already current; not owned.
    [[nodiscard]] static std::unique_ptr<GlContext> adopt();

    void makeCurrent() const;
    // "OpenGL ES 3.2 Mesa ... (llvmpipe ...)"
    [[nodiscard]] std::string description() const;

  private:
    GlContext() = default;

    void* display_ = nullptr;  // EGLDisplay; null when adopted
    void* context_ = nullptr;  // EGLContext
};

}  // namespace engine
