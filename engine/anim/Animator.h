#pragma once
// The animation state machine stand-in, one layer: the current state plays at
// state speed x Animator speed; Play jumps to a state (optionally at a
// normalized time), CrossFade blends into one over a duration given as a
// fraction of the current state's length. Transitions come only from code;
// parameters are kept so code and tests can read them back.
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator : public Component {
  public:
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    float speed = 1.0f;

    [[nodiscard]] const AnimatorControllerPtr& runtimeAnimatorController() const {
        return controller_;
    }
    // Takes the controller and enters its default state.
    void setRuntimeAnimatorController(AnimatorControllerPtr controller);
    // Adds a state to this Animator's controller (made on first use).
    AnimatorController::State& addState(std::string name, float length, bool loop = false,
                                        AnimationClip::Sampler sampler = {});
    [[nodiscard]] bool HasState(int layer, std::string_view name) const;

    // Jumps to a state. Without a normalized time a different state starts at
    // 0 and the current one continues. Unknown names log a warning.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    // Blends into a state over normalizedDuration x the current state's length.
    // The current state or the state already faded to is left as it is.
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1,
                              float normalizedTimeOffset = 0.0f);

    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    [[nodiscard]] AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    [[nodiscard]] bool IsInTransition(int layer) const;
    // 0..1 through the running transition, 0 when none.
    [[nodiscard]] float transitionProgress() const;

    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    [[nodiscard]] float GetFloat(std::string_view name) const;
    [[nodiscard]] int GetInteger(std::string_view name) const;
    [[nodiscard]] bool GetTrigger(std::string_view name) const;

    void Update() override;

  private:
    struct Playing {
        int state = -1;     // index into the controller's states (stable: states are only added)
        float time = 0.0f;  // seconds
    };

    bool checkLayer(int layer, std::string_view op) const;
    int lookup(std::string_view name, std::string_view op) const;
    const AnimatorController::State* stateOf(const Playing& p) const;
    void startTransition(int to, float seconds, float offset);
    void advance(Playing& p, float dt) const;
    void pose();
    void poseOne(const Playing& p);
    // The local pose of every transform under this object, in tree order.
    struct LocalPose {
        Transform* transform;
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };
    void capturePose();
    void capturePose(GameObject& object);
    void blendFromCaptured(float weight);
    AnimatorStateInfo info(const Playing& p) const;

    AnimatorControllerPtr controller_;
    Playing current_;
    Playing next_;
    std::vector<LocalPose> fadeFrom_;  // kept between frames: a fade allocates once
    float transitionDuration_ = 0.0f;
    float transitionElapsed_ = 0.0f;
    int playedFrame_ = -1;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, bool, std::less<>> triggers_;
};

}  // namespace engine
