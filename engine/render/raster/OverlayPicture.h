#pragma once
// A material's main texture with its overlay layers composited, and the
// layers (texture and Apply count) it was made from. The material holds it
// (Material::drawCache), so it lives exactly as long as the material and one
// picture serves every renderer that draws the material.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {

struct OverlayPicture {
    struct Layer {
        std::weak_ptr<Texture2D> texture;
        std::uint64_t version = 0;
    };
    std::vector<Layer> layers;
    std::unique_ptr<Texture2D> picture;
};

}  // namespace engine
