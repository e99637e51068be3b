/*
 * Holds the ordered list of states that an Animator addresses by index, and picks the one to start
 * in. States are added or updated in place and are not removed or reordered here, which keeps
 * those indexes valid.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace engine {

std::shared_ptr<AnimatorController> AnimatorController::Create(std::string name) {
    auto c = std::make_shared<AnimatorController>();
    c->name = std::move(name);
    return c;
}

AnimatorController::State& AnimatorController::addState(std::string stateName, float length,
                                                        bool loop, AnimationClip::Sampler sampler) {
    // Adding a known name updates that state where it stands, so its index and its speed are kept.
    for (State& s : states_)
        if (s.name == stateName) {
            s.length = std::max(0.0f, length);
            s.loop = loop;
            s.sampler = std::move(sampler);
            return s;
        }
    states_.push_back(
        {std::move(stateName), std::max(0.0f, length), loop, 1.0f, std::move(sampler)});
    // The reference points into the vector, so adding another state may invalidate it.
    return states_.back();
}

const AnimatorController::State* AnimatorController::find(std::string_view stateName) const {
    for (const State& s : states_)
        if (s.name == stateName) return &s;
    return nullptr;
}

const AnimatorController::State* AnimatorController::defaultStateOrFirst() const {
    // An unset or unknown default falls back to the first state; null comes back only when there
    // are none.
    if (const State* s = find(defaultState); s && !defaultState.empty()) return s;
    return states_.empty() ? nullptr : &states_.front();
}

}  // namespace engine
