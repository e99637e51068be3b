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
    if (line.value("kind", "") != "scene") return;
    // Left before it settled: the old scene is still in place, picture it now.
    if (!pendingScene_.empty()) recorder_->capture(pendingScene_);
    pendingScene_ = line.value("name", "");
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
