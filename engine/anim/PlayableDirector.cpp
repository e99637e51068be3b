/*
 * Runs a playback clock and passes its time to the tracks. Two fields combine: running_ says
 * playback has begun and was not stopped, while state_ says whether the clock moves, so a director
 * paused mid-way is running_ with Paused. Update advances the clock, poses through Evaluate and
 * applies the wrap mode once the time reaches duration.
 */
#include "engine/anim/PlayableDirector.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {

void PlayableDirector::Awake() {
    if (playOnAwake) Play();
}

void PlayableDirector::Play() {
    if (state_ == PlayState::Playing) return;
    // Only a stopped director rewinds; Play after Pause goes on from the held time.
    if (!running_) time_ = initialTime;
    running_ = true;
    state_ = PlayState::Playing;
    playedFrame_ = Time::frameCount;
    Evaluate();
    fire(played);
}

void PlayableDirector::Pause() {
    if (running_) state_ = PlayState::Paused;
}

void PlayableDirector::Resume() {
    if (running_) state_ = PlayState::Playing;
}

void PlayableDirector::Stop() {
    if (!running_) return;
    running_ = false;
    state_ = PlayState::Paused;
    time_ = initialTime;
    fire(stopped);
}

void PlayableDirector::Evaluate() {
    // Iterates over a copy so a track may change the list while it runs.
    const std::vector<Track> snapshot = tracks;
    for (const Track& t : snapshot)
        if (t) t(gameObject(), time_);
}

void PlayableDirector::Update() {
    // Play has already posed its own frame, so the clock first moves in the next one.
    if (state_ != PlayState::Playing || playedFrame_ == Time::frameCount) return;
    time_ += static_cast<double>(Time::deltaTime);
    if (time_ < duration) {
        Evaluate();
        return;
    }
    switch (extrapolationMode) {
        case DirectorWrapMode::Loop:
            // Keeps the overshoot: with duration 2, time 2.1 becomes 0.1. A zero duration would
            // make fmod return NaN.
            time_ = duration > 0.0 ? std::fmod(time_, duration) : 0.0;
            Evaluate();
            break;
        case DirectorWrapMode::Hold:
            time_ = duration;
            Evaluate();
            break;
        case DirectorWrapMode::None:
            time_ = duration;
            Evaluate();
            // Comes after the end pose, so the scene keeps that pose although time_ returns to
            // initialTime.
            Stop();
            break;
    }
}

void PlayableDirector::fire(const std::vector<std::function<void(PlayableDirector&)>>& handlers) {
    const auto snapshot = handlers;
    for (const auto& h : snapshot)
        if (h) h(*this);
}

}  // namespace engine
