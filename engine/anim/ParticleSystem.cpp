/*
 * Emits particles from bursts and a steady rate, moves them under gravity and removes them when
 * their lifetime is up. Play resets the clock and fires the bursts due at the start; each later
 * Update first simulates the live particles, then advances the clock and emits what fell due in
 * that step. Emitting and playing are separate flags: a run that reaches its duration stops
 * emitting but counts as playing until its last particle dies.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
}

template <typename Fn>
void ParticleSystem::forEach(bool withChildren, Fn fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>()) fn(*ps);
}

// ---- control ---------------------------------------------------------------------------

void ParticleSystem::Play(bool withChildren) {
    forEach(withChildren, [](ParticleSystem& ps) { ps.playSelf(); });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    forEach(withChildren, [behavior](ParticleSystem& ps) { ps.stopSelf(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
    forEach(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

void ParticleSystem::playSelf() {
    // A system that is still emitting ignores Play; any other starts again with its clock and
    // carry at 0.
    if (playing_ && emitting_) return;
    if (isStopped()) random_.seed(randomSeed);  // a fresh run repeats exactly
    playing_ = emitting_ = true;
    elapsed_ = 0.0f;
    emitCarry_ = 0.0f;
    playedFrame_ = Time::frameCount;
    // Bursts at time 0 must fire here, because emitDue leaves out the start of its interval.
    for (const Burst& b : bursts)
        if (b.time <= 0.0f) Emit(b.count);
}

void ParticleSystem::stopSelf(StopBehavior behavior) {
    // Without a clear, live particles stay, and Update goes on moving and ageing them until they
    // die.
    playing_ = emitting_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) particles_.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (playing_ || !particles_.empty()) return true;
    if (!withChildren) return false;
    for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>())
        if (ps != this && (ps->playing_ || !ps->particles_.empty())) return true;
    return false;
}

float ParticleSystem::time() const {
    if (duration <= 0.0f) return 0.0f;
    // With duration 5 and 7 seconds elapsed, a looping system reports 2 and any other stays at 5.
    return loop ? std::fmod(elapsed_, duration) : std::min(elapsed_, duration);
}

void ParticleSystem::Awake() {
    if (playOnAwake) playSelf();
}

// ---- simulation ------------------------------------------------------------------------

void ParticleSystem::Update() {
    const float dt = Time::deltaTime;
    if (playedFrame_ == Time::frameCount) return;
    // Simulating before emitting means new particles are not aged or moved in the frame that
    // creates them.
    simulate(dt);
    if (playing_ && emitting_) {
        const float before = elapsed_;
        elapsed_ += dt;
        emitDue(before, elapsed_, dt);
        if (!loop && elapsed_ >= duration) emitting_ = false;
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::simulate(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so each step already moves with the updated velocity.
        p.velocity.y -= kGravity * gravityModifier * dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
}

void ParticleSystem::emitDue(float from, float to, float dt) {
    if (emissionEnabled) {
        // The fraction is carried over so that low rates still emit at any frame rate: 10 per
        // second at a dt of 0.25 makes 2.5, emits 2 and keeps 0.5, and the next frame emits 3.
        emitCarry_ += std::max(0.0f, rateOverTime) * dt;
        const int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        Emit(n);
    }
    // A run that does not loop ignores bursts placed after its duration, even if the last frame
    // overshoots it.
    const float end = loop ? to : std::min(to, duration);
    for (const Burst& b : bursts) {
        if (loop && duration > 0.0f) {
            // Bursts repeat every cycle; the one at the start of the first cycle fired in Play.
            const auto cycles = [&](float t) { return std::floor((t - b.time) / duration); };
            // Counts how often the burst's moment was passed. For a burst at 0.5 with duration 2,
            // a step from 2.4 to 2.6 goes from 0 to 1 and fires once; a long frame may fire
            // several times.
            const int times = static_cast<int>(cycles(end) - cycles(from));
            for (int i = 0; i < times; ++i) Emit(b.count);
        } else if (b.time > from && b.time <= end) {
            Emit(b.count);
        }
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) emitOne();
}

float ParticleSystem::next01() {
    return static_cast<float>(random_() >> 8) * (1.0f / 16777216.0f);  // 24 bits
}

void ParticleSystem::emitOne() {
    // At the cap new particles are dropped silently, before any random number is drawn.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    // A direction spread evenly over the sphere; shaped emitters start on it.
    const float z = next01() * 2.0f - 1.0f;
    const float a = next01() * 6.28318531f;
    // Rounding could push the difference just below 0, where the square root would give NaN.
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const glm::vec3 dir{r * std::cos(a), r * std::sin(a), z};
    // Volume grows with the cube of the radius, so the cube root fills the ball evenly: a draw of
    // 0.125 lands at half the radius, which encloses an eighth of the volume.
    const float radius = shapeRadius * std::cbrt(next01());
    Particle p;
    // The emitter's position is read only at birth, so moving the object later does not drag its
    // particles along.
    p.position = transform().position() + dir * radius;
    p.velocity = dir * startSpeed;
    p.lifetime = startLifetime;
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
}

}  // namespace engine
