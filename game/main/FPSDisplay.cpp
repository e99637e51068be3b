#include "game/main/FPSDisplay.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void FPSDisplay::Update() {
    accumulated_ += engine::Time::unscaledDeltaTime;
    ++frames_;
    if (accumulated_ < updateInterval || accumulated_ <= 0.0f) return;
    report(static_cast<float>(frames_) / accumulated_);
    accumulated_ = 0.0f;
    frames_ = 0;
}

// The median moves towards each new value by at most a share of the average,
// so one slow interval barely shifts it.
void FPSDisplay::report(float fps) {
    if (!measured_) {
        average_ = median_ = fps;
        measured_ = true;
    } else {
        const float gap = fps - median_;
        median_ += std::copysign(std::min(average_ * medianLearnrate, std::fabs(gap)), gap);
        average_ += (fps - average_) * 0.1f;
    }
    const float shown = showMedian ? median_ : average_;
    if (auto* text = GetComponent<engine::Text>())
        text->text =
            fmt::format("{0:.2f} FPS ({1:.1f} ms)", shown, shown > 0.0f ? 1000.0f / shown : 0.0f);
}

}  // namespace game
