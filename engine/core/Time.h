#pragma once
// Engine clock and the frame-pacing values the game sets. All plain statics the
// frame loop writes; World::reset() puts them back for the next run or test.

namespace engine {

class Time {
  public:
    static inline float deltaTime = 0.0f;  // frame time x timeScale (fixed step inside FixedUpdate)
    static inline float unscaledDeltaTime = 0.0f;  // frame time
    static inline float time = 0.0f;               // scaled time since start
    static inline double timeAsDouble = 0.0;
    static inline float unscaledTime = 0.0f;
    static inline float realtimeSinceStartup = 0.0f;
    static inline float timeScale = 1.0f;
    static inline float fixedDeltaTime = 0.02f;
    static inline int frameCount = 0;

    static void reset() {
        deltaTime = unscaledDeltaTime = time = unscaledTime = realtimeSinceStartup = 0.0f;
        timeAsDouble = 0.0;
        timeScale = 1.0f;
        fixedDeltaTime = 0.02f;
        frameCount = 0;
    }
};

// Vertical sync count; the window driver honours it.
class QualitySettings {
  public:
    static inline int vSyncCount = 1;
};

}  // namespace engine
