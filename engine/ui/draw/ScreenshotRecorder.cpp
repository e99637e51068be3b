/*
 * Renders the current frame into a reused buffer and writes it out as a numbered PNG. Each capture
 * checks the failure latch, then the folder, then renders and writes. Any failure on that path
 * sets the latch, and every later capture returns false at once.
 */
#include "engine/ui/draw/ScreenshotRecorder.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/render/PngWriter.h"

namespace engine {
namespace {

// Labels become part of a file name: keep letters, digits, '-' and '_'.
std::string safeLabel(std::string_view label) {
    std::string out;
    for (char c : label) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '_';
        // Works byte by byte, so a multi-byte UTF-8 character turns into several underscores.
        out += ok ? c : '_';
    }
    return out.empty() ? "frame" : out.substr(0, 64);
}

}  // namespace

ScreenshotRecorder::ScreenshotRecorder(std::string directory) : directory_(std::move(directory)) {}

void ScreenshotRecorder::fail(const std::string& what) {
    if (failed_) return;
    Debug::LogError("Screenshots: " + what + "; no more pictures are taken");
    failed_ = true;
    failure_ = what;
}

bool ScreenshotRecorder::ensureDirectory() {
    if (directoryReady_) return true;
    std::error_code ec;
    std::filesystem::create_directories(directory_, ec);
    if (ec || !std::filesystem::is_directory(directory_, ec)) {
        fail("cannot make the folder " + directory_ + (ec ? " (" + ec.message() + ")" : ""));
        return false;
    }
    directoryReady_ = true;
    return true;
}

bool ScreenshotRecorder::capture(std::string_view label) {
    if (failed_ || !ensureDirectory()) return false;
    char number[16];
    // Pads to at least four digits; even the largest 32-bit number fits the buffer with its
    // underscore.
    std::snprintf(number, sizeof number, "%04d_", next_);
    const std::string path =
        (std::filesystem::path(directory_) / (number + safeLabel(label) + ".png")).string();
    renderer_.render(frame_);
    if (!PngWriter::write(path, frame_.width(), frame_.height(), frame_.pixels().data())) {
        fail("cannot write " + path);
        return false;
    }
    // Advances only after a successful write, so the numbers match the files without gaps.
    ++next_;
    files_.push_back(path);
    return true;
}

bool ScreenshotRecorder::captureIfDue(double now, double everySeconds, std::string_view label) {
    if (everySeconds <= 0.0) return false;
    if (now - lastPeriodic_ < everySeconds) return false;
    // Set before the capture and to the actual time, not to a multiple of the interval: with 5
    // seconds and a picture at 5.2, the next is due at 10.2.
    lastPeriodic_ = now;
    return capture(label);
}

bool ScreenshotRecorder::writeFrame(const std::string& path) {
    // Uses its own renderer and buffer, leaving any recorder's numbering and failure state alone.
    FrameRenderer renderer;
    FrameBuffer frame;
    renderer.render(frame);
    return PngWriter::write(path, frame.width(), frame.height(), frame.pixels().data());
}

}  // namespace engine
