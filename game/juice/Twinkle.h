#pragma once
// A sparkle that twinkles on its own: it grows, turns and fades in a loop,
// `phase` seconds into its cycle, so several of them round a new item
// sparkle one after another.
#include "engine/scene/Component.h"

namespace game {

class Twinkle : public engine::Component {
  public:
    static constexpr float CYCLE = 0.9f;
    float phase = 0.0f;

    void Update() override;
    // The sparkle's size (0..1) `t` seconds into its cycle.
    [[nodiscard]] static float size(float t);

  private:
    float time_ = 0.0f;
};

}  // namespace game
