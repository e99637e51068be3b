#pragma once
// The arithmetic of the erase rule that both canvases (in place and literal)
// share, so that their scores agree to the bit.
#include <glm/vec2.hpp>
#include <string>

namespace game {

class EraseRule {
  public:
    // (0, 0) marks "no stroke under way".
    [[nodiscard]] static bool isStrokeStart(glm::vec2 previous_drag_position) {
        return previous_drag_position.x * previous_drag_position.x +
                   previous_drag_position.y * previous_drag_position.y <
               1e-10f;
    }
    // count / total in single precision; 0 / 0 is not a number.
    [[nodiscard]] static float fraction(int count, int total);
    // 100 when at most 30 % of the target and at least 60 % of the rest is gone.
    [[nodiscard]] static int targetScore(float inside, float outside) {
        return inside <= 0.3f && outside >= 0.6f ? 100 : 0;
    }
    static void logTargetScore(int inside_max, int outside_max, int inside_count, int outside_count,
                               float inside, float outside);
    [[nodiscard]] static std::string formatFloat(float value);
};

}  // namespace game
