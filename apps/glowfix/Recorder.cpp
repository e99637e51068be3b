/*
 * Logs the pointer of a run frame by frame while handing it on unchanged to the caller. start must
 * come first, since it opens the file and writes the header that headerFor builds; sample then
 * counts frames from 1, and finish writes the total and closes the file. A frame with no line of
 * its own had the same pointer as the one before and ran on the fixed step.
 */
#include "apps/glowfix/Recorder.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/platform/Settings.h"

namespace glowfix {

std::string Recorder::start(const std::string& path, const nlohmann::json& header) {
    if (std::string e = file_.create(path); !e.empty()) return e;
    nlohmann::json line = header;
    line["recording"] = "glowfix";
    line["version"] = kFormatVersion;
    file_.write(line);
    file_.flush();
    return {};
}

engine::PointerSample Recorder::sample() {
    engine::PointerSample pointer = source_ ? source_->sample() : last_;
    ++frame_;
    const float dt = engine::Time::unscaledDeltaTime;
    const bool moved = pointer.pressed != last_.pressed || pointer.position != last_.position;
    // Frame 1 is written even when nothing was touched, so a reader has a starting state. With a
    // fixed step of 1/60, a pointer at rest adds no line, but a frame that took 1/30 gets one.
    if (frame_ == 1 || moved || dt != fixedStep_) writeFrame(pointer, dt);
    last_ = pointer;
    // This mark shows how far a still run got: killed at frame 130, it reads back to 120. It can
    // repeat the number of a line just written, so readers must accept equal frame numbers.
    if (frame_ % kFlushFrames == 0) {
        file_.write({{"f", frame_}});
        file_.flush();
    }
    return pointer;
}

void Recorder::writeFrame(const engine::PointerSample& pointer, float dt) {
    nlohmann::json line{{"f", frame_},
                        {"down", pointer.pressed},
                        {"x", pointer.position.x},
                        {"y", pointer.position.y}};
    if (dt != fixedStep_) line["dt"] = dt;
    file_.write(line);
}

void Recorder::finish() {
    if (finished_) return;
    finished_ = true;
    file_.write({{"end", frame_}});
    file_.close();
}

// Replay applies the same test, so a key listed here is neither recorded nor restored.
bool Recorder::isMachineLocal(const std::string& key) {
    return key == "data.url" || key == "data.dir" || key == "prefs.file" || key == "app.headless" ||
           key == "remote_config.file" || key == "data.sheets_dir" ||
           key == "remote_config.cache_file" || key == "net.ca_file";
}

nlohmann::json Recorder::recordedSettings() {
    nlohmann::json settings = nlohmann::json::object();
    for (const auto& [key, value] : engine::Settings::masked())
        if (!engine::Settings::isSecret(key) && !isMachineLocal(key)) settings[key] = value;
    return settings;
}

}  // namespace glowfix

namespace glowfix {

nlohmann::json Recorder::headerFor(const RunOptions& options, float step,
                                   const std::string& packageDigest,
                                   const std::string& prefsDigest) {
    nlohmann::json header{
        {"seed", options.seed},
        {"scene", options.scene},
        {"step", step},
        {"source", !options.autopilot.empty() ? "autopilot"
                   : options.headless         ? "none"
                                              : "window"},
        {"autopilot", options.autopilot},
        {"settings", recordedSettings()},
        {"package", {{"sha256", packageDigest}}},
        {"prefs", {{"sha256", prefsDigest}}},
    };
    // The remote configuration file lives on this machine; its content goes along.
    const std::string remote = engine::Settings::get("remote_config.file");
    if (!remote.empty()) {
        std::ifstream in(remote);
        // With exceptions off, a missing or malformed file yields a discarded value, and the
        // header simply goes without remote_config.
        auto doc = nlohmann::json::parse(in, nullptr, false);
        if (!doc.is_discarded()) header["remote_config"] = doc;
    }
    return header;
}

}  // namespace glowfix
