#pragma once
// The off-screen picture a GL frame is drawn into: a multisampled colour and
// depth buffer, resolved into a plain one that the screen layer is drawn
// over and that is then read back (screenshots) or copied to the window.
namespace engine {

class GlFrameTarget {
  public:
    GlFrameTarget() = default;
    GlFrameTarget(const GlFrameTarget&) = delete;
    GlFrameTarget& operator=(const GlFrameTarget&) = delete;
    ~GlFrameTarget();

    // Makes the buffers when the size or sample count changes; binds the multisampled one.
    void bind(int width, int height, int samples);
    // Resolves the samples into the plain buffer and leaves it bound for reading.
    void resolve() const;
    [[nodiscard]] unsigned framebuffer() const { return msaaFbo_; }
    [[nodiscard]] unsigned resolvedFramebuffer() const { return resolvedFbo_; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] int samples() const { return samples_; }

  private:
    void release();

    unsigned msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
    unsigned resolvedFbo_ = 0, resolvedColor_ = 0;
    int width_ = 0, height_ = 0, samples_ = 0;
};

}  // namespace engine
