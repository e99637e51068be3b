#pragma once
// The screen furniture's pictures, drawn in code: buttons with rounded corners
// and a shadow, stars, the settings gear, the coin, the loading logo, the
// advert sign and the sparkle of effects. Each call paints a new picture;
// callers that show one picture many times keep it.
#include "engine/core/Color.h"
#include "engine/render/Texture2D.h"

namespace assets {

class UiPictures {
  public:
    // The share of a button's height taken by the shadow under its face.
    static constexpr float kButtonShadowShare = 0.08f;

    // A button face of `face` colour with rounded corners, lit from above, on
    // a darker edge that shows under it as its shadow; `width` x `height` pixels.
    // A colour too light for a white caption is darkened first (captionFace).
    [[nodiscard]] static engine::Texture2DPtr button(int width, int height, engine::Color32 face);
    // A five-pointed star, gold when `on`, grey when not.
    [[nodiscard]] static engine::Texture2DPtr star(bool on, int size = 96);
    [[nodiscard]] static engine::Texture2DPtr gear(int size = 96);
    [[nodiscard]] static engine::Texture2DPtr coin(int size = 64);
    // The round badge of the loading screen; its lower third is left dark for the name.
    [[nodiscard]] static engine::Texture2DPtr logo(int size = 360);
    // A red badge with a white "play" triangle: this button plays an advert.
    [[nodiscard]] static engine::Texture2DPtr advertSign(int size = 64);
    // A soft four-pointed twinkle, white, for sparkle effects.
    [[nodiscard]] static engine::Texture2DPtr twinkle(int size = 64);

    // White text needs this contrast against every shade of a button's face.
    static constexpr float kCaptionContrast = 4.5f;
    // `face` darkened, keeping its hue, just enough that white text on its
    // lightest shade (the lit top and the gloss) keeps kCaptionContrast.
    [[nodiscard]] static engine::Color32 captionFace(engine::Color32 face);
    // The lightest colour a button picture of `face` paints on its face.
    [[nodiscard]] static engine::Color32 lightestShade(engine::Color32 face);
    // Relative luminance (0 black .. 1 white) of an sRGB colour, and the
    // contrast ratio of two colours, 1 .. 21.
    [[nodiscard]] static float luminance(engine::Color32 c);
    [[nodiscard]] static float contrast(engine::Color32 a, engine::Color32 b);

    [[nodiscard]] static engine::Color32 scaled(engine::Color32 c, float k);
    [[nodiscard]] static engine::Color32 mixed(engine::Color32 a, engine::Color32 b, float t);
};

}  // namespace assets
