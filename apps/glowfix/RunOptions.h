#pragma once
// What `glowfix run` was asked to do, after flags, environment and config file.
#include <optional>
#include <string>

namespace glowfix {

struct RunOptions {
    bool headless = false;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::optional<int> days;
    std::string autopilot;  // "", "success", "fail" or "random"
    std::string ads = "watch";
    unsigned seed = 1;
    std::string dataUrl;
    std::string dataDir;
    std::string prefsFile;
    std::string configFile;
    std::string traceFile;
    std::string screenshotsDir;
    double screenshotEvery = 0.0;
    std::string lang;
    bool offline = false;
    std::string launchUrl;
    std::string scene;
    std::string renderer = "gl";  // "gl" or "software"
    bool printConfig = false;
};

}  // namespace glowfix
