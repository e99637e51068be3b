// A recorded run plays back to the same trace on its own; a recording cut short
// plays back as far as it goes; a replay on another package or store is refused.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "ProgramRunner.h"
#include "apps/glowfix/RecordingFile.h"
#include "tests/engine_platform/XvfbDisplay.h"

namespace {

using programtest::after;
using programtest::Outcome;
using programtest::readText;
using programtest::runProgram;

// The trace lines of frames before `limit` (all when negative), without the folder names that
// differ between two runs.
std::string traceBefore(const std::string& file, long limit, const std::string& folder) {
    std::istringstream lines(readText(file));
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_discarded()) break;  // the last line of a killed run may be cut
        if (limit >= 0 && event.value("frame", 0L) >= limit) break;
        for (std::size_t at; (at = line.find(folder)) != std::string::npos;)
            line.erase(at, folder.size());
        kept += line + "\n";
    }
    return kept;
}

class RecordReplay : public ::testing::Test {
  protected:
    std::string record(const std::string& flags, const std::string& name) {
        Outcome run = runProgram("run --headless --lang en --data-dir " + dir_ / name +
                                 " --trace " + dir_ / (name + ".jsonl") + " --record " +
                                 dir_ / (name + ".rec") + " " + flags);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run.output;
    }
    Outcome replay(const std::string& name, const std::string& as, const std::string& flags = "") {
        return runProgram("run --replay " + dir_ / (name + ".rec") + " --data-dir " + dir_ / as +
                          " --trace " + dir_ / (as + ".jsonl") + " " + flags);
    }
    programtest::TempDir dir_;
};

TEST_F(RecordReplay, AutopilotRecordingOfThreeDaysReplaysToTheSameTrace) {
    const std::string recorded = record("--autopilot random --seed 7 --days 3", "rec");
    ASSERT_EQ(after(recorded, "days played: "), "3") << recorded;
    Outcome played = replay("rec", "play");
    ASSERT_EQ(played.exitCode, 0) << played.output;
    EXPECT_EQ(after(played.output, "replayed frames: "), after(recorded, "frames: "));
    EXPECT_EQ(after(played.output, "stars per day: "), after(recorded, "stars per day: "));
    const std::string original = traceBefore(dir_ / "rec.jsonl", -1, dir_ / "rec");
    ASSERT_GT(original.size(), 1000u);
    EXPECT_EQ(traceBefore(dir_ / "play.jsonl", -1, dir_ / "play"), original);
}

