#pragma once
// A gesture plan for the plays that erase a whole picture off the face (the
// unwanted hair, the teeth stain), run through the pointer only: once the
// scene has opened it sweeps the tool in rows across what is left of the
// picture, as a player scrubs over what he sees, and presses OK. For success
// it sweeps every row (and a second, shifted pass if much is left); for
// failure it sweeps only the first rows, well short of 70. It reads the scene
// and never writes a field of a play.
#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "game/autopilot/plays/StrokeRunner.h"

namespace engine {
class ScriptedInput;
class Texture2D;
}  // namespace engine

namespace game {

class CanvasSweepPlan {
  public:
    enum class Goal { Success, Fail };

    // Rows this far apart in canvas pixels: under the brush's side of 21.
    static constexpr int kRowStep = 14;
    // Share of the picture the failing sweep covers.
    static constexpr float kFailShare = 0.4f;
    // Below this score after the first pass, a shifted second pass follows.
    static constexpr int kSecondPassBelow = 85;

    // `slot`: the erase canvas; `open`: whether the play's start pause is over.
    CanvasSweepPlan(Goal goal, int slot, std::function<bool()> open);

    bool update(engine::ScriptedInput& input);
    [[nodiscard]] bool finished() const { return phase_ == Phase::Done; }

    // Canvas rows (pixels, alternating direction) over the opaque part of the
    // picture, starting `shift` pixels below its top; `share` < 1 stops once
    // the rows cover that share of its opaque pixels.
    [[nodiscard]] static std::vector<glm::vec2> rows(const engine::Texture2D& picture, int shift,
                                                     float share);

  private:
    enum class Phase { WaitForPlay, Strokes, PressOk, Done };

    void openStep(engine::ScriptedInput& input);
    void okStep(engine::ScriptedInput& input);
    void strokeStep(engine::ScriptedInput& input);
    [[nodiscard]] bool plan(int shift);

    Goal goal_;
    int slot_;
    std::function<bool()> open_;
    Phase phase_ = Phase::WaitForPlay;
    int pass_ = 0;
    StrokeRunner runner_;
};

}  // namespace game
