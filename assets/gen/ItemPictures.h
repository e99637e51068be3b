#pragma once
// The flat pictures of the 30 reward items: item i shows tool i mod 10 (the
// tool of that play) drawn as what it is, in skin i div 10: plain white,
// gold with twinkles, or pink with white dots, the colours of the tool
// models' skins. Transparent round the tool, with a soft halo behind it.
#include <array>

#include "engine/core/Color.h"
#include "engine/render/Texture2D.h"

namespace assets {

class ItemPictures {
  public:
    static constexpr int kTools = 10;
    static constexpr int kSkins = 3;
    static constexpr int kSize = 128;

    // The body colour of each skin, shared with the tool models.
    [[nodiscard]] static engine::Color32 skinColour(int skin);
    // Drawn once per item and size, then shared: the pictures are only read.
    [[nodiscard]] static engine::Texture2DPtr picture(int item, int size = kSize);

  private:
    [[nodiscard]] static engine::Texture2DPtr draw(int item, int size);
};

}  // namespace assets
