#pragma once
// A particle effect stand-in: emits at a rate (and in bursts) while playing,
// moves and ages its particles every Update and drops them when their life
// ends. Stopping stops emission; live particles run out unless cleared.
// Play and Stop reach the effects of the children too by default. Runs are
// deterministic: each Play from rest reseeds the system's own generator.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/anim/Particle.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class ParticleSystem : public Component {
  public:
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };
    struct Burst {
        float time = 0.0f;
        int count = 10;
    };

    // Main settings.
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 1.0f;
    float startSpeed = 1.0f;
    float startSize = 0.1f;
    Color startColor = Color::white();
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    // Emission.
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;
    // Shape: particles start within this radius and fly out from the centre.
    float shapeRadius = 0.0f;
    std::uint32_t randomSeed = 1;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    void Emit(int count);

    [[nodiscard]] bool isPlaying() const { return playing_; }
    [[nodiscard]] bool isEmitting() const { return playing_ && emitting_; }
    [[nodiscard]] bool isStopped() const { return !playing_ && particles_.empty(); }
    // Playing or with live particles (this system, and its children when asked).
    [[nodiscard]] bool IsAlive(bool withChildren = true) const;
    // Seconds into the current cycle (0..duration).
    [[nodiscard]] float time() const;
    [[nodiscard]] int particleCount() const { return static_cast<int>(particles_.size()); }
    [[nodiscard]] const std::vector<Particle>& particles() const { return particles_; }

    void Awake() override;
    void Update() override;

  private:
    template <typename Fn>
    void forEach(bool withChildren, Fn fn);
    void playSelf();
    void stopSelf(StopBehavior behavior);
    void emitOne();
    void emitDue(float from, float to, float dt);
    void simulate(float dt);
    [[nodiscard]] float next01();

    std::vector<Particle> particles_;
    std::mt19937 random_{1u};
    float elapsed_ = 0.0f;  // since Play, across loop cycles
    float emitCarry_ = 0.0f;
    int playedFrame_ = -1;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace engine
