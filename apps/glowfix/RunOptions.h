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
    double clinicSeconds = 30.0;  // how long the autopilot stays in the clinic on a visit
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
    std::string recordFile;         // write a recording of the run
    std::string replayFile;         // play a recording back
    std::optional<double> winRate;  // the random autopilot's chance of winning a play
};

}  // namespace glowfix
