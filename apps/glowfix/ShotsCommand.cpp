/*
 * Builds a fixed list of game runs, starts each as a child process with its own folder, and
 * gathers the pictures they leave into one sheet. A run carries its flags, the picture labels
 * wanted from it and the heading of its sheet row; after the children end, those labels are
 * matched against the file names in the folder. Jobs and runs share their index, which is how an
 * exit code finds its run.
 */
#include "apps/glowfix/ShotsCommand.h"

#include <algorithm>
#include <map>

#include "apps/glowfix/ChildProcesses.h"
#include "game/main/MainCode.h"

namespace glowfix {
namespace {

namespace fs = std::filesystem;

// The plays a day of the bundled package's first day does not hold.
constexpr int kScenePlays[] = {2, 3, 4, 5, 6, 8, 9};
// rowName gives any language but "ja" the English heading, so a language added here needs a
// heading of its own, or its pictures land in the English rows.
constexpr const char* kLanguages[] = {"en", "ja"};

std::string rowName(const std::string& lang, const std::string& what) {
    return (lang == "ja" ? "Japanese: " : "English: ") + what;
}

// With settled, "play0_spots" becomes "play0_spots" and "play0_spots_reaction"; without it only
// the reaction is asked for, as the won run already shows the play before its reaction. Labels
// that do not start with "play" pass through unchanged.
std::vector<std::string> withReactions(std::vector<std::string> scenes, bool settled) {
    std::vector<std::string> labels;
    for (const std::string& s : scenes) {
        if (s.rfind("play", 0) != 0) {
            labels.push_back(s);
            continue;
        }
        if (settled) labels.push_back(s);
        labels.push_back(s + "_reaction");
    }
    return labels;
}

void addDay(std::vector<ShotsCommand::Run>& runs, const std::string& lang) {
    const std::vector<std::string> day{"play0_spots", "play1_lips",  "play7_acne",
                                       "result_late", "reward_item", "reward_item_in_box_late"};
    std::vector<std::string> won{"resource", "intro"};
    for (const std::string& label : withReactions(day, true)) won.push_back(label);
    runs.push_back({"day_success",
                    lang,
                    {"--autopilot", "success", "--days", "1"},
                    won,
                    rowName(lang, "a day won")});
    // Asks for the same result and reward labels as the won day; a label the run took no picture
    // of is simply left out by pick.
    runs.push_back({"day_fail",
                    lang,
                    {"--autopilot", "fail", "--days", "1"},
                    withReactions(day, false),
                    rowName(lang, "a day lost")});
}

void addPlays(std::vector<ShotsCommand::Run>& runs, const std::string& lang) {
    for (const int kind : kScenePlays) {
        const std::string scene = game::MainCode::getPlaySceneName(kind);
        // The won and lost runs of a play go to separate rows, and plays of the same outcome share
        // one.
        for (const bool won : {true, false})
            runs.push_back({scene + (won ? "_success" : "_fail"),
                            lang,
                            {"--scene", scene, "--autopilot", won ? "success" : "fail", "--days",
                             "1", "--seconds", "60"},
                            withReactions({scene}, won),
                            rowName(lang, won ? "the other plays, won" : "the other plays, lost")});
    }
}

void addScreens(std::vector<ShotsCommand::Run>& runs, const std::string& lang) {
    const std::vector<std::pair<std::string, const char*>> screens{
        {"shop", "14"}, {"idle_go", "12"}, {"idle", "20"}, {"demoA", "5"},
        {"demoB", "5"}, {"demoC", "5"},    {"demoD", "5"}};
    for (const auto& [scene, seconds] : screens)
        runs.push_back({scene,
                        lang,
                        {"--scene", scene, "--seconds", seconds},
                        {scene},
                        rowName(lang, "shop, clinic and showcase")});
}

}  // namespace

// Per language this gives 2 day runs, 14 play runs (7 plays, won and lost) and 7 screens: 23, so
// 46 for both. The order here also sets the order of the rows and of the tiles within them.
std::vector<ShotsCommand::Run> ShotsCommand::plan() {
    std::vector<Run> runs;
    for (const char* lang : kLanguages) {
        addDay(runs, lang);
        addPlays(runs, lang);
        addScreens(runs, lang);
    }
    return runs;
}

std::vector<ContactSheet::Tile> ShotsCommand::pick(const fs::path& folder, const Run& run) {
    std::map<std::string, std::string> first;  // label -> file
    std::vector<fs::path> files;
    std::error_code ec;
    // A folder that cannot be opened gives no files and so no tiles, not an error.
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".png") files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the choice among pictures with the same label
    // repeatable.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        const std::string stem = f.stem().string();
        const std::size_t cut = stem.find('_');
        // The label is what follows the first '_': a stem "012_play1_lips" yields "play1_lips".
        // emplace keeps an existing entry, so the earliest file in sorted order stays.
        if (cut != std::string::npos) first.emplace(stem.substr(cut + 1), f.string());
    }
    // The outcome is read from the run's name, so a lost run must keep "_fail" in it for its
    // captions to be right.
    const bool lost = run.name.find("_fail") != std::string::npos;
    std::vector<ContactSheet::Tile> tiles;
    for (const std::string& label : run.wanted) {
        const auto it = first.find(label);
        if (it == first.end()) continue;
        tiles.push_back({it->second, captionOf(label, lost)});
    }
    return tiles;
}

