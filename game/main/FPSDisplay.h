#pragma once
// A frame-rate line for the developer: frames per second over each
// updateInterval, shown smoothed or as a running median, with the frame time.
#include "engine/scene/Component.h"

namespace game {

class FPSDisplay : public engine::Component {
  public:
    void Update() override;

    float updateInterval = 0.5f;
    float medianLearnrate = 0.05f;
    bool showMedian = false;

    [[nodiscard]] float average() const { return average_; }
    [[nodiscard]] float median() const { return median_; }

  private:
    void report(float fps);

    float accumulated_ = 0.0f;
    int frames_ = 0;
    float average_ = 0.0f;
    float median_ = 0.0f;
    bool measured_ = false;
};

}  // namespace game
