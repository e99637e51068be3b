#pragma once
// The rule that turns one treatment value p (0..100, 50 neutral) into the
// weights of a pair of blend shapes: a small shape (thin, low, small) and a
// big one (big, high). With x = 2p, the small shape takes 100 - x while x is at
// most 100, the big shape x - 100 above that; the other one is 0.
namespace game {

class PairedBlendShape {
  public:
    struct Weights {
        float small = 0.0f;
        float big = 0.0f;
    };

    [[nodiscard]] static Weights weights(float p) {
        const float x = p * 2.0f;
        if (x <= 100.0f) return {100.0f - x, 0.0f};
        return {0.0f, x - 100.0f};
    }
};

}  // namespace game
