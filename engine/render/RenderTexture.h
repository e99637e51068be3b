#pragma once
// An off-screen target that a camera draws into: an RGBA8 colour buffer (a
// Texture2D, so materials can show it and code can read it) and a depth
// buffer. A size of 0 x 0 is allowed: the buffers are empty and nothing is drawn.
#include <memory>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {

class RenderTexture {
  public:
    RenderTexture(int width, int height, int depthBits = 24);
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 24);

    std::string name;

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] int depthBits() const { return depthBits_; }

    [[nodiscard]] const Texture2DPtr& texture() const { return color_; }
    // Made on first use: a target that nothing draws into costs no depth buffer
    // (and, packed, no colour buffer either).
    [[nodiscard]] std::vector<float>& depthBuffer();
    [[nodiscard]] const std::vector<float>& depthBuffer() const {
        return const_cast<RenderTexture*>(this)->depthBuffer();
    }
    void Clear(Color32 color, float depth = 1.0f);

    // The target that Texture2D::ReadPixels reads from; held weakly. Making a
    // target active first lets the cameras aiming at it draw into it.
    [[nodiscard]] static std::shared_ptr<RenderTexture> active();
    static void setActive(const std::shared_ptr<RenderTexture>& target);

  private:
    int width_;
    int height_;
    int depthBits_;
    Texture2DPtr color_;
    std::vector<float> depth_;
    float clearDepth_ = 1.0f;  // what a depth buffer made later starts at
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine
