/*
 * Turns the command line into one call: CommandLine fills an options struct and picks a command,
 * the switch hands that struct to the code that runs it, and what comes back becomes the process
 * exit code.
 */
#include "apps/glowfix/App.h"

#include <iostream>

#include "apps/glowfix/ClinicSim.h"
#include "apps/glowfix/CommandLine.h"
#include "apps/glowfix/GameSession.h"
#include "apps/glowfix/PackageCommands.h"
#include "apps/glowfix/ShotsCommand.h"

namespace glowfix {

int App::main(int argc, char** argv, char** environment) {
    CommandLine cli;
    if (int code = cli.parse(argc, argv); code >= 0) return code;
    switch (cli.command) {
        // The braces give session a scope of its own; without them the later case labels would
        // jump past its construction, which C++ rejects.
        case CommandLine::Command::Run: {
            GameSession session(cli.run, cli.sets);
            return session.run(std::cout, std::cerr, environment);
        }
        case CommandLine::Command::Serve:
            return PackageCommands::serve(cli.serve, std::cout, std::cerr);
        case CommandLine::Command::Pack:
            return PackageCommands::pack(cli.pack, std::cout, std::cerr);
        case CommandLine::Command::Validate:
            return PackageCommands::validate(cli.validate, std::cout, std::cerr);
        case CommandLine::Command::ClinicSim:
            return ClinicSim::run(cli.clinicSim, std::cout, std::cerr, environment);
        case CommandLine::Command::Shots:
            return ShotsCommand(cli.shots).run(std::cout, std::cerr);
        case CommandLine::Command::Report:
            return PopulationReport(cli.report).run(std::cout, std::cerr);
        case CommandLine::Command::Sounds:
            return SoundCommand::run(cli.sounds, std::cout, std::cerr);
        case CommandLine::Command::None:
            break;
    }
    // Reached only with Command::None, since the other cases return.
    return 2;
}

}  // namespace glowfix
