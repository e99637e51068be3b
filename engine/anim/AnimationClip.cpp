/*
 * Builds clips in code and poses an object by calling the clip's sampler with a time held inside
 * the clip.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, float length,
                                                     Sampler sampler, WrapMode wrapMode) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    // A negative length becomes 0, which keeps the bounds of the clamp in SampleAnimation in
    // order.
    clip->length = std::max(0.0f, length);
    clip->sampler = std::move(sampler);
    clip->wrapMode = wrapMode;
    return clip;
}

void AnimationClip::SampleAnimation(GameObject& target, float time) const {
    if (sampler) sampler(target, std::clamp(time, 0.0f, length));
}

}  // namespace engine
