/*
 * Declares the program's subcommands and options and parses argv into the members of CommandLine.
 * Each option is bound to a struct field, so parsing writes straight into it and an option left
 * out keeps the field's default. The helpers declare the longer subcommands, and parse adds the
 * rest, runs the parser and maps the chosen subcommand to a Command. Checks attached to the
 * options turn bad values away here, before a command starts.
 */
#include "apps/glowfix/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <iostream>

namespace glowfix {
namespace {

// Game time a run may last: finite, positive and well inside the frame counter (a year).
constexpr double kMaxSeconds = 365.0 * 24.0 * 3600.0;

// Refuses nan, inf and spans no run could reach, which the plain positive check lets through.
CLI::Validator secondsSpan() {
    // An empty string from the validator means accepted; other text is the error shown to the
    // user. The limit is 31536000 seconds: that value passes, 31536001 does not.
    return CLI::Validator(
        [](std::string& text) -> std::string {
            double value = 0.0;
            if (!CLI::detail::lexical_cast(text, value)) return "'" + text + "' is not a number";
            // The finite test is needed for nan, which makes both comparisons false and would
            // otherwise pass.
            if (!std::isfinite(value) || value <= 0.0 || value > kMaxSeconds)
                return "'" + text + "' is not between 0 and " +
                       std::to_string(static_cast<long>(kMaxSeconds)) + " seconds";
            return {};
        },
        "SECONDS");
}

// Binds by reference, so o and sets must stay alive and in place until parsing is over.
void addRunOptions(CLI::App& run, RunOptions& o, std::vector<std::string>& sets) {
    run.add_flag("--headless", o.headless, "run without a window (also when no display is there)");
    // The option pointers are kept only to declare the exclusion below.
    auto* frames =
        run.add_option("--frames", o.frames, "stop after N frames")->check(CLI::PositiveNumber);
    auto* seconds = run.add_option("--seconds", o.seconds, "stop after S seconds of game time")
                        ->check(secondsSpan());
    // The exclusion works both ways: giving both limits is an error, whichever comes first. --days
    // may be combined with either.
    frames->excludes(seconds);
    run.add_option("--days", o.days, "stop once the N-th completed day reaches the photo scene")
        ->check(CLI::PositiveNumber);
    run.add_option("--autopilot", o.autopilot, "play by pointer input: success, fail or random")
        ->check(CLI::IsMember({"success", "fail", "random"}));
    run.add_option("--ads", o.ads, "what the autopilot does with advert offers: watch or decline")
        ->check(CLI::IsMember({"watch", "decline"}));
    run.add_option("--clinic-seconds", o.clinicSeconds,
                   "how long the autopilot stays in the clinic on a visit (game seconds)")
        ->check(CLI::PositiveNumber);
    run.add_option("--seed", o.seed, "seed of the game's random choices and the autopilot");
    run.add_option("--data-url", o.dataUrl,
                   "address of the data package (default: serve the bundled one)");
    run.add_option("--data-dir", o.dataDir, "folder for prefs.sqlite, analytics.jsonl and log.txt");
    run.add_option("--prefs", o.prefsFile,
                   "preference store file (default: DATA_DIR/prefs.sqlite)");
    // Read by the program, so it must exist already; output paths such as --trace have no such
    // check.
    run.add_option("--config", o.configFile,
                   "JSON file of settings, applied before the environment")
        ->check(CLI::ExistingFile);
    run.add_option("--trace", o.traceFile, "write the event trace as JSON Lines to FILE");
    run.add_option("--screenshots", o.screenshotsDir,
                   "save a PNG at every scene change and at the end");
    run.add_option("--screenshot-every", o.screenshotEvery, "also save a PNG every S seconds")
        ->check(secondsSpan());
    run.add_option("--lang", o.lang, "device language, e.g. en or ja");
    run.add_flag("--offline", o.offline,
                 "the device reports no network and every web request fails");
    run.add_option("--launch-url", o.launchUrl, "the link the app was opened with");
    run.add_option("--scene", o.scene,
                   "open this scene: a showcase scene (demoA..demoD) opens on its own and "
                   "stays (headless, a short pointer script touches it and slides its slider "
                   "to the end); any other scene: the game starts as usual and, once the home "
                   "screen is up, goes straight to it with a state it can stand on (a play "
                   "scene gets the first day from the current one that holds its play; result "
                   "and reward scenes a day whose plays all went well); launcher, main and "
                   "resource start the game there");
    run.add_option("--renderer", o.renderer,
                   "draw with OpenGL ES 3 (gl, the default; software where no context can be "
                   "made) or the software rasterizer")
        ->check(CLI::IsMember({"gl", "software"}));
    run.add_flag("--print-config", o.printConfig,
                 "print the effective settings (secrets masked) and exit");
    // Kept in a variable so that --replay can name it as excluded: a run either records or plays
    // back.
    auto* record = run.add_option("--record", o.recordFile,
                                  "record the pointer, seed, settings and digests to FILE");
    run.add_option("--replay", o.replayFile,
                   "play a recording back headless (refused if package or store differ)")
        ->check(CLI::ExistingFile)
        ->excludes(record);
    // Both ends are allowed: 0 loses and 1 wins in every play. Nothing here ties it to
    // --autopilot, so the parser accepts it alone.
    run.add_option("--win-rate", o.winRate,
                   "with --autopilot random: the chance that a play is won (default 0.5)")
        ->check(CLI::Range(0.0, 1.0));
    // Bound to a vector, so repeated uses add up in the order given. The KEY=VALUE form is not
    // checked at this point.
    run.add_option("--set", sets, "set a setting: KEY=VALUE (repeatable)");
}

// Returns the subcommand because parse has to ask it later whether it was the one used.
CLI::App* addReportCommand(CLI::App& app, ReportOptions& o) {
    auto* report = app.add_subcommand(
        "report", "run simulated players through their days and write an HTML report");
    report->add_option("--players", o.players, "how many players")->check(CLI::PositiveNumber);
    report->add_option("--days", o.days, "days each player plays")->check(CLI::PositiveNumber);
    report->add_option("--sheet", o.sheet, "the table sheet: A or B")
        ->check(CLI::IsMember({"A", "B"}));
    // Taken as plain text; the parser does not look into its ranges.
    report->add_option("--skill", o.skill,
                       "skill mix, e.g. win=0.4-1,ads=0.6,clinic=0-60 (ranges drawn per player)");
    report->add_option("--out", o.out, "folder for index.html and the players' files");
    // Must be an existing folder, while --out is accepted whether it exists or not.
    report
        ->add_option("--sheets", o.sheetsDir, "play edited CSV sheets instead of the bundled ones")
        ->check(CLI::ExistingDirectory);
    report->add_option("--seed", o.seed, "seed of the players' skills and runs");
    // PositiveNumber refuses an explicit 0, so the default can be had only by leaving the option
    // out.
    report->add_option("--jobs", o.jobs, "players at once (default: one per core)")
        ->check(CLI::PositiveNumber);
    return report;
}

CLI::App* addShotsCommand(CLI::App& app, ShotsOptions& o) {
    auto* shots = app.add_subcommand(
        "shots", "play every scene headless in both languages and draw a contact sheet");
    // Without --out the parse fails, so the command never runs without a target folder.
    shots->add_option("--out", o.out, "folder for contact_sheet.png and the single pictures")
        ->required();
    shots->add_option("--jobs", o.jobs, "runs at once")->check(CLI::PositiveNumber);
    // Both limits are included: 40 and 640 pass, 39 and 641 are refused.
    shots->add_option("--tile-width", o.tileWidth, "width of a picture on the sheet, in pixels")
        ->check(CLI::Range(40, 640));
    return shots;
}

}  // namespace

// The parser is local, but its options point at this object's members, so the results remain when
// it is gone. A second call on the same object would start from the values the first one left.
int CommandLine::parse(int argc, char** argv) {
    CLI::App app{"Glowfix - a casual game set in a cosmetic clinic", "glowfix"};
    // Exactly one subcommand has to be given; a bare glowfix is an error. The mapping at the end
    // relies on this.
    app.require_subcommand(1);
    // One line that names the problem; --help explains the rest.
    app.failure_message([](const CLI::App*, const CLI::Error& e) {
        // Used by app.exit for errors; a request for help prints the full help text instead.
        return std::string("glowfix: ") + e.what() + " (see glowfix --help)\n";
    });

    auto* runCmd = app.add_subcommand("run", "play the game (in a window, or headless)");
    addRunOptions(*runCmd, this->run, sets);

    auto* serveCmd =
        app.add_subcommand("serve", "serve a data package folder over HTTP on 127.0.0.1");
    serveCmd->add_option("--root", serve.root, "folder to serve (default: the bundled package)");
    // The range covers every TCP port number, and 0 has to pass because it asks for a free port.
    serveCmd->add_option("--port", serve.port, "port (0 picks a free one)")
        ->check(CLI::Range(0, 65535));

    auto* packCmd = app.add_subcommand("pack", "build a data package from CSV sheets");
    // A name without dashes makes this a positional argument: the folder is written directly after
    // pack.
    packCmd->add_option("SHEETS_DIR", pack.sheetsDir, "folder of CSV sheets")
        ->required()
        ->check(CLI::ExistingDirectory);
    packCmd->add_option("-o,--output", pack.output, "package file to write")->required();

    auto* validateCmd = app.add_subcommand("validate", "report every fault of a data package");
    // Unlike SHEETS_DIR above, the file's existence is not checked here, so a missing one gets
    // through to the validate command.
    validateCmd->add_option("PACKAGE", validate.package, "package JSON file")->required();

    auto* simCmd = app.add_subcommand(
        "clinic-sim", "play the clinic by autopilot for hours of game time and print its timeline");
    // Required here, so the default of one hour in ClinicSimOptions matters only to callers that
    // fill the struct in code.
    simCmd->add_option("--hours", clinicSim.hours, "hours of clinic play")
        ->required()
        ->check(CLI::PositiveNumber);
    simCmd->add_option("--sheet", clinicSim.sheet, "table sheet: A or B")
        ->check(CLI::IsMember({"A", "B"}));
    simCmd->add_option("--seed", clinicSim.seed, "seed of the game's random choices");
    simCmd->add_option("--svg", clinicSim.svg, "also draw money and open beds over time to FILE");
    // Not checked for existence. Left out, it stays empty, which ClinicSim::run takes as a wish
    // for a scratch save.
    simCmd->add_option("--data-dir", clinicSim.dataDir,
                       "play on the save in this folder (default: a fresh save, thrown away)");
    auto* reportCmd = addReportCommand(app, report);
    auto* shotsCmd = addShotsCommand(app, shots);
    auto* soundsCmd =
        app.add_subcommand("sounds", "write every synthesized sound and music loop as a WAV file");
    soundsCmd->add_option("--out", sounds.out, "folder for the WAV files")->required();

    try {
        // Fills the bound fields as it goes, so after a failure some members may already hold new
        // values.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help arrives as a ParseError too. exit prints the fitting text and returns 0 for help
        // and a positive code for an error, so neither can be mistaken for the -1 below.
        return app.exit(e);
    }
    // At most one of these tests is true, so their order does not matter. A new subcommand needs a
    // line here and a case in App::main; without the line, command stays None and the program ends
    // with 2.
    if (runCmd->parsed()) command = Command::Run;
    if (serveCmd->parsed()) command = Command::Serve;
    if (packCmd->parsed()) command = Command::Pack;
    if (validateCmd->parsed()) command = Command::Validate;
    if (simCmd->parsed()) command = Command::ClinicSim;
    if (reportCmd->parsed()) command = Command::Report;
    if (shotsCmd->parsed()) command = Command::Shots;
    if (soundsCmd->parsed()) command = Command::Sounds;
    return -1;
}

}  // namespace glowfix
