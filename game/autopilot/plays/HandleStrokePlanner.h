#pragma once
// Turns a path of the tool handle (its local x, y) into finger strokes, the
// way a player moves a tool: the handle sits at its rest position plus the
// finger's drag on the touch plane times the touch scale, so the planner
// reads where the handle rests, projects the wanted drags to the screen with
// the touch camera and keeps every stroke inside a free area of the screen.
// It only reads the scene; everything it does goes through the pointer.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {
class ScriptedInput;
class GameObject;
}  // namespace engine

namespace game {

class RayTouchCode;

class HandleStrokePlanner {
  public:
    // Handle travel per frame while dragging (local units).
    static constexpr float kHandleSpeed = 0.012f;

    HandleStrokePlanner(const RayTouchCode& touch, engine::GameObject& handle);

    // The screen area strokes may use: clear of the OK button and the top bar.
    void setFreeArea(engine::Rect area) { free_ = area; }
    [[nodiscard]] engine::Rect freeArea() const { return free_; }

    // The handle's rest position now.
    [[nodiscard]] glm::vec2 handleRest() const;

    // Queues one stroke (press, drags through the points, release) that starts
    // at the handle's rest and visits as many of path[from..] as fit into the
    // free area. Returns the index of the first point it did not visit
    // (from itself when even the first was too far: the stroke then goes part
    // of the way towards it).
    [[nodiscard]] std::size_t queueStroke(engine::ScriptedInput& input,
                                          const std::vector<glm::vec2>& path,
                                          std::size_t from) const;

    // The finger's screen offset from its press point that puts the handle at `target`.
    [[nodiscard]] glm::vec2 fingerOffset(glm::vec2 rest, glm::vec2 target) const;

  private:
    [[nodiscard]] glm::vec2 screenOfPlanePoint(glm::vec2 offsetFromCentre) const;
    void queueDrags(engine::ScriptedInput& input, glm::vec2 rest,
                    const std::vector<glm::vec2>& targets,
                    const std::vector<glm::vec2>& offsets) const;

    const RayTouchCode& touch_;
    engine::GameObject& handle_;
    engine::Rect free_;
};

}  // namespace game
