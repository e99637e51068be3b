#pragma once
// `glowfix run --replay FILE`: reads a recording, sets the run up as it was
// (seed, settings, scene), refuses a package or preference store other than the
// recorded ones, and feeds the recorded pointer to the game frame by frame on
// the recorded steps, headless and as fast as the machine allows.
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/glowfix/RunOptions.h"
#include "engine/core/InputSource.h"

namespace engine {
class World;
}

namespace glowfix {

class Replay : public engine::InputSource {
  public:
    // Returns an error text, empty on success.
    std::string load(const std::string& path);
    // The recorded seed and scene, headless, no autopilot.
    void applyOptions(RunOptions& options) const;
    // The recorded settings over whatever the command line gave.
    std::string applySettings(const std::string& dataDir) const;
    // A line naming what differs from the recording, empty when all match.
    [[nodiscard]] std::string check(const std::string& packageDigest,
                                    const std::string& prefsDigest) const;

    engine::PointerSample sample() override;
    // Steps the world through the recorded frames; returns the frames run.
    long run(engine::World& world, const std::function<void()>& beforeFrame,
             const std::function<void()>& afterFrame, const std::function<bool()>& quit);

    [[nodiscard]] long frames() const { return lastFrame_; }
    [[nodiscard]] bool complete() const { return complete_; }
    [[nodiscard]] const nlohmann::json& header() const { return header_; }

  private:
    std::string readFrames(const std::vector<nlohmann::json>& lines);

    nlohmann::json header_;
    std::map<long, engine::PointerSample> changes_;
    std::map<long, float> steps_;
    float fixedStep_ = 0.0f;
    long lastFrame_ = 0;
    bool complete_ = false;
    long frame_ = 0;
    engine::PointerSample current_;
};

}  // namespace glowfix
