/*
 * Simulates many players by running this same program once for each as a child process, then
 * gathers their results into one HTML page. The order is fixed: prepare() checks the options,
 * builds the package and fills players_ with folders and arguments; runAll() runs the children and
 * stores their exit codes; run() then turns each folder into a PlayerOutcome or a failure text.
 * The later steps rely on out_, packageText_ and clinicStay_ as prepare() left them.
 */
#include "apps/glowfix/PopulationReport.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "apps/glowfix/ChildProcesses.h"
#include "apps/glowfix/PlayerOutcome.h"
#include "apps/glowfix/ReportPage.h"
#include "engine/platform/Settings.h"
#include "game/data/BundledPackage.h"

namespace glowfix {
namespace {

// A steady clock, so a change of the system time cannot distort a duration. Only differences
// between two values mean anything.
double now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Frames enough for any day the game can throw at the autopilot.
constexpr long kFramesPerDayCap = 30000;

std::string decimal(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", v);
    return text;
}

}  // namespace

// Returns 2 when the preparation fails, 1 when at least one player failed and 0 otherwise. Failed
// players do not stop the report: the page is made from the rest and lists the failures.
int PopulationReport::run(std::ostream& out, std::ostream& err) {
    if (std::string error = prepare(); !error.empty()) {
        err << "glowfix: " << error << "\n";
        return 2;
    }
    // Taken after prepare(), so building the package is not part of the reported seconds, and
    // before runAll(), whose progress line shows the time since then.
    started_ = now();
    runAll(err);
    ReportFacts facts;
    facts.players = options_.players;
    facts.days = options_.days;
    facts.sheet = options_.sheet;
    facts.skill = mix_.describe();
    facts.package = options_.sheetsDir.empty() ? "bundled" : "sheets in " + options_.sheetsDir;
    facts.cheapestShopPrice = cheapestShopPrice();
    std::vector<PlayerOutcome> outcomes;
    for (const Player& player : players_) {
        PlayerOutcome outcome;
        std::string error = player.exitCode == 0 ? outcome.read(player.folder)
                                                 : "exit code " + std::to_string(player.exitCode);
        if (error.empty())
            outcomes.push_back(std::move(outcome));
        else
            facts.failures.push_back(player.folder.filename().string() + ": " + error);
    }
    facts.seconds = now() - started_;
    const std::filesystem::path page = out_ / "index.html";
    std::ofstream(page) << ReportPage(facts, std::move(outcomes)).html();
    out << "report: " << page.string() << "\n";
    out << "players: " << options_.players - static_cast<int>(facts.failures.size()) << " of "
        << options_.players << ", days: " << options_.days << "\n";
    // This is wall time shared out over all player-days, not the time of one child: 60 s for 10
    // players of 3 days gives 2.000.
    out << "seconds: " << decimal(facts.seconds) << " (per player-day "
        << decimal(facts.seconds / std::max(1, options_.players * options_.days)) << ")\n";
    for (const std::string& failure : facts.failures) err << "glowfix: player " << failure << "\n";
    return facts.failures.empty() ? 0 : 1;
}

std::string PopulationReport::prepare() {
    if (options_.players < 1 || options_.days < 1) return "--players and --days must be positive";
    if (!options_.skill.empty())
        if (std::string e = mix_.parse(options_.skill); !e.empty()) return e;
    std::error_code ec;
    program_ = ChildProcesses::self();
    if (program_.empty()) return "cannot find the glowfix program itself";
    out_ = options_.out;
    std::filesystem::create_directories(out_ / "players", ec);
    if (ec) return "cannot create '" + options_.out + "': " + ec.message();
    // Must be set before the build below. argumentsFor() passes the same setting on, so parent and
    // children use the same sheets folder.
    if (!options_.sheetsDir.empty())
        engine::Settings::set(std::string(game::BundledPackage::kSheetsDirSetting),
                              options_.sheetsDir);
    // Building here ends the run before any child starts if the sheets have faults. The text is
    // kept for cheapestShopPrice().
    auto built = game::BundledPackage::build();
    if (!built.ok())
        return "the data package has " + std::to_string(built.faults.size()) +
               " fault(s); run glowfix validate";
    packageText_ = built.text;
    // One file serves all players; argumentsFor() gives each child its path.
    std::ofstream(out_ / "remote_config.json") << nlohmann::json{{"use_sheet", options_.sheet}};
    // The clinic's stay is a skill only where the run command knows it.
    FILE* help = popen(("'" + program_ + "' run --help 2>&1").c_str(), "r");
    // If the help cannot be read the text stays empty, clinicStay_ becomes false and the children
    // run without that option.
    std::string text;
    for (char buffer[4096]; help && std::fgets(buffer, sizeof buffer, help);) text += buffer;
    if (help) pclose(help);
    clinicStay_ = text.find("--clinic-seconds") != std::string::npos;
    // One generator, used in player order, so the draws do not depend on how the children are
    // scheduled later.
    std::mt19937 random(options_.seed);
    for (int i = 0; i < options_.players; ++i) {
        char name[16];
        // Numbered from one: index 0 becomes p001. Failure messages use this name too.
        std::snprintf(name, sizeof name, "p%03d", i + 1);
        Player player;
        player.folder = out_ / "players" / name;
        // Clears what an earlier run left here, so that old events are not read as results of this
        // one.
        std::filesystem::remove_all(player.folder, ec);
        std::filesystem::create_directories(player.folder, ec);
        if (ec) return "cannot create '" + player.folder.string() + "'";
        player.arguments = argumentsFor(i, mix_.draw(random));
        players_.push_back(std::move(player));
    }
    return {};
}

std::vector<std::string> PopulationReport::argumentsFor(int index, const PlayerSkill& skill) const {
    char winRate[32];
    std::snprintf(winRate, sizeof winRate, "%.4f", skill.winRate);
    // The frame cap grows with the days: 3 days allow 90000 frames. Player seeds are consecutive
    // within a run and 7919 apart between neighbouring run seeds: seed 1 starts at 7919 and seed 2
    // at 15838, so such runs share no player seed up to 7919 players.
    std::vector<std::string> args{
        program_,
        "run",
        "--headless",
        "--lang",
        "en",
        "--autopilot",
        "random",
        "--win-rate",
        winRate,
        "--ads",
        skill.watchesAds ? "watch" : "decline",
        "--days",
        std::to_string(options_.days),
        "--frames",
        std::to_string(kFramesPerDayCap * options_.days),
        "--seed",
        std::to_string(options_.seed * 7919u + static_cast<unsigned>(index)),
        "--set",
        "remote_config.file=" + (out_ / "remote_config.json").string()};
    if (!options_.sheetsDir.empty()) {
        args.push_back("--set");
        args.push_back(std::string(game::BundledPackage::kSheetsDirSetting) + "=" +
                       options_.sheetsDir);
    }
    if (clinicStay_) {
        // The program takes a positive stay (0 would mean staying for good), so a
        // player who only glances in stays the shortest whole second.
        const int stay = std::max(1, static_cast<int>(skill.clinicSeconds));
        args.push_back("--clinic-seconds");
        args.push_back(std::to_string(stay));
    }
    return args;
}

void PopulationReport::runAll(std::ostream& err) {
    // hardware_concurrency() may return 0 when the number is unknown, hence the floor of one.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<ChildProcesses::Job> jobs;
    for (const Player& player : players_) {
        ChildProcesses::Job job;
        job.arguments = player.arguments;
        job.arguments.push_back("--data-dir");
        job.arguments.push_back(player.folder.string());
        // This name must match the one PlayerOutcome::read() looks for in the player's folder.
        job.outputFile = (player.folder / "summary.txt").string();
        job.errorFile = (player.folder / "errors.txt").string();
        jobs.push_back(std::move(job));
    }
    showProgress(err, 0);
    ChildProcesses::runAll(jobs, options_.jobs > 0 ? options_.jobs : cores,
                           [&](int done) { showProgress(err, done); });
    // The jobs were added in the order of players_, so the same index means the same player.
    for (std::size_t i = 0; i < players_.size(); ++i) players_[i].exitCode = jobs[i].exitCode;
    err << "\n";
}

void PopulationReport::showProgress(std::ostream& err, int done) const {
    constexpr int kWidth = 30;
    const int total = static_cast<int>(players_.size());
    // Integer division rounds down: 7 of 20 done gives 7 * 30 / 20 = 10 marks. With no players the
    // bar is drawn full, which avoids dividing by zero.
    const int filled = total > 0 ? done * kWidth / total : kWidth;
    // The carriage return redraws the bar on the same line; runAll() ends that line once all
    // children are done.
    err << "\rplayers [" << std::string(static_cast<std::size_t>(filled), '#')
        << std::string(static_cast<std::size_t>(kWidth - filled), '-') << "] " << done << "/"
        << total << "  " << decimal(now() - started_) << " s" << std::flush;
}

// Finds the lowest positive Money among the rows whose Reward is 0. Rows of 300 and 120, the
// latter with a Reward of 5, give 300. The result is 0 when the sheet is absent or no row
// qualifies.
long PopulationReport::cheapestShopPrice() const {
    auto package = nlohmann::json::parse(packageText_, nullptr, false);
    const std::string sheet = "dataPac_ShopInfo" + options_.sheet;
    long cheapest = std::numeric_limits<long>::max();
    if (package.is_object() && package.contains(sheet) && package[sheet].is_object())
        for (const auto& [key, row] : package[sheet].items()) {
            if (!row.is_object()) continue;
            // atol turns text that is not a number into 0, so such a row is not taken for a price.
            const long money = std::atol(row.value("Money", "0").c_str());
            const long reward = std::atol(row.value("Reward", "0").c_str());
            if (money > 0 && reward == 0) cheapest = std::min(cheapest, money);
        }
    // The starting maximum doubles as the mark for "nothing found" and must not reach the report
    // as a price.
    return cheapest == std::numeric_limits<long>::max() ? 0 : cheapest;
}

}  // namespace glowfix
