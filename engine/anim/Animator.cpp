/*
 * Plays the states of a controller on a GameObject by calling their samplers, and mixes two poses
 * while a fade runs. Play, the CrossFade calls and a change of controller set current_ and next_,
 * stamp playedFrame_ and pose at once; Update skips that same frame, and on later ones moves the
 * times on and poses again. A fade is running exactly while next_.state is not negative, and at
 * its end next_ becomes current_. Playing holds an index rather than a pointer, which stateOf
 * checks against the controller. The parameters are plain storage that no transition here reads.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Rounding down keeps the result in range for negative times too: with length 1, 2.5 gives 0.5 and
// -0.25 gives 0.75. The length must not be zero, which poseOne checks first.
float repeat(float t, float length) {
    return t - std::floor(t / length) * length;
}

// Pointer subtraction, so s must point into the states of this same controller; null gives -1.
int indexOf(const AnimatorController& c, const AnimatorController::State* s) {
    return s ? static_cast<int>(s - c.states().data()) : -1;
}

}  // namespace

// ---- controller and states ------------------------------------------------------------

void Animator::setRuntimeAnimatorController(AnimatorControllerPtr controller) {
    controller_ = std::move(controller);
    // The old fade target is an index into the former controller, so it has to go before pose
    // runs.
    next_ = {};
    transitionDuration_ = transitionElapsed_ = 0.0f;
    current_ = {controller_ ? indexOf(*controller_, controller_->defaultStateOrFirst()) : -1, 0.0f};
    playedFrame_ = Time::frameCount;
    pose();
}

AnimatorController::State& Animator::addState(std::string name, float length, bool loop,
                                              AnimationClip::Sampler sampler) {
    if (!controller_) controller_ = AnimatorController::Create(gameObject().name);
    AnimatorController::State& s =
        controller_->addState(std::move(name), length, loop, std::move(sampler));
    // Only an Animator with no current state enters one here; later additions leave the playing
    // state alone. Nothing is posed until the next Update.
    if (current_.state < 0)
        current_ = {indexOf(*controller_, controller_->defaultStateOrFirst()), 0.0f};
    return s;
}

bool Animator::HasState(int /*layer*/, std::string_view name) const {
    return controller_ && controller_->find(name);
}

const AnimatorController::State* Animator::stateOf(const Playing& p) const {
    if (!controller_ || p.state < 0 || p.state >= static_cast<int>(controller_->states().size()))
        return nullptr;
    return &controller_->states()[static_cast<std::size_t>(p.state)];
}

bool Animator::checkLayer(int layer, std::string_view op) const {
    if (layer == -1 || layer == 0) return true;
    Debug::LogWarning("Animator." + std::string(op) + ": layer " + std::to_string(layer) +
                      " does not exist on " + gameObject().name);
    return false;
}

// Returns -1 both for an unknown name and for a missing controller, so callers need just one test.
int Animator::lookup(std::string_view name, std::string_view op) const {
    const AnimatorController::State* s = controller_ ? controller_->find(name) : nullptr;
    if (!s)
        Debug::LogWarning("Animator." + std::string(op) + ": State could not be found: " +
                          std::string(name) + " on " + gameObject().name);
    return controller_ ? indexOf(*controller_, s) : -1;
}

// ---- playing and fading ------------------------------------------------------------------

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!checkLayer(layer, "Play")) return;
    const int to = lookup(stateName, "Play");
    if (to < 0) return;
    next_ = {};
    transitionDuration_ = transitionElapsed_ = 0.0f;
    // Playing the state that is already current keeps its time, so without a normalized time it
    // simply runs on.
    if (to != current_.state) current_ = {to, 0.0f};
    // The default kKeepTime is infinite and fails this test. A value of 0.5 on a 2-second state
    // starts at 1 second.
    if (std::isfinite(normalizedTime)) current_.time = normalizedTime * stateOf(current_)->length;
    playedFrame_ = Time::frameCount;
    pose();
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer,
                         float normalizedTimeOffset) {
    if (!checkLayer(layer, "CrossFade")) return;
    const int to = lookup(stateName, "CrossFade");
    if (to < 0) return;
    const AnimatorController::State* from = stateOf(current_);
    // A fraction of 0.25 on a 2-second state fades for 0.5 seconds. With no current state the
    // duration is 0, which makes it a cut.
    startTransition(to, normalizedDuration * (from ? from->length : 0.0f), normalizedTimeOffset);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer,
                                    float normalizedTimeOffset) {
    if (!checkLayer(layer, "CrossFadeInFixedTime")) return;
    const int to = lookup(stateName, "CrossFadeInFixedTime");
    if (to >= 0) startTransition(to, seconds, normalizedTimeOffset);
}

void Animator::startTransition(int to, float seconds, float offset) {
    // During a fade the request is compared with the target, not with the state being left, so
    // fading back to that one starts a new fade.
    if (IsInTransition(0) ? to == next_.state : to == current_.state) return;
    if (IsInTransition(0)) current_ = next_;  // an interrupted fade continues from its target
    const float length = controller_->states()[static_cast<std::size_t>(to)].length;
    next_ = {to, (std::isfinite(offset) ? offset : 0.0f) * length};
    transitionDuration_ = std::max(0.0f, seconds);
    transitionElapsed_ = 0.0f;
    // A fade of no length is a cut. Clearing next_ here means any fade left running has a duration
    // above zero.
    if (transitionDuration_ <= 0.0f) {
        current_ = next_;
        next_ = {};
    }
    playedFrame_ = Time::frameCount;
    pose();
}