// "play2_eye_brows_reaction" of a lost run: "eye brows, lost".
std::string ShotsCommand::captionOf(const std::string& label, bool lost) {
    std::string caption = label;
    // "_reaction" has 9 characters; the size test keeps a label made of nothing else from becoming
    // empty.
    const bool reaction = caption.size() > 9 && caption.ends_with("_reaction");
    if (reaction) caption.resize(caption.size() - 9);
    if (caption.rfind("play", 0) == 0 && caption.find('_') != std::string::npos)
        caption = caption.substr(caption.find('_') + 1);
    if (caption.ends_with("_late")) caption.resize(caption.size() - 5);
    std::replace(caption.begin(), caption.end(), '_', ' ');
    // Only pictures that show an outcome get the ending: "result_late" of a lost run becomes
    // "result, lost", while "play0_spots" becomes plain "spots".
    if (reaction || label.rfind("result", 0) == 0) caption += lost ? ", lost" : ", won";
    return caption;
}

fs::path ShotsCommand::folderOf(const Run& run) const {
    // Names must differ within one language, or two runs would share a folder and its files.
    return fs::path(options_.out) / run.lang / run.name;
}

int ShotsCommand::run(std::ostream& out, std::ostream& err) {
    const std::string program = ChildProcesses::self();
    if (program.empty()) {
        err << "glowfix: cannot find the glowfix program itself\n";
        return 1;
    }
    const std::vector<Run> runs = plan();
    std::vector<ChildProcesses::Job> jobs;
    for (const Run& r : runs) {
        const fs::path folder = folderOf(r);
        std::error_code ec;
        // pick takes whatever .png files it finds, so pictures from an earlier call must go first.
        fs::remove_all(folder, ec);
        // Creates the run's folder along with its data folder, which keeps the saves of one run
        // apart from those of the others.
        fs::create_directories(folder / "data", ec);
        if (ec) {
            err << "glowfix: cannot create '" << folder.string() << "': " << ec.message() << "\n";
            return 1;
        }
        ChildProcesses::Job job;
        job.arguments = {program,
                         "run",
                         "--headless",
                         "--lang",
                         r.lang,
                         "--seed",
                         "1",
                         "--data-dir",
                         (folder / "data").string(),
                         "--screenshots",
                         folder.string()};
        // The run's own flags follow the ones shared by all runs.
        job.arguments.insert(job.arguments.end(), r.flags.begin(), r.flags.end());
        job.outputFile = (folder / "summary.txt").string();
        job.errorFile = (folder / "errors.txt").string();
        jobs.push_back(std::move(job));
    }
    ChildProcesses::runAll(jobs, options_.jobs, [&](int done) {
        // The carriage return rewrites one progress line; the newline after runAll ends it before
        // any error text.
        err << "\rshots: " << done << " of " << jobs.size() << " runs" << std::flush;
    });
    err << "\n";
    ContactSheet sheet(options_.tileWidth, 14);
    std::map<std::string, std::size_t> rowIndex;
    std::vector<ContactSheet::Row> rows;
    int failures = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // A failed run is reported and counted, yet the pictures it did take still go on the
        // sheet.
        if (jobs[i].exitCode != 0) {
            ++failures;
            err << "glowfix: shots run " << runs[i].lang << "/" << runs[i].name << " ended with "
                << jobs[i].exitCode << " (see " << jobs[i].errorFile << ")\n";
        }
        // Maps a heading to its position in rows. Positions stay valid as the vector grows, where
        // pointers would not. The 46 runs fold into 10 rows, 5 for each language.
        auto [it, added] = rowIndex.emplace(runs[i].row, rows.size());
        if (added) rows.push_back({runs[i].row, {}});
        for (ContactSheet::Tile& t : pick(folderOf(runs[i]), runs[i]))
            rows[it->second].tiles.push_back(std::move(t));
    }
    for (ContactSheet::Row& row : rows) sheet.addRow(std::move(row));
    const fs::path file = fs::path(options_.out) / "contact_sheet.png";
    if (!sheet.write(file.string())) {
        err << "glowfix: cannot write '" << file.string() << "'\n";
        return 1;
    }
    out << "contact sheet: " << file.string() << "\n";
    // The sheet may be written and the exit code still be 1, when at least one run failed.
    return failures == 0 ? 0 : 1;
}

}  // namespace glowfix
