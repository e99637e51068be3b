// The clinic played by the program's autopilot through the stick and taps, on
// the bundled package: a fresh save grows into a clinic, the day loop visits it
// and comes back, and a kill at any moment leaves a whole save that never goes back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the program through the shell, which splits the arguments at spaces, and returns its output
// with the error stream mixed in. If the pipe cannot be opened, exitCode is left as it was, so
// callers start it at -1.
std::string runProgram(const std::string& arguments, int* exitCode) {
    const std::string command = std::string(GLOWFIX_BINARY) + " " + arguments + " 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    std::array<char, 4096> buffer{};
    // Reads until the pipe ends before pclose waits for the program; a program with much to print
    // would otherwise block on a full pipe.
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), n);
    const int status = pclose(pipe);
    *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

// The saved clinic, read straight from the preference store.
struct ClinicSave {
    // Stays false when the store cannot be opened, so such a save is never taken for a whole one.
    bool whole = false;  // the store opened and passed its integrity check
    std::map<std::string, double> values;

    // A key that was never saved reads as 0, the same as not bought. This lets a save be compared
    // with an empty one.
    [[nodiscard]] double get(const std::string& key) const {
        auto it = values.find(key);
        return it == values.end() ? 0.0 : it->second;
    }
    // Builds the name of one list entry, such as data_idle_floor_open_on[1].
    [[nodiscard]] static std::string at(const std::string& key, int i) {
        return key + "[" + std::to_string(i) + "]";
    }
};

ClinicSave readSave(const fs::path& file) {
    ClinicSave save;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // Needed after a failed open as well, since SQLite usually hands out a handle even then.
        sqlite3_close(db);
        return save;
    }
    sqlite3_stmt* st = nullptr;
    // The check gives a single row holding "ok" when it finds nothing wrong, and otherwise rows
    // that describe the problems, so the first row is enough.
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        save.whole = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
    // Releases the first statement before st is used for the second. Finalizing a null statement
    // does nothing, so a failed prepare needs no case of its own.
    sqlite3_finalize(st);
    // If the table is not there, the prepare fails and values stays empty, while whole keeps the
    // result of the check above.
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs WHERE key LIKE 'data_idle_%'", -1, &st,
                           nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            save.values[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
                sqlite3_column_double(st, 1);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return save;
}

class ClinicAutopilot : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/glowfix-clinic-e2e-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(ClinicAutopilot, AFreshSaveGrowsIntoAClinic) {
    int code = -1;
    const std::string out =
        runProgram("clinic-sim --hours 0.8 --data-dir " + (dir_ / "data").string(), &code);
    ASSERT_EQ(code, 0) << out;
    const ClinicSave save = readSave(dir_ / "data" / "prefs.sqlite");
    ASSERT_TRUE(save.whole);
    EXPECT_EQ(save.get("data_idle_first_bed_open"), 1) << out;
    EXPECT_EQ(save.get("data_idle_first_floor_all_bed_open"), 1) << out;
    EXPECT_EQ(save.get(ClinicSave::at("data_idle_floor_open_on", 1)), 1) << out;
    EXPECT_EQ(save.get("data_idle_office_open"), 1) << out;
    EXPECT_EQ(save.get("data_idle_office_first"), 1) << out;
    // The five rows are added up, so it does not matter which upgrade the autopilot chose to buy.
    double levels = 0;
    for (const char* row : {"data_idle_doctor_max", "data_idle_myself_speed",
                            "data_idle_doctor_speed", "data_idle_ope_speed", "data_idle_reward"})
        levels += save.get(row);
    EXPECT_GT(levels, 0) << out;
    EXPECT_NE(out.find("bed 1 bought"), std::string::npos) << out;
    // The hour row: customers treated and their fees collected.
    std::istringstream rows(out.substr(out.find("open beds\n") + 10));
    int hour = 0, served = 0;
    rows >> hour >> served;
    EXPECT_EQ(hour, 1) << out;
    EXPECT_GT(served, 20) << out;
}

