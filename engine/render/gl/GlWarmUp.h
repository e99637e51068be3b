#pragma once
// Draws at start what a frame draws only later, so the driver compiles its
// code for it before play: a CPU driver builds a shader for every kind of
// target a clear confined to part of it goes to (a layer picture's changed
// patch, a camera's viewport), which would otherwise stall the first frame
// of a stroke or of a smaller viewport.
namespace engine {

class GlWarmUp {
  public:
    // `samples`: the frame's sample count. Leaves no objects and framebuffer 0 bound.
    static void run(int samples);

  private:
    static void clearPartsOf(unsigned framebuffer, bool depth);
    static void warmTarget(int samples, bool depth);
};

}  // namespace engine
