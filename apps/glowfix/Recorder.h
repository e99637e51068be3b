#pragma once
// `glowfix run --record FILE`: stands between the pointer's source (the window
// or the autopilot) and the game, and writes what the game saw each frame,
// together with what else the run's outcome depends on. The file's format is
// in docs/recording.md.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "apps/glowfix/RecordingFile.h"
#include "apps/glowfix/RunOptions.h"
#include "engine/core/InputSource.h"

namespace glowfix {

class Recorder : public engine::InputSource {
  public:
    static constexpr int kFormatVersion = 1;
    // Lines reach the disk at least this often, so a killed run loses little.
    static constexpr int kFlushFrames = 60;

    // Writes the header line. Returns an error text, empty on success.
    std::string start(const std::string& path, const nlohmann::json& header);
    // The pointer's own source; null means nobody touches the screen.
    void setSource(std::shared_ptr<engine::InputSource> source) { source_ = std::move(source); }
    // Frame steps other than the fixed one (the window's wall clock) are written too.
    void setFixedStep(float step) { fixedStep_ = step; }

    engine::PointerSample sample() override;
    // Writes the end line with the number of frames run.
    void finish();

    // What the header holds besides the format: seed, scene, step, settings, digests.
    [[nodiscard]] static nlohmann::json headerFor(const RunOptions& options, float step,
                                                  const std::string& packageDigest,
                                                  const std::string& prefsDigest);
    // The settings a run's outcome depends on: all but secrets and this machine's paths.
    [[nodiscard]] static nlohmann::json recordedSettings();
    [[nodiscard]] static bool isMachineLocal(const std::string& key);

  private:
    void writeFrame(const engine::PointerSample& pointer, float dt);

    RecordingFile file_;
    std::shared_ptr<engine::InputSource> source_;
    engine::PointerSample last_;
    float fixedStep_ = 0.0f;
    long frame_ = 0;
    bool finished_ = false;
};

}  // namespace glowfix