TEST_F(RecordReplay, TheFileIsVersionedJsonLinesWithoutSecrets) {
    record("--autopilot success --seed 3 --frames 400 --set ads.sdk_key=hush-secret-key", "rec");
    std::string error;
    auto lines = glowfix::RecordingFile::read(dir_ / "rec.rec", error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_GE(lines.size(), 3u);
    const nlohmann::json& header = lines.front();
    EXPECT_EQ(header.value("recording", ""), "glowfix");
    EXPECT_EQ(header.value("version", 0), 1);
    EXPECT_EQ(header.value("seed", 0), 3);
    EXPECT_EQ(header["package"]["sha256"].get<std::string>().size(), 64u);
    EXPECT_EQ(header["settings"].value("device.language", ""), "en");
    EXPECT_EQ(lines.back().value("end", 0), 400);
    for (const auto& line : lines)
        EXPECT_EQ(line.dump().find("hush-secret-key"), std::string::npos);
}

TEST_F(RecordReplay, ARecordingCutShortReplaysUpToWhereItStops) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string data = dir_ / "rec", trace = dir_ / "rec.jsonl", rec = dir_ / "rec.rec";
        execl(GLOWFIX_BINARY, GLOWFIX_BINARY, "run", "--headless", "--lang", "en", "--autopilot",
              "random", "--seed", "9", "--days", "20", "--data-dir", data.c_str(), "--trace",
              trace.c_str(), "--record", rec.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // Killed once a few seconds of game time are on disk, mid-day (a sanitized
    // build on a loaded machine takes a while to get there).
    auto traceSize = [this] {
        std::error_code ec;
        auto size = std::filesystem::file_size(dir_ / "rec.jsonl", ec);
        return ec ? 0 : size;
    };
    for (int wait = 0; wait < 3600 && traceSize() < 20000; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    Outcome played = replay("rec", "play");
    ASSERT_EQ(played.exitCode, 0) << played.output;
    const std::string frames = after(played.output, "replayed frames: ");
    ASSERT_NE(frames.find("the recording stops there"), std::string::npos) << played.output;
    const long stop = std::stol(frames);
    EXPECT_GT(stop, 60);
    const std::string original = traceBefore(dir_ / "rec.jsonl", stop, dir_ / "rec");
    ASSERT_FALSE(original.empty());
    EXPECT_EQ(traceBefore(dir_ / "play.jsonl", stop, dir_ / "play"), original);
}

// The output of a shell command.
std::string shell(const std::string& command) {
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
    pclose(pipe);
    return text;
}

// Waits until the file holds the text (a trace is flushed line by line), a minute at most.
void waitForText(const std::filesystem::path& file, const std::string& text) {
    for (int wait = 0; wait < 600; ++wait) {
        if (readText(file).find(text) != std::string::npos) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

// The first window on the display, waiting while the program runs (a loaded machine
// may take long to start it); empty once it ends without one.
std::string windowOnScreen(const std::string& display, const std::atomic<bool>& ended) {
    std::string id;
    for (int wait = 0; wait < 1200 && id.empty() && !ended; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        id = shell(display + " xdotool search --name . 2>/dev/null | head -1");
        while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
    }
    return id;
}

// A person drags in the window (xdotool stands in for the hand); the file plays it back.
TEST_F(RecordReplay, AWindowRecordingWithADragReplaysToTheSameTrace) {
    using engine::gfxtest::XvfbDisplay;
    if (!XvfbDisplay::installed() || !std::filesystem::exists("/usr/bin/xdotool"))
        GTEST_SKIP() << "Xvfb or xdotool is not installed; no window to drag in";
    XvfbDisplay server;
    ASSERT_TRUE(server.start());
    const std::string display = "DISPLAY=" + server.display;
    // The hand must reach the screen before the drag can tell anything of the program.
    const std::string geometry = shell(display + " xdotool getdisplaygeometry 2>&1");
    if (geometry.empty() || !std::isdigit(static_cast<unsigned char>(geometry.front())))
        GTEST_SKIP() << "xdotool cannot reach the X server " << server.display << ": " << geometry;
    Outcome recorded;
    std::atomic<bool> ended{false};
    std::thread window([&] {
        recorded =
            runProgram("run --lang en --frames 420 --data-dir " + dir_ / "rec" + " --trace " +
                           dir_ / "rec.jsonl" + " --record " + dir_ / "rec.rec",
                       display + " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy");
        ended = true;
    });
    const std::string id = windowOnScreen(display, ended);
    if (!id.empty()) {
        // Once the start-up's long frames are over (the loading scene is up),
        // and slow enough that a slow build's frames cannot take it in one.
        waitForText(dir_ / "rec.jsonl", "\"name\":\"resource\"");
        std::string drag = display + " xdotool mousemove --window " + id + " 200 500 mousedown 1";
        for (int step = 1; step <= 24; ++step)
            drag += " sleep 0.1 mousemove --window " + id + " " + std::to_string(200 + step * 8) +
                    " " + std::to_string(500 - step * 12);
        std::system((drag + " mouseup 1").c_str());
    }
    window.join();
    ASSERT_FALSE(id.empty()) << "the window never showed; the program printed:\n"
                             << recorded.output;
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    std::string error;
    auto lines = glowfix::RecordingFile::read(dir_ / "rec.rec", error);
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_EQ(lines.front().value("source", ""), "window");
    const auto held = std::count_if(lines.begin(), lines.end(),
                                    [](const auto& l) { return l.value("down", false); });
    EXPECT_GE(held, 3) << "the drag did not reach the recording";

    Outcome played = replay("rec", "play");
    ASSERT_EQ(played.exitCode, 0) << played.output;
    EXPECT_EQ(after(played.output, "replayed frames: "), "420");
    const std::string original = traceBefore(dir_ / "rec.jsonl", -1, dir_ / "rec");
    ASSERT_FALSE(original.empty());
    EXPECT_EQ(traceBefore(dir_ / "play.jsonl", -1, dir_ / "play"), original);
}

struct Refusal {
    const char* name;
    const char* mentions;
};

class RefusedReplay : public RecordReplay, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedReplay, NamesWhatDiffersAndPlaysNothing) {
    record("--autopilot success --seed 2 --days 1", "rec");
    std::string flags;
    std::string as = "play";
    if (std::string(GetParam().name) == "package") {
        // One day pays one more coin.
        programtest::copySheets(dir_.path() / "sheets", "dataPac_DaysA.csv", [](std::string line) {
            return line.rfind("0,1,", 0) == 0 ? line.replace(line.rfind(",100,"), 5, ",101,")
                                              : line;
        });
        flags = "--set data.sheets_dir=" + dir_ / "sheets";
    } else {
        as = "rec";  // the store as the recorded run left it, not as it began
    }
    Outcome played = replay("rec", as, flags);
    EXPECT_NE(played.exitCode, 0);
    EXPECT_NE(played.output.find(GetParam().mentions), std::string::npos) << played.output;
    EXPECT_EQ(played.output.find("days played"), std::string::npos) << "a refused replay ran";
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedReplay,
                         ::testing::Values(Refusal{"package", "data package differs"},
                                           Refusal{"store", "preference store differs"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(RecordReplay, AFileThatIsNoRecordingIsNamed) {
    std::ofstream(dir_ / "plain.rec") << "{\"not\": \"a recording\"}\n";
    Outcome played = runProgram("run --replay " + dir_ / "plain.rec" + " --data-dir " + dir_ / "d");
    EXPECT_NE(played.exitCode, 0);
    EXPECT_NE(played.output.find("plain.rec"), std::string::npos) << played.output;
}

}  // namespace
