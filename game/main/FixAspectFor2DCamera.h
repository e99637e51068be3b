#pragma once
// Keeps the visible width of a 2D camera that of a 640 x 1136 screen at size 5
// on screens narrower than that; wider screens keep the size set in the scene.
// The resulting half height and half width are shared with every scene.
#include "engine/scene/Component.h"

namespace game {

class FixAspectFor2DCamera : public engine::Component {
  public:
    static constexpr float kReferenceAspect = 0.5633803f;  // 640 / 1136
    static constexpr float kReferenceSize = 5.0f;

    void Start() override;

    [[nodiscard]] static float getCameraorthographicSizeHeight() {
        return camera_orthographic_size;
    }
    [[nodiscard]] static float getCameraorthographicSizeWidth() {
        return camera_orthographic_size_width;
    }
    // Back to the values before any camera's first frame (a new run, a test).
    static void resetStatics();

    static inline float camera_orthographic_size = 5.0f;
    static inline float camera_orthographic_size_width = 2.8f;
};

}  // namespace game
