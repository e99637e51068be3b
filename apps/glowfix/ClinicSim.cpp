/*
 * Plays the clinic headless until the asked hours have passed on the timeline's clock, then
 * reports. ClinicSim::run fills a scratch folder with altered sheets and a remote configuration,
 * points a GameSession at them through settings, and hooks an observer onto its frames. The
 * observer moves the ClinicTimeline on and tells when enough has been played; the timeline then
 * gives the printed table and the optional chart.
 */
#include "apps/glowfix/ClinicSim.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "apps/glowfix/ClinicTimeline.h"
#include "apps/glowfix/GameSession.h"
#include "engine/platform/Settings.h"
#include "game/data/BundledPackage.h"

namespace glowfix {
namespace {

namespace fs = std::filesystem;

// Game seconds a headless frame advances.
constexpr double kFrameSeconds = 1.0 / 60.0;

// Removes its folder when it goes out of scope, early returns included. The random number keeps
// simulations that run side by side apart.
struct ScratchDir {
    fs::path path;
    ScratchDir() {
        std::random_device rd;
        path = fs::temp_directory_path() / ("glowfix-clinic-sim-" + std::to_string(rd()));
        fs::create_directories(path);
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// The bundled sheets with the package's clinic-only switch on.
std::string clinicOnlySheets(const fs::path& into) {
    const fs::path from = game::BundledPackage::sheetsDir();
    fs::create_directories(into);
    for (const auto& entry : fs::directory_iterator(from))
        fs::copy_file(entry.path(), into / entry.path().filename());
    std::ifstream in(from / "settings.csv");
    std::ostringstream text;
    for (std::string line; std::getline(in, line);)
        text << (line.rfind("android_idle_only,", 0) == 0 ? "android_idle_only,1" : line) << "\n";
    // Overwrites the copy made above; the bundled sheet itself is only read.
    std::ofstream(into / "settings.csv") << text.str();
    return into.string();
}

// The remote configuration a player gets, with the sheet asked for: a value it
// lacks would read as 0, and a clinic interstitial clock of 0 shows one advert
// after another.
std::string remoteConfig(const fs::path& file, const std::string& sheet) {
    nlohmann::json config = {{"use_sheet", sheet},
                             {"ios_interstitial_distance_time", 60},
                             {"android_interstitial_distance_time", 60},
                             {"ios_idle_interstitial_distance_time", 180},
                             {"android_idle_interstitial_distance_time", 180}};
    std::ofstream(file) << config.dump() << "\n";
    return file.string();
}

void progress(std::ostream& err, double done, double total) {
    constexpr int kWidth = 40;
    // The min keeps the padding from going negative when done passes total, which as a size_t
    // would be huge. Half done gives 20 marks and 20 blanks.
    const int filled = static_cast<int>(kWidth * std::min(1.0, done / total));
    err << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
        << std::string(static_cast<std::size_t>(kWidth - filled), ' ') << "] "
        << static_cast<int>(100.0 * done / total) << "%" << std::flush;
}

}  // namespace

int ClinicSim::run(const ClinicSimOptions& options, std::ostream& out, std::ostream& err,
                   char** environment) {
    engine::Settings::reset();  // each simulation starts from the defaults
    // Declared before session, so it is destroyed after it and the files outlive the session that
    // uses them.
    ScratchDir scratch;
    RunOptions run;
    run.headless = true;
    run.autopilot = "success";
    run.seed = options.seed;
    // A folder given by the caller is used in place, so its save stays after the scratch folder is
    // gone.
    run.dataDir = options.dataDir.empty() ? (scratch.path / "data").string() : options.dataDir;
    run.clinicSeconds = 0.0;  // stay for good
    std::vector<std::string> sets = {
        "data.sheets_dir=" + clinicOnlySheets(scratch.path / "sheets"),
        "remote_config.file=" + remoteConfig(scratch.path / "remote.json", options.sheet)};
    const double total = options.hours * 3600.0;
    ClinicTimeline timeline;
    const bool tty = isatty(STDERR_FILENO) == 1;
    long frames = 0;
    GameSession session(run, sets);
    session.setFrameObserver([&] {
        timeline.afterFrame(kFrameSeconds);
        if (options.frameHook) options.frameHook(timeline.clinicSeconds());
        // 3600 frames of 1/60 s are one game minute, so the bar is redrawn about 60 times per
        // simulated hour.
        if (tty && ++frames % 3600 == 0) progress(err, timeline.clinicSeconds(), total);
        return timeline.clinicSeconds() >= total;
    });
    // Collects the session's own output, which is then dropped so that out carries just the clinic
    // report.
    std::ostringstream summary;
    const int code = session.run(summary, err, environment);
    if (tty) err << "\n";
    if (code != 0) return code;
    out << "clinic-sim: sheet " << options.sheet << ", seed " << options.seed << ", "
        << options.hours << " h of play\n";
    timeline.print(out);
    if (!options.svg.empty()) {
        // Comes after the printed report, so a chart file that cannot be opened changes the exit
        // code but loses no text.
        std::ofstream svg(options.svg);
        timeline.writeSvg(svg);
        if (!svg) {
            err << "glowfix: cannot write " << options.svg << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace glowfix
