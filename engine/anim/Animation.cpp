/*
 * Keeps a list of named clip states and poses the owning GameObject from the enabled ones. Play
 * enables one state, stops any other enabled one and poses at once; from the next frame Update
 * hands the state to advance, which adds scaled time, maps it through the wrap mode and passes the
 * result to pose and so to the clip's sampler. A state's time is the raw clock: the looping modes
 * fold only the value given to pose, so time itself keeps growing past the clip's length.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Flooring instead of truncating keeps negative times in range when a clip runs backwards: with
// length 1, 2.5 gives 0.5 and -0.25 gives 0.75. The length must be above 0, which advance checks
// first.
float repeat(float t, float length) {
    return t - std::floor(t / length) * length;
}

// Folds time over a there-and-back cycle of twice the length: with length 1, time 1.5 is halfway
// through the return leg and gives 0.5.
float pingPong(float t, float length) {
    const float r = repeat(t, length * 2.0f);
    return length - std::fabs(r - length);
}

}  // namespace

// ---- clips -----------------------------------------------------------------------------

void Animation::AddClip(AnimationClipPtr added, std::string name) {
    if (!added) return;
    if (name.empty()) name = added->name;
    // A known name keeps its state and only swaps the clip, so speed, time, wrap mode and the
    // enabled flag carry over.
    if (AnimationState* existing = find(name)) {
        existing->clip = std::move(added);
        return;
    }
    // Each state has its own heap allocation, so pointers and references handed out stay valid
    // while the vector grows, until RemoveClip erases that state.
    auto s = std::make_unique<AnimationState>();
    s->clip = std::move(added);
    s->name = std::move(name);
    states_.push_back(std::move(s));
}

AnimationState& Animation::AddClip(std::string name, float length, AnimationClip::Sampler sampler,
                                   WrapMode mode) {
    // The name is copied into both calls because find needs it afterwards. Create does not return
    // null, so the state is sure to exist by then.
    AddClip(AnimationClip::Create(name, length, std::move(sampler), mode), name);
    return *find(name);
}

void Animation::RemoveClip(std::string_view name) {
    states_.erase(std::remove_if(states_.begin(), states_.end(),
                                 [name](const auto& s) { return s->name == name; }),
                  states_.end());
}

AnimationClipPtr Animation::GetClip(std::string_view name) const {
    const AnimationState* s = state(name);
    return s ? s->clip : nullptr;
}

AnimationState* Animation::find(std::string_view name) {
    for (auto& s : states_)
        if (s->name == name) return s.get();
    return nullptr;
}

AnimationState* Animation::state(std::string_view name) {
    return find(name);
}

const AnimationState* Animation::state(std::string_view name) const {
    for (const auto& s : states_)
        if (s->name == name) return s.get();
    return nullptr;
}

// ---- playback --------------------------------------------------------------------------

bool Animation::Play() {
    if (!clip) {
        Debug::LogWarning("Animation has no default clip to play on " + gameObject().name);
        return false;
    }
    // The default clip is registered on first use. If its name is already taken, the state under
    // that name plays with whatever clip it holds.
    if (!find(clip->name)) AddClip(clip, clip->name);
    return Play(clip->name);
}

// A stopped clip starts where its time stands (0 after a stop or its end); a
// playing clip goes on. Game code restarts a clip by setting its time to 0 first.
bool Animation::Play(std::string_view name) {
    AnimationState* s = find(name);
    if (!s) {
        Debug::LogWarning("The animation state " + std::string(name) +
                          " could not be played because it couldn't be found!");
        return false;
    }
    // Only enabled states are rewound; a stopped one keeps a time that was set ahead of its own
    // Play.
    for (auto& other : states_)
        if (other.get() != s && other->enabled) {
            other->enabled = false;
            other->time = 0.0f;
        }
    s->enabled = true;
    s->startedFrame = Time::frameCount;
    pose(*s, s->time);
    return true;
}

void Animation::Stop() {
    for (auto& s : states_) {
        s->enabled = false;
        s->time = 0.0f;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = find(name)) {
        s->enabled = false;
        s->time = 0.0f;
    }
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = state(name);
    return s && s->enabled;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

void Animation::Sample() {
    // Indexing survives a sampler that adds a clip, where the growing vector would invalidate
    // iterators.
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i]->enabled) pose(*states_[i], states_[i]->time);
}

void Animation::Start() {
    if (playAutomatically && clip) Play();
}

void Animation::Update() {
    const float dt = Time::deltaTime;
    for (std::size_t i = 0; i < states_.size(); ++i) {
        AnimationState& s = *states_[i];
        // A clip advances from the frame after the one that started it, so its
        // length in frames does not depend on who called Play and when.
        if (s.enabled && s.startedFrame != Time::frameCount) advance(s, dt);
    }
}

void Animation::advance(AnimationState& s, float dt) {
    s.time += dt * s.speed;
    const float len = s.length();
    switch (s.effectiveWrapMode(wrapMode)) {
        case WrapMode::Loop:
            pose(s, len > 0.0f ? repeat(s.time, len) : 0.0f);
            return;
        case WrapMode::PingPong:
            pose(s, len > 0.0f ? pingPong(s.time, len) : 0.0f);
            return;
        // The state stays enabled while it holds the end pose, so isPlaying remains true until
        // something stops it.
        case WrapMode::ClampForever:
            pose(s, std::clamp(s.time, 0.0f, len));
            return;
        case WrapMode::Default:
        case WrapMode::Once:
            break;
    }
    // Speed 0 counts as forward. A backward clip ends at 0, so it needs its time set above 0
    // before Play or it finishes on its first advance.
    const bool ended = s.speed >= 0.0f ? s.time >= len : s.time <= 0.0f;
    if (!ended) {
        pose(s, s.time);
        return;
    }
    pose(s, s.speed >= 0.0f ? len : 0.0f);  // finish exactly at the end pose
    s.enabled = false;
    s.time = 0.0f;
}

void Animation::pose(const AnimationState& s, float time) {
    if (s.clip) s.clip->SampleAnimation(gameObject(), time);
}

}  // namespace engine
