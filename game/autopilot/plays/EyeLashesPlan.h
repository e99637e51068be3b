#pragma once
// A gesture plan for the eyelashes play, run through the pointer only: once
// the scene has opened it moves the tweezers over a lash on the tray and lifts
// the finger while the tips reach down and pick it, carries the lash it holds
// to that lash's spot on the eye until it is attached, and repeats for all six
// lashes (five for failure) before pressing OK. It reads what the player sees
// (the tray lashes, the lash in the tips, the spots on the eye, the OK button)
// and never writes a field of the play.
#include <glm/vec2.hpp>
#include <string>

namespace engine {
class ScriptedInput;
class GameObject;
}  // namespace engine

namespace game {

class EyeLashesPlan {
  public:
    enum class Goal { Success, Fail };

    static constexpr int kLashes = 6;
    // A pick or an attachment that has not happened after this many frames is tried again.
    static constexpr int kRetryFrames = 90;

    explicit EyeLashesPlan(Goal goal) : wanted_(goal == Goal::Success ? kLashes : kLashes - 1) {}

    bool update(engine::ScriptedInput& input);
    [[nodiscard]] bool finished() const { return phase_ == Phase::Done; }
    [[nodiscard]] int attached() const { return attached_; }

    // The lash the tweezers hold (its lash in the tips shows), or -1.
    [[nodiscard]] static int heldLash();

  private:
    enum class Phase { WaitForPlay, Pick, WaitPicked, Carry, WaitAttached, PressOk, Done };

    void openStep(engine::ScriptedInput& input);
    void okStep(engine::ScriptedInput& input);
    void pickStep(engine::ScriptedInput& input);
    void waitPickedStep(engine::ScriptedInput& input);
    void carryStep(engine::ScriptedInput& input);
    void waitAttachedStep(engine::ScriptedInput& input);

    int wanted_;
    int attached_ = 0;
    int carried_ = -1;
    int waited_ = 0;
    Phase phase_ = Phase::WaitForPlay;
};

}  // namespace game
