#pragma once
// A rectangle of a texture shown by UI images and 2D renderers. Sprites share
// their texture, so pixels erased from it show in every sprite made from it.
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

namespace engine {

class Sprite {
  public:
    static std::shared_ptr<Sprite> Create(Texture2DPtr texture, PixelRect rect,
                                          glm::vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f);
    static std::shared_ptr<Sprite> Create(Texture2DPtr texture);  // the whole texture

    std::string name;
    [[nodiscard]] const Texture2DPtr& texture() const { return texture_; }
    [[nodiscard]] PixelRect rect() const { return rect_; }
    [[nodiscard]] glm::vec2 pivot() const { return pivot_; }
    [[nodiscard]] float pixelsPerUnit() const { return pixelsPerUnit_; }

  private:
    Texture2DPtr texture_;
    PixelRect rect_;
    glm::vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
