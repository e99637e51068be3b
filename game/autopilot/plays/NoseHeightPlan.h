#pragma once
// A gesture plan for the nose-height play, run through the pointer only: it
// drags the finger up (or down) on the screen by the distance that moves the
// nose from the height it shows to the wanted one (the middle of the day's
// band for success, outside it for failure), checks the nose it sees, drags
// again when it missed, and presses OK. It reads the scene (the face's nose
// shape, the touch camera) and never writes a field of the play.
#include <glm/vec2.hpp>

#include "engine/core/ScriptedInput.h"

namespace game {

class NoseHeightPlan {
  public:
    enum class Goal { Success, Fail };

    static constexpr int kMaxDrags = 6;
    static constexpr int kDragFrames = 30;

    explicit NoseHeightPlan(Goal goal) : goal_(goal) {}

    bool update(engine::ScriptedInput& input);
    [[nodiscard]] bool finished() const { return phase_ == Phase::Done; }

    // The height to aim for with the band of a data value.
    [[nodiscard]] static float targetHeight(int data, bool success);
    // The nose height the face shows now (50 neutral).
    [[nodiscard]] static float shownHeight();
    // The screen drag that changes the height by `change`, starting at `from`.
    [[nodiscard]] static glm::vec2 dragFor(glm::vec2 from, float change);

  private:
    enum class Phase { WaitForPlay, Drag, Check, PressOk, Done };

    void openStep(engine::ScriptedInput& input);
    void checkStep(engine::ScriptedInput& input);
    void okStep(engine::ScriptedInput& input);
    void dragStep(engine::ScriptedInput& input);
    [[nodiscard]] bool reached() const;

    Goal goal_;
    Phase phase_ = Phase::WaitForPlay;
    int drags_ = 0;
};

}  // namespace game
