#pragma once
// Runs a path of the tool handle as finger strokes, one stroke each time the
// pointer script runs dry: each stroke starts where the handle rests, visits as
// many points as fit on the screen clear of the OK button, and lifts. A point
// the handle cannot get closer to after a few strokes is skipped. It only
// reads the scene and queues pointer steps.
#include <cstddef>
#include <glm/vec2.hpp>
#include <vector>

namespace engine {
class ScriptedInput;
class GameObject;
}  // namespace engine

namespace game {

class StrokeRunner {
  public:
    static constexpr int kMaxStalls = 4;
    // Room kept between strokes and the OK button (pixels).
    static constexpr float kOkMargin = 40.0f;

    void setPath(std::vector<glm::vec2> path);
    [[nodiscard]] bool done() const { return next_ >= path_.size(); }
    [[nodiscard]] std::size_t size() const { return path_.size(); }

    // Queues the next stroke; false when the path is done (or there is no tool to move).
    bool queueNext(engine::ScriptedInput& input);

    // The painter's handle of the running play, or null.
    [[nodiscard]] static engine::GameObject* handle();
    // Queues a press and a drag that bring the handle over `target`; the finger
    // stays down. False when there is no tool to move.
    static bool dragHandleOver(engine::ScriptedInput& input, const engine::GameObject& target);

  private:
    std::vector<glm::vec2> path_;
    std::size_t next_ = 0;
    int stalls_ = 0;
};

}  // namespace game
