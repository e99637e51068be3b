#pragma once
// Scales a canvas with the screen: the layout is made for a reference
// resolution and grows or shrinks with the real screen size.
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace engine {

class CanvasScaler : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{640.0f, 1136.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;  // 0 follows the width, 1 the height
    float scaleFactor = 1.0f;         // used by ConstantPixelSize

    // Screen pixels per canvas unit for a screen of this size.
    [[nodiscard]] float scaleFor(glm::vec2 screenSize) const;
};

}  // namespace engine