void Animator::Update() {
    // A state started this frame is already posed, so it shows its starting time for one frame
    // before it advances.
    if (current_.state < 0 || playedFrame_ == Time::frameCount) return;
    const float dt = Time::deltaTime * speed;
    advance(current_, dt);
    if (IsInTransition(0)) {
        advance(next_, dt);
        // The fade runs on the Animator's speed but not on the state's own: at speed 2 a
        // 0.5-second fade takes 0.25 seconds of game time, and at speed 0 it stands still.
        transitionElapsed_ += dt;
        if (transitionElapsed_ >= transitionDuration_) {
            // The target keeps the time it reached during the fade, so its motion does not jump
            // back.
            current_ = next_;
            next_ = {};
            transitionDuration_ = transitionElapsed_ = 0.0f;
        }
    }
    pose();
}

void Animator::advance(Playing& p, float dt) const {
    // Time is not wrapped here, even for loops; poseOne wraps its own copy.
    if (const AnimatorController::State* s = stateOf(p)) p.time += dt * s->speed;
}

// During a fade both states pose the object, and each transform ends between
// the two poses by the share of the fade that has run.
void Animator::pose() {
    poseOne(current_);
    if (!IsInTransition(0)) return;
    // The capture must sit between the two poses, as both samplers write to the same transforms.
    // What a sampler changes besides transforms is not blended, so there the later write by next_
    // stands.
    capturePose();
    poseOne(next_);
    blendFromCaptured(transitionProgress());
}

void Animator::capturePose() {
    fadeFrom_.clear();
    capturePose(gameObject());
}

void Animator::capturePose(GameObject& object) {
    Transform& t = object.transform();
    // Holds raw pointers, so objects under this one must outlive the blend that follows.
    fadeFrom_.push_back({&t, t.localPosition, t.localRotation, t.localScale});
    for (GameObject* child : object.children()) capturePose(*child);
}

void Animator::blendFromCaptured(float weight) {
    // A weight of 0 gives the captured pose and 1 the target's: x going from 0 to 10 at 0.25 ends
    // at 2.5. A transform the target's sampler leaves alone has equal ends and stays put.
    for (const LocalPose& from : fadeFrom_) {
        Transform& t = *from.transform;
        t.localPosition = glm::mix(from.position, t.localPosition, weight);
        t.localRotation = glm::slerp(from.rotation, t.localRotation, weight);
        t.localScale = glm::mix(from.scale, t.localScale, weight);
    }
}

void Animator::poseOne(const Playing& p) {
    const AnimatorController::State* s = stateOf(p);
    if (!s || !s->sampler) return;
    // The zero length comes first because repeat would divide by it. At 2.5 seconds into a
    // 2-second state, a loop is posed at 0.5 and any other state at its end, 2.
    const float t = s->length <= 0.0f ? 0.0f
                    : s->loop         ? repeat(p.time, s->length)
                                      : std::clamp(p.time, 0.0f, s->length);
    auto sampler = s->sampler;  // the sampler may change the controller
    sampler(gameObject(), t);
}

// ---- state info ------------------------------------------------------------------------

AnimatorStateInfo Animator::info(const Playing& p) const {
    const AnimatorController::State* s = stateOf(p);
    if (!s) return {};
    // The normalized time is not wrapped or clamped, so 5 seconds into a 2-second state reads 2.5.
    return {s->name, s->length > 0.0f ? p.time / s->length : 0.0f, s->length, s->speed, speed,
            s->loop};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    return info(current_);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int /*layer*/) const {
    return IsInTransition(0) ? info(next_) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int /*layer*/) const {
    return next_.state >= 0;
}

float Animator::transitionProgress() const {
    // Linear in elapsed time: 0.1 of 0.4 seconds gives 0.25.
    if (!IsInTransition(0) || transitionDuration_ <= 0.0f) return 0.0f;
    return std::clamp(transitionElapsed_ / transitionDuration_, 0.0f, 1.0f);
}

// ---- parameters ------------------------------------------------------------------------

void Animator::SetBool(std::string_view name, bool value) {
    bools_[std::string(name)] = value;
}
void Animator::SetFloat(std::string_view name, float value) {
    floats_[std::string(name)] = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    ints_[std::string(name)] = value;
}
void Animator::SetTrigger(std::string_view name) {
    // Stays set until ResetTrigger; no code here consumes it.
    triggers_[std::string(name)] = true;
}
void Animator::ResetTrigger(std::string_view name) {
    triggers_[std::string(name)] = false;
}

namespace {
template <typename Map>
auto valueOr(const Map& m, std::string_view name, typename Map::mapped_type fallback) {
    // A lookup with find does not insert, so reading an unset parameter gives the fallback and
    // leaves the map as it was.
    auto it = m.find(name);
    return it == m.end() ? fallback : it->second;
}
}  // namespace

bool Animator::GetBool(std::string_view name) const {
    return valueOr(bools_, name, false);
}
float Animator::GetFloat(std::string_view name) const {
    return valueOr(floats_, name, 0.0f);
}
int Animator::GetInteger(std::string_view name) const {
    return valueOr(ints_, name, 0);
}
bool Animator::GetTrigger(std::string_view name) const {
    return valueOr(triggers_, name, false);
}

}  // namespace engine
