#pragma once
// A gesture plan for the eyebrows play that an autopilot runs through the
// pointer only. Once the scene has opened it shaves the left brow's hair
// outside its guide and spares the inside, presses OK, waits for the camera
// to turn to the right brow and does the same there. For failure it also
// shaves along the middle of the left brow's guide. It reads what the player
// sees (the brows, the guide shapes, the tool, the OK button) and never
// writes a field of the play.
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "game/autopilot/plays/StrokeRunner.h"

namespace engine {
class ScriptedInput;
}

namespace game {

class EraseCode;

class EyeBrowsPlan {
  public:
    enum class Goal { Success, Fail };

    // Frames a player waits after the right brow has come into view.
    static constexpr int kSettleFrames = 20;
    // Texture-coordinate step of the handle path (a few canvas pixels).
    static constexpr float kPathStep = 6.0f / 1024.0f;

    explicit EyeBrowsPlan(Goal goal) : goal_(goal) {}

    // Call once a frame before the world steps: queues the next gesture when
    // the pointer script has run dry. False once the second OK has been pressed.
    bool update(engine::ScriptedInput& input);
    [[nodiscard]] bool finished() const { return phase_ == Phase::Done; }

    // The handle path that shaves brow `slot` from where the handle rests now.
    [[nodiscard]] std::vector<glm::vec2> browPath(int slot) const;

  private:
    enum class Phase { WaitForPlay, Strokes, PressOk, WaitForRightBrow, Done };

    void openStep(engine::ScriptedInput& input);
    void strokeStep(engine::ScriptedInput& input);
    void plan();
    void okStep(engine::ScriptedInput& input);

    void waitStep(engine::ScriptedInput& input);
    [[nodiscard]] int slot() const;

    Goal goal_;
    Phase phase_ = Phase::WaitForPlay;
    int brow_ = 0;  // 0 left, 1 right
    int settle_ = 0;
    StrokeRunner runner_;
};

}  // namespace game
