#pragma once
// A snapshot of an Animator layer's state: which one, how far, how fast.
#include <string>
#include <string_view>

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime =
        0.0f;  // grows past 1: the integer part counts loops / time held at the end
    float length = 0.0f;
    float speed = 1.0f;            // the state's speed
    float speedMultiplier = 1.0f;  // the Animator's speed
    bool loop = false;

    [[nodiscard]] bool IsName(std::string_view stateName) const { return name == stateName; }
    [[nodiscard]] bool valid() const { return !name.empty(); }
};

}  // namespace engine
