#pragma once
// The playback state of one clip in a clip player: speed, time and mode.
// Game code sets speed and time directly, then plays.
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimationState {
  public:
    AnimationClipPtr clip;
    std::string name;
    float speed = 1.0f;
    float time = 0.0f;  // seconds into the clip
    WrapMode wrapMode = WrapMode::Default;
    float weight = 1.0f;
    bool enabled = false;  // playing

    [[nodiscard]] float length() const { return clip ? clip->length : 0.0f; }
    // time / length (0 for a clip of no length).
    [[nodiscard]] float normalizedTime() const;
    void setNormalizedTime(float normalized);
    [[nodiscard]] float normalizedSpeed() const;
    // The mode in force: this state's, else the player's, else the clip's.
    [[nodiscard]] WrapMode effectiveWrapMode(WrapMode playerMode) const;

    int startedFrame = -1;  // the frame Play started it (it advances from the next one)
};

}  // namespace engine
