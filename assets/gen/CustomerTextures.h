#pragma once
// Textures of the customer model besides the erase pictures: the face base
// (skin with lips, teeth, nostrils and lids, on the face's UV square; the
// face painter draws it under the canvases) for each skin tone, and the iris
// of each eye variant. Made in code, built once and shared.
#include <array>

#include "engine/core/Color.h"
#include "engine/render/Texture2D.h"

namespace assets {

class CustomerTextures {
  public:
    static constexpr int kSkinTones = 5;
    static constexpr int kEyeVariants = 3;
    static constexpr int kFaceBaseSize = 1024;  // the canvases' size, so the layers line up

    [[nodiscard]] static engine::Color32 skinTone(int tone);  // tone outside 0..4: tone 0
    [[nodiscard]] static engine::Texture2DPtr faceBase(int tone);
    // A longitude-latitude picture for an eyeball whose pupil looks down -Z.
    [[nodiscard]] static engine::Texture2DPtr iris(int variant);

  private:
    [[nodiscard]] static engine::Texture2DPtr drawFaceBase(int tone);
    [[nodiscard]] static engine::Texture2DPtr drawIris(int variant);
};

}  // namespace assets
