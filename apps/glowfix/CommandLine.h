#pragma once
// The program's command line: run, serve, pack, validate and the tools beside them.
#include <string>
#include <vector>

#include "apps/glowfix/ClinicSim.h"
#include "apps/glowfix/PopulationReport.h"
#include "apps/glowfix/RunOptions.h"
#include "apps/glowfix/ShotsCommand.h"
#include "apps/glowfix/SoundCommand.h"

namespace glowfix {

struct ServeOptions {
    std::string root;
    int port = 8080;
};

struct PackOptions {
    std::string sheetsDir;
    std::string output;
};

struct ValidateOptions {
    std::string package;
};

struct CommandLine {
    enum class Command { None, Run, Serve, Pack, Validate, ClinicSim, Report, Shots, Sounds };
    Command command = Command::None;
    RunOptions run;
    ServeOptions serve;
    PackOptions pack;
    ValidateOptions validate;
    ClinicSimOptions clinicSim;
    ReportOptions report;
    ShotsOptions shots;
    SoundsOptions sounds;
    // Settings given as --set key=value.
    std::vector<std::string> sets;

    // Parses argv. Returns the process exit code when parsing ends the program
    // (help, errors), or -1 to go on.
    int parse(int argc, char** argv);
};

}  // namespace glowfix
