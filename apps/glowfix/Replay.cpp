/*
 * Turns a recording back into a run. load checks the header and spreads the lines over two sparse
 * maps, changes_ for the pointer and steps_ for unusual frame times; the apply methods and check
 * depend on the header it stored. run then drives the world up to lastFrame_, while sample serves
 * the pointer by its own frame count. The two counts agree only if sample is called exactly once
 * per world step.
 */
#include "apps/glowfix/Replay.h"

#include <stdlib.h>

#include <fstream>

#include "apps/glowfix/Recorder.h"
#include "apps/glowfix/RecordingFile.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"

namespace glowfix {

std::string Replay::load(const std::string& path) {
    std::string error;
    std::vector<nlohmann::json> lines = RecordingFile::read(path, error);
    if (!error.empty()) return error;
    // The error is tested first because read also returns no lines when it fails, and its message
    // says more than this one.
    if (lines.empty() || lines.front().value("recording", "") != "glowfix")
        return "'" + path + "' is not a glowfix recording";
    header_ = lines.front();
    if (header_.value("version", 0) != Recorder::kFormatVersion)
        return "recording '" + path + "' has format version " +
               header_.value("version", nlohmann::json()).dump() + "; this program reads " +
               std::to_string(Recorder::kFormatVersion);
    // Meant for a fresh object: readFrames adds to the maps and to lastFrame_ without clearing
    // them.
    if (std::string e = readFrames(lines); !e.empty()) return "recording '" + path + "': " + e;
    return {};
}

std::string Replay::readFrames(const std::vector<nlohmann::json>& lines) {
    fixedStep_ = header_.value("step", 0.0f);
    if (!(fixedStep_ > 0.0f && fixedStep_ <= 1.0f)) return "the header has no usable \"step\"";
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const nlohmann::json& line = lines[i];
        if (line.contains("end")) {
            // With lines at frames 1 and 40, marks at 60 and 120 and an end of 130, lastFrame_
            // becomes 130 and the still frames after 120 are replayed too. Without the end line it
            // stays 120 and complete_ stays false.
            lastFrame_ = std::max(lastFrame_, line.value("end", 0L));
            complete_ = true;
            break;
        }
        const long frame = line.value("f", 0L);
        // Equal numbers pass, since the recorder's mark may follow a pointer line of the same
        // frame. Frames count from 1, so 0, also the default for a missing "f", is refused.
        if (frame < lastFrame_ || frame <= 0)
            return "line " + std::to_string(i + 1) + " goes back in frames";
        lastFrame_ = frame;
        if (!line.contains("down")) continue;  // a mark of how far the run got
        engine::PointerSample pointer;
        pointer.pressed = line.value("down", false);
        pointer.position = {line.value("x", 0.0f), line.value("y", 0.0f)};
        changes_[frame] = pointer;
        const float dt = line.value("dt", fixedStep_);
        if (!(dt > 0.0f && dt <= 1.0f)) return "line " + std::to_string(i + 1) + " has a bad dt";
        // Only steps that differ are kept; run falls back to fixedStep_ for the others.
        if (dt != fixedStep_) steps_[frame] = dt;
    }
    return {};
}

void Replay::applyOptions(RunOptions& options) const {
    options.headless = true;
    options.autopilot.clear();
    // The recording's own length ends the run, so limits on frames, seconds or days are dropped.
    options.frames.reset();
    options.seconds.reset();
    options.days.reset();
    options.seed = header_.value("seed", 1u);
    options.scene = header_.value("scene", "");
    // A replay must not play on (and change) the person's own progress.
    if (options.dataDir.empty() && options.prefsFile.empty()) {
        // mkdtemp overwrites the X characters in place, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/glowfix-replay-XXXXXX";
        if (const char* dir = mkdtemp(pattern)) options.dataDir = dir;
    }
}

std::string Replay::applySettings(const std::string& dataDir) const {
    const nlohmann::json settings = header_.value("settings", nlohmann::json::object());
    // Machine-local keys are skipped here as well, so a path found in the file cannot replace one
    // of this machine's.
    for (const auto& [key, value] : settings.items())
        if (value.is_string() && !Recorder::isMachineLocal(key))
            engine::Settings::set(key, value.get<std::string>());
    // The remote configuration the run was given travels inside the recording.
    const nlohmann::json remote = header_.value("remote_config", nlohmann::json());
    if (remote.is_object()) {
        const std::string file = dataDir + "/replay_remote_config.json";
        std::ofstream out(file);
        out << remote.dump();
        if (!out) return "cannot write '" + file + "'";
        engine::Settings::set("remote_config.file", file);
    }
    return {};
}

std::string Replay::check(const std::string& packageDigest, const std::string& prefsDigest) const {
    // A header without a digest gives an empty text, which counts as a difference unless the
    // current digest is empty too.
    const std::string package =
        header_.value("package", nlohmann::json::object()).value("sha256", "");
    if (package != packageDigest)
        return "the data package differs from the recorded one (sha256 " + packageDigest +
               ", recorded " + package + ")";
    const std::string prefs = header_.value("prefs", nlohmann::json::object()).value("sha256", "");
    if (prefs != prefsDigest)
        return "the preference store differs from the recorded one (sha256 " + prefsDigest +
               ", recorded " + prefs + ")";
    return {};
}

engine::PointerSample Replay::sample() {
    ++frame_;
    // A frame without an entry keeps the last pointer: with changes at 1 and 40, frames 2 to 39
    // return that of frame 1.
    if (auto it = changes_.find(frame_); it != changes_.end()) current_ = it->second;
    return current_;
}

long Replay::run(engine::World& world, const std::function<void()>& beforeFrame,
                 const std::function<void()>& afterFrame, const std::function<bool()>& quit) {
    long frames = 0;
    while (frames < lastFrame_) {
        ++frames;
        auto step = steps_.find(frames);
        if (beforeFrame) beforeFrame();
        world.step(step != steps_.end() ? step->second : fixedStep_);
        if (afterFrame) afterFrame();
        // Asked after the step, so the frame on which quit turns true is counted in the result.
        if (quit && quit()) break;
    }
    return frames;
}

}  // namespace glowfix
