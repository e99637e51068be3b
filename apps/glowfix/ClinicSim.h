#pragma once
// `glowfix clinic-sim`: the clinic played by the autopilot for hours of game
// time, as fast as the machine allows, on a fresh save of a clinic-only copy
// of the bundled package; prints the timeline a designer reads.
#include <functional>
#include <ostream>
#include <string>

namespace glowfix {

struct ClinicSimOptions {
    double hours = 1.0;
    std::string sheet = "A";
    unsigned seed = 1;
    std::string svg;
    std::string dataDir;  // empty: a fresh save in a scratch folder; else resume the save there
    // Called after every frame with the clinic time so far (benchmarks time the frames).
    std::function<void(double clinicSeconds)> frameHook;
};

class ClinicSim {
  public:
    static int run(const ClinicSimOptions& options, std::ostream& out, std::ostream& err,
                   char** environment);
};

}  // namespace glowfix
