#pragma once
// The filler syringe that the lips and breast plays share: holding the finger
// drives the plunger in (the skin's local depth `push`, 0 at rest, -2 fully
// in), and only a fully pressed plunger injects; lifting the finger lets the
// plunger come back. The skins show the depth and the injected amount.
#include <string>

namespace engine {
class GameObject;
}

namespace game {

class SyringeMechanics {
  public:
    static constexpr float PUSH_FULL = -2.0f;
    static constexpr float PUSH_SPEED = 10.0f;  // depth per second, both ways
    static constexpr float FILL_SPEED = 30.0f;  // amount per second once fully in
    static constexpr float AMOUNT_MAX = 100.0f;
    static constexpr int SKINS = 3;

    // One held frame of dt seconds: the plunger goes in, then the amount rises.
    static void press(float& push, float& param, float dt);
    // One released frame: the plunger comes back towards rest.
    static void ease(float& push, float dt);
    // Every active skin takes the depth `push` and the blend shape "push" := param.
    static void show(engine::GameObject* syringe, float push, float param);
    // Every active skin's blend shape "push" := param (the depth is left alone).
    static void showAmount(engine::GameObject* syringe, float param);

    [[nodiscard]] static std::string skinPath(int index);
};

}  // namespace game
