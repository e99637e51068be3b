/*
 * Turns scene loads, effect sounds and frame counts into picture requests to the recorder. Loading
 * a scene resets the counters and names the pending picture; the frame hook counts from there and
 * asks for a picture when a counter reaches its mark. The hook has to run once per frame, since
 * these delays are counted in frames, not seconds.
 */
#include "apps/glowfix/SceneCamera.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/draw/ScreenshotRecorder.h"
#include "game/main/SoundCode.h"

namespace glowfix {

SceneCamera::SceneCamera(std::string directory, double everySeconds)
    : recorder_(std::make_unique<engine::ScreenshotRecorder>(std::move(directory))),
      every_(everySeconds) {
    listener_ = engine::SceneManager::sceneLoading().add(
        [this](const std::string& name) { onSceneLoading(name); });
    soundListener_ = game::SoundCode::effectPlayed().add([this](int) { onEffect(); });
}

SceneCamera::~SceneCamera() {
    // Both callbacks hold this, so they must be removed before the object goes.
    engine::SceneManager::sceneLoading().remove(listener_);
    game::SoundCode::effectPlayed().remove(soundListener_);
}

// A play's first effect is its OK press: the reaction is pictured a second later.
void SceneCamera::onEffect() {
    // Effects during the countdown or after its picture change nothing, so one load of a play
    // gives at most one reaction.
    if (!reactionTaken_ && reactionIn_ == 0 && scene_.rfind("play", 0) == 0)
        reactionIn_ = kReactionFrames;
}

void SceneCamera::onSceneLoading(const std::string& name) {
    // A countdown left running would picture the new scene under a reaction label.
    reactionIn_ = 0;
    reactionTaken_ = false;
    // Left before it settled: the old scene is still in place, picture it now.
    if (!pendingScene_.empty()) recorder_->capture(pendingScene_);
    pendingScene_ = name;
    scene_ = name;
    framesInScene_ = 0;
}

void SceneCamera::afterFrame() {
    ++framesInScene_;
    if (!pendingScene_.empty() && framesInScene_ == kSettleFrames) {
        recorder_->capture(pendingScene_);
        pendingScene_.clear();
    }
    if (framesInScene_ == kLateFrames && !scene_.empty()) recorder_->capture(scene_ + "_late");
    if (reactionIn_ > 0 && --reactionIn_ == 0) {
        recorder_->capture(scene_ + "_reaction");
        reactionTaken_ = true;
    }
    if (every_ > 0) recorder_->captureIfDue(engine::Time::unscaledTime, every_);
}

void SceneCamera::atEnd() {
    recorder_->capture("end");
}

std::string SceneCamera::failure() const {
    return recorder_->failure();
}

}  // namespace glowfix
