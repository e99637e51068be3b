#include "apps/glowfix/SceneCamera.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/draw/ScreenshotRecorder.h"

namespace glowfix {

SceneCamera::SceneCamera(std::string directory, double everySeconds)
    : recorder_(std::make_unique<engine::ScreenshotRecorder>(std::move(directory))),
      every_(everySeconds) {
    listener_ = engine::SceneManager::sceneLoading().add(
        [this](const std::string& name) { onSceneLoading(name); });
}

SceneCamera::~SceneCamera() {
    engine::SceneManager::sceneLoading().remove(listener_);
}

void SceneCamera::onSceneLoading(const std::string& name) {
    // Left before it settled: the old scene is still in place, picture it now.
    if (!pendingScene_.empty()) recorder_->capture(pendingScene_);
    pendingScene_ = name;
    framesInScene_ = 0;
}

void SceneCamera::afterFrame() {
    if (!pendingScene_.empty() && ++framesInScene_ == kSettleFrames) {
        recorder_->capture(pendingScene_);
        pendingScene_.clear();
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
