#include "apps/glowfix/SceneCamera.h"

#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/ui/draw/ScreenshotRecorder.h"

namespace glowfix {

SceneCamera::SceneCamera(std::string directory, double everySeconds)
    : recorder_(std::make_unique<engine::ScreenshotRecorder>(std::move(directory))),
      every_(everySeconds) {
    listener_ = engine::Trace::addListener([this](const nlohmann::json& line) { observe(line); });
}

SceneCamera::~SceneCamera() {
    engine::Trace::removeListener(listener_);
}

void SceneCamera::observe(const nlohmann::json& line) {
    const std::string kind = line.value("kind", "");
    if (kind == "sound" && line.value("op", "") == "play_se" && !reactionTaken_ &&
        scene_.rfind("play", 0) == 0 && reactionIn_ == 0)
        reactionIn_ = kReactionFrames;
    if (kind != "scene") return;
    reactionIn_ = 0;
    reactionTaken_ = false;
    // Left before it settled: the old scene is still in place, picture it now.
    if (!pendingScene_.empty()) recorder_->capture(pendingScene_);
    pendingScene_ = line.value("name", "");
    scene_ = pendingScene_;
    framesInScene_ = 0;
    framesSinceArrival_ = 0;
}

void SceneCamera::afterFrame() {
    if (!pendingScene_.empty() && ++framesInScene_ == kSettleFrames) {
        recorder_->capture(pendingScene_);
        pendingScene_.clear();
    }
    if (++framesSinceArrival_ == kLateFrames && !scene_.empty())
        recorder_->capture(scene_ + "_late");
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
