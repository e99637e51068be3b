#pragma once
// The legacy clip player: clips registered by name, one playing at a time.
// Play(name) stops the others and plays that clip from time 0 at its speed;
// each Update advances playing clips by Time::deltaTime x speed and poses the
// object. A clip that ends (Once) is posed at its end and stops.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/scene/Component.h"

namespace engine {

class Animation : public Component {
  public:
    AnimationClipPtr clip;          // the default clip
    bool playAutomatically = true;  // plays `clip` on Start
    WrapMode wrapMode = WrapMode::Default;

    void AddClip(AnimationClipPtr clip, std::string name = {});
    // Makes and adds a code clip.
    AnimationState& AddClip(std::string name, float length, AnimationClip::Sampler sampler = {},
                            WrapMode wrapMode = WrapMode::Once);
    void RemoveClip(std::string_view name);
    [[nodiscard]] int GetClipCount() const { return static_cast<int>(states_.size()); }
    [[nodiscard]] AnimationClipPtr GetClip(std::string_view name) const;

    // The state of a clip by name, nullptr when unknown.
    [[nodiscard]] AnimationState* state(std::string_view name);
    [[nodiscard]] const AnimationState* state(std::string_view name) const;
    [[nodiscard]] AnimationState* operator[](std::string_view name) { return state(name); }

    // Plays the default clip / the named one; false (and a warning) when unknown.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    [[nodiscard]] bool IsPlaying(std::string_view name) const;
    [[nodiscard]] bool isPlaying() const;
    // Poses the object from every playing clip now, without advancing.
    void Sample();

    void Start() override;
    void Update() override;

  private:
    AnimationState* find(std::string_view name);
    void advance(AnimationState& s, float dt);
    void pose(const AnimationState& s, float time);

    std::vector<std::unique_ptr<AnimationState>> states_;
};

}  // namespace engine
