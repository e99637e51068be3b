#pragma once
// Screen size and orientation as settable values (a phone held portrait by default).

namespace engine {

enum class ScreenOrientation {
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation
};

class Screen {
  public:
    static inline int width = 640;
    static inline int height = 1136;
    static inline float dpi = 326.0f;
    static inline ScreenOrientation orientation = ScreenOrientation::Portrait;

    static void reset() {
        width = 640;
        height = 1136;
        dpi = 326.0f;
        orientation = ScreenOrientation::Portrait;
    }
};

}  // namespace engine
