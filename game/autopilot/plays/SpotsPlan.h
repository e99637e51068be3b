#pragma once
// A gesture plan for the spots play that an autopilot runs through the
// pointer only. It waits for the scene to open, then sweeps the laser over the
// face in rows until the spots are gone (success) or makes one short stroke
// (failure), and presses OK where the OK button shows on screen. It reads the
// scene (positions, the camera, the canvas score a player would see) and never
// writes a field of the play.
#include <cstddef>
#include <glm/vec2.hpp>
#include <vector>

namespace engine {
class ScriptedInput;
}

namespace game {

class SpotsPlan {
  public:
    enum class Goal { Success, Fail };

    // The sweep stops once this much of the spots is gone.
    static constexpr int kEnoughScore = 95;
    // Distance between sweep rows (handle units): under the brush's height on the face.
    static constexpr float kRowStep = 0.004f;

    explicit SpotsPlan(Goal goal);

    // Call once a frame before the world steps: when the pointer script has run
    // dry, queues the next gesture. False once OK has been pressed.
    bool update(engine::ScriptedInput& input);
    [[nodiscard]] bool finished() const { return phase_ == Phase::Done; }
    [[nodiscard]] Goal goal() const { return goal_; }

    // The handle path of the sweep over the face's box.
    [[nodiscard]] static std::vector<glm::vec2> sweepPath();
    // A short stroke near the laser's rest position that leaves most spots.
    [[nodiscard]] static std::vector<glm::vec2> shortStroke(glm::vec2 rest);

  private:
    enum class Phase { WaitForPlay, Strokes, PressOk, Done };

    void openStep(engine::ScriptedInput& input);
    void strokeStep(engine::ScriptedInput& input);
    void okStep(engine::ScriptedInput& input);

    Goal goal_;
    Phase phase_ = Phase::WaitForPlay;
    std::vector<glm::vec2> path_;
    std::size_t next_ = 0;
    int stalls_ = 0;
};

}  // namespace game
