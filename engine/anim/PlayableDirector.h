#pragma once
// A timeline player stand-in: a duration and tracks (functions posing the
// scene at a time), played by Time::deltaTime. At the end it holds, loops, or
// stops (wrap None) and reports that through `stopped`.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

enum class PlayState { Paused, Playing };
enum class DirectorWrapMode { Hold, Loop, None };

class PlayableDirector : public Component {
  public:
    using Track = std::function<void(GameObject&, double time)>;

    double duration = 0.0;
    double initialTime = 0.0;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
    bool playOnAwake = true;
    std::vector<Track> tracks;
    std::vector<std::function<void(PlayableDirector&)>> played;
    std::vector<std::function<void(PlayableDirector&)>> stopped;

    void Play();
    void Pause();
    void Resume();
    // Ends playback: time back to the initial time, `stopped` fires if it was running.
    void Stop();
    // Poses every track at the current time.
    void Evaluate();

    [[nodiscard]] double time() const { return time_; }
    void setTime(double t) { time_ = t; }
    [[nodiscard]] PlayState state() const { return state_; }
    // Playing or paused mid-way (not stopped).
    [[nodiscard]] bool isRunning() const { return running_; }

    void Awake() override;
    void Update() override;

  private:
    void fire(const std::vector<std::function<void(PlayableDirector&)>>& handlers);

    double time_ = 0.0;
    PlayState state_ = PlayState::Paused;
    bool running_ = false;
    int playedFrame_ = -1;
};

}  // namespace engine
