#pragma once
// A sprite drawn in a UI rectangle, optionally filled part-way (gauges, bars).
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins: Horizontal 0 left / 1 right; Vertical 0 bottom / 1 top.
    enum FillOrigin { OriginLeft = 0, OriginRight = 1, OriginBottom = 0, OriginTop = 1 };

    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    [[nodiscard]] float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1 (a NaN counts as 0).
    void setFillAmount(float amount);

    // The size of the sprite in pixels, made the rectangle's size.
    void SetNativeSize();

  private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
