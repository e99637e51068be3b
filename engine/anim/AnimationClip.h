#pragma once
// A named clip of a given length. Clips made in code animate through a sampler
// that poses the object at a time in 0..length (fade an alpha, grow a scale).
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/WrapMode.h"

namespace engine {

class GameObject;

class AnimationClip {
  public:
    using Sampler = std::function<void(GameObject&, float time)>;

    static std::shared_ptr<AnimationClip> Create(std::string name, float length,
                                                 Sampler sampler = {},
                                                 WrapMode wrapMode = WrapMode::Once);

    std::string name;
    float length = 0.0f;
    WrapMode wrapMode = WrapMode::Once;
    Sampler sampler;

    // Poses the object at `time` (clamped to 0..length); nothing without a sampler.
    void SampleAnimation(GameObject& target, float time) const;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

}  // namespace engine
