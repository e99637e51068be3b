#pragma once
// The states an Animator can be in, shared by every Animator that uses it:
// a name, a length, whether it loops, its own speed and an optional sampler.
// The first state added is the default unless defaultState names another.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimatorController {
  public:
    struct State {
        std::string name;
        float length = 1.0f;
        bool loop = false;
        float speed = 1.0f;
        AnimationClip::Sampler sampler;
    };

    static std::shared_ptr<AnimatorController> Create(std::string name = {});

    std::string name;
    std::string defaultState;

    State& addState(std::string stateName, float length, bool loop = false,
                    AnimationClip::Sampler sampler = {});
    [[nodiscard]] const State* find(std::string_view stateName) const;
    [[nodiscard]] const State* defaultStateOrFirst() const;
    [[nodiscard]] const std::vector<State>& states() const { return states_; }

  private:
    std::vector<State> states_;
};

using AnimatorControllerPtr = std::shared_ptr<AnimatorController>;

}  // namespace engine
