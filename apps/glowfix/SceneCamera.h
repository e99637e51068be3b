#pragma once
// Takes the run's pictures (--screenshots): one of each scene once it has
// settled (half a second in, or just before it is left), one of a play's
// reaction a second after its first button sound (the OK press, named
// "<scene>_reaction"), one
// three seconds in ("<scene>_late", what a screen shows once its animations ran), one at the end,
// and one every --screenshot-every seconds.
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
    static constexpr int kReactionFrames = 60;
    static constexpr int kLateFrames = 180;
    void onSceneLoading(const std::string& name);
    void onEffect();

    std::unique_ptr<engine::ScreenshotRecorder> recorder_;
    double every_;
    int listener_ = 0;
    int soundListener_ = 0;
    std::string pendingScene_;
    int framesInScene_ = 0;  // frames since the scene began loading
    std::string scene_;
    bool reactionTaken_ = false;
    int reactionIn_ = 0;  // frames until the reaction picture; 0: none due
};

}  // namespace glowfix
