#pragma once
// Pictures of the running game as PNG files in one folder: numbered in order
// and named after what the program says they show ("0003_intro.png"). The
// folder is made when needed; when it cannot be made or written to, one error
// line goes to the log and later pictures are skipped, so the run goes on.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/raster/FrameBuffer.h"
#include "engine/ui/draw/FrameRenderer.h"

namespace engine {

class ScreenshotRecorder {
  public:
    explicit ScreenshotRecorder(std::string directory);

    // Draws the current frame and writes it; returns whether a file was written.
    bool capture(std::string_view label);
    // For pictures every `everySeconds` of run time: captures when that much
    // time has passed since the last periodic picture (the first once `now`
    // reaches `everySeconds`).
    bool captureIfDue(double now, double everySeconds, std::string_view label = "every");

    [[nodiscard]] const std::vector<std::string>& files() const { return files_; }
    [[nodiscard]] bool failed() const { return failed_; }
    // What went wrong first, empty while every picture was written.
    [[nodiscard]] const std::string& failure() const { return failure_; }
    [[nodiscard]] const std::string& directory() const { return directory_; }

    // Draws the current frame and writes it to `path` (one-off pictures).
    static bool writeFrame(const std::string& path);

  private:
    [[nodiscard]] bool ensureDirectory();
    void fail(const std::string& what);

    std::string directory_;
    FrameRenderer renderer_;
    FrameBuffer frame_;
    std::vector<std::string> files_;
    int next_ = 1;
    double lastPeriodic_ = 0.0;
    bool failed_ = false;
    std::string failure_;
    bool directoryReady_ = false;
};

}  // namespace engine
