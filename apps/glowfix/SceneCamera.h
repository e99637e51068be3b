#pragma once
// Takes the run's pictures (--screenshots): one of each scene once it has
// settled (half a second in, or just before it is left), one at the end, and
// one every --screenshot-every seconds.
#include <memory>
#include <string>

namespace engine {
class ScreenshotRecorder;
}

namespace glowfix {

class SceneCamera {
  public:
    SceneCamera(std::string directory, double everySeconds);
    SceneCamera(const SceneCamera&) = delete;
    SceneCamera& operator=(const SceneCamera&) = delete;
    ~SceneCamera();

    // After every frame.
    void afterFrame();
    void atEnd();
    // Why pictures stopped being taken, empty while all were written.
    [[nodiscard]] std::string failure() const;

  private:
    static constexpr int kSettleFrames = 30;
    void onSceneLoading(const std::string& name);

    std::unique_ptr<engine::ScreenshotRecorder> recorder_;
    double every_;
    int listener_ = 0;
    std::string pendingScene_;
    int framesInScene_ = 0;
};

}  // namespace glowfix