TEST_F(ClinicAutopilot, TheDayLoopVisitsTheClinicAndComesBack) {
    int code = -1;
    const fs::path trace = dir_ / "trace.jsonl";
    const std::string out = runProgram(
        "run --headless --lang en --autopilot success --ads decline --days 10 --data-dir " +
            (dir_ / "data").string() + " --trace " + trace.string(),
        &code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_NE(out.find("days played: 10"), std::string::npos) << out;
    std::ifstream in(trace);
    std::vector<std::string> scenes;
    for (std::string line; std::getline(in, line);) {
        const auto at = line.find("\"kind\":\"scene\"");
        if (at == std::string::npos) continue;
        const auto name = line.find("\"name\":\"");
        // The searched text is 8 characters long, so the value starts at name + 8 and runs to the
        // next quote.
        if (name != std::string::npos)
            scenes.push_back(line.substr(name + 8, line.find('"', name + 8) - name - 8));
    }
    int fromInvitation = 0, fromHome = 0;
    // Starts at 1 and stops one short of the end, so both neighbours exist. A clinic scene that
    // ends the trace is left out of the counts.
    for (std::size_t i = 1; i + 1 < scenes.size(); ++i) {
        if (scenes[i] != "idle") continue;
        EXPECT_EQ(scenes[i + 1], "photo") << "the clinic is left through the photo scene";
        // The comparison adds 1 when true, so each visit is counted by the scene before it.
        fromInvitation += scenes[i - 1] == "idle_go";
        fromHome += scenes[i - 1] == "intro";
    }
    EXPECT_GE(fromInvitation, 1);
    EXPECT_GE(fromHome, 1);
    // The program's own count has to equal the two sums together, so a visit entered from some
    // other scene would show up as a difference.
    EXPECT_NE(out.find("clinic visits: " + std::to_string(fromInvitation + fromHome)),
              std::string::npos)
        << out;
}

// Killed at random moments and restarted on the same save: every time the store
// is whole and nothing bought or paid in is lost.
TEST_F(ClinicAutopilot, KillsNeverTearOrRollBackTheClinic) {
    const fs::path data = dir_ / "data";
    const fs::path store = data / "prefs.sqlite";
    // The fixed seed repeats the same lifetimes from run to run, though what the program is doing
    // at each kill still depends on the machine.
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> lifetime(400, 2500);
    ClinicSave before;
    // At least kKills kills; more, living longer each time a run saved nothing,
    // until the clinic has made progress (a slow build boots slowly) or time runs out.
    constexpr int kKills = 12;
    // Limits only the kills after the first twelve; those are carried out however long they take.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    // Multiplies the drawn lifetime. After two kills without new progress it is 2.25, so a draw of
    // 400 ms becomes 900 ms.
    double stretch = 1.0;
    for (int k = 0; k < kKills || (before.get("data_idle_first_bed_open") != 1 &&
                                   std::chrono::steady_clock::now() < deadline);
         ++k) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // Between fork and exec the child just redirects its output. It must not return into the
        // test, or two processes would go on running the same case.
        if (child == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            execl(GLOWFIX_BINARY, GLOWFIX_BINARY, "clinic-sim", "--hours", "100", "--data-dir",
                  data.c_str(), static_cast<char*>(nullptr));
            // Reached only when exec fails. _exit skips the exit handlers and stream buffers
            // copied from the parent, which would otherwise run or be written twice.
            _exit(127);
        }
        std::this_thread::sleep_for(
            std::chrono::milliseconds(static_cast<int>(lifetime(random) * stretch)));
        // SIGKILL cannot be caught, so the program gets no chance to save or tidy up on its way
        // out.
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so that it no longer writes to the store being
        // read, and leaves no zombie behind.
        waitpid(child, &status, 0);
        // The kill still counts towards the twelve, as continue goes through ++k, and the previous
        // save stays the one to compare with.
        if (!fs::exists(store)) {  // killed before the first save
            stretch *= 1.5;
            continue;
        }
        const ClinicSave after = readSave(store);
        ASSERT_TRUE(after.whole) << "kill " << k;
        // Equal values mean the last run saved nothing new, so the next one may live longer.
        if (after.values == before.values) stretch *= 1.5;
        for (int b = 0; b < 28; ++b) {
            const std::string on = ClinicSave::at("data_idle_bed_open_on", b);
            const std::string paid = ClinicSave::at("data_idle_bed_open_money", b);
            ASSERT_GE(after.get(on), before.get(on)) << on << " after kill " << k;
            // The money paid in is compared only while the bed's open state is unchanged; once the
            // bed opens, the sum is allowed to drop.
            if (after.get(on) == before.get(on)) {
                ASSERT_GE(after.get(paid), before.get(paid)) << paid << " after kill " << k;
            }
        }
        for (int f = 0; f < 7; ++f) {
            const std::string on = ClinicSave::at("data_idle_floor_open_on", f);
            const std::string paid = ClinicSave::at("data_idle_floor_open_money", f);
            ASSERT_GE(after.get(on), before.get(on)) << on << " after kill " << k;
            const std::string next = ClinicSave::at("data_idle_floor_open_on", f + 1);
            // For floors the state of the next index decides, not that of the floor itself: the
            // sum under f may drop when f + 1 opens. With f = 6 this asks for index 7, which reads
            // as 0 both times if it is not saved, so the sum is then still compared.
            if (after.get(next) == before.get(next)) {
                ASSERT_GE(after.get(paid), before.get(paid)) << paid << " after kill " << k;
            }
        }
        // These values may stay or rise from one kill to the next, but a fall in one of them ends
        // the test with its key and the kill's number.
        for (const char* key : {"data_idle_doctor_max", "data_idle_myself_speed",
                                "data_idle_doctor_speed", "data_idle_ope_speed", "data_idle_reward",
                                "data_idle_office_open", "data_idle_first_bed_open"})
            ASSERT_GE(after.get(key), before.get(key)) << key << " after kill " << k;
        for (int i = 0; i < 64; ++i) {
            const std::string bonus = ClinicSave::at("data_idle_bonus_status", i);
            ASSERT_GE(after.get(bonus), before.get(bonus)) << bonus << " after kill " << k;
        }
        // Each save becomes the measure for the next, so a loss is reported at the kill where it
        // first shows.
        before = after;
    }
    // If no run had ever saved anything, the comparisons above would have had nothing to find;
    // this makes sure that they did.
    EXPECT_EQ(before.get("data_idle_first_bed_open"), 1) << "the clinic made progress across kills";
}

}  // namespace
