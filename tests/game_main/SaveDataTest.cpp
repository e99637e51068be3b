// Save data: the key list, the reset and continue paths, a fresh install and a
// second start, unusable preference files, and a save interrupted by a kill.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <thread>
#include <variant>

#include "MainSceneFixture.h"
#include "game/main/SaveData.h"

namespace {

using game::SaveData;
using Value = std::variant<long long, double, std::string>;

// Every row of a closed store file, read straight from SQLite.
std::map<std::string, Value> readStoreFile(const std::string& path) {
    std::map<std::string, Value> rows;
    sqlite3* db = nullptr;
    // Read-only mode does not create a missing file. SQLite can hand back a handle even when
    // opening fails, so it is closed on this path too. The caller then gets an empty map, and
    // rows.at() on it throws.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* st = nullptr;
    // If the statement cannot be prepared, st stays null: the loop is skipped, finalize accepts
    // the null, and the result is an empty map.
    sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        std::string type = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        // The type column picks the variant alternative, so a std::get in a test checks the stored
        // type as well as the value: a number saved as "float" makes std::get<long long> throw.
        if (type == "int")
            rows[key] = static_cast<long long>(sqlite3_column_int64(st, 2));
        else if (type == "float")
            rows[key] = sqlite3_column_double(st, 2);
        else
            rows[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

TEST(SaveDataKeys, FiveHundredThirtyFiveKeysInSaveOrder) {
    const auto& keys = SaveData::keys();
    // Fatal on a mismatch, because the table below indexes the list up to position 534.
    ASSERT_EQ(keys.size(), 535u);
    // The set drops duplicates, so equal sizes prove that no two keys share a name. A shared name
    // would make one field overwrite another in the store.
    std::set<std::string> unique;
    for (const auto& k : keys) unique.insert(k.name);
    EXPECT_EQ(unique.size(), keys.size());
    // The "check" marker is stored beside the listed keys, which is why a complete file has 536
    // rows and not 535.
    EXPECT_EQ(unique.count("check"), 0u);

    struct Expect {
        std::size_t at;
        const char* name;
        SaveData::Type type;
    };
    // Samples the places where the order changes. Paired arrays are interleaved by index: the box
    // items start at 7 and 8, so index 29 of the second array lies at 8 + 2 * 29 = 66.
    const Expect table[] = {
        {0, "data_active_count", SaveData::Type::Int},
        {1, "data_dl_version", SaveData::Type::Text},
        {2, "data_volume", SaveData::Type::Float},
        {6, "data_money", SaveData::Type::Int},
        {7, "data_box_items_on[0]", SaveData::Type::Int},
        {8, "data_box_items_index[0]", SaveData::Type::Int},
        {66, "data_box_items_index[29]", SaveData::Type::Int},
        {67, "data_day_start_count[0]", SaveData::Type::Int},
        {68, "data_day_complete_count[0]", SaveData::Type::Int},
        {69, "data_day_show_idle[0]", SaveData::Type::Int},
        {187, "data_idle_floor_open_on[0]", SaveData::Type::Int},
        {188, "data_idle_floor_open_money[0]", SaveData::Type::Int},
        {315, "data_idle_bed_open_on[0]", SaveData::Type::Int},
        {443, "data_idle_bonus_status[0]", SaveData::Type::Int},
        {507, "data_idle_office_open", SaveData::Type::Int},
        {518, "data_idle_play_time", SaveData::Type::Float},
        {519, "data_item_selected[0]", SaveData::Type::Int},
        {534, "data_item_selected[15]", SaveData::Type::Int},
    };
    for (const auto& e : table) {
        EXPECT_EQ(keys[e.at].name, e.name) << "at " << e.at;
        EXPECT_EQ(keys[e.at].type, e.type) << e.name;
    }
}

using SaveDataTest = MainSceneFixture;

TEST_F(SaveDataTest, FreshInstallThenSecondStart) {
    // The store has no "check" yet, so this start takes the reset path and reports the installed
    // version once.
    boot(3);
    EXPECT_EQ(logCount("=== RESET DATA ==="), 1);
    EXPECT_EQ(eventCount("dl_version"), 1);
    ASSERT_EQ(analytics->events().front().name, "dl_version");
    EXPECT_EQ(std::get<std::string>(analytics->events().front().params.at("dl_version")), "1.4.2");
    EXPECT_FALSE(traced("save").empty());

    // The world is destroyed and the store closed before the file is read, so the separate SQLite
    // connection sees a finished file.
    world.reset();
    engine::PlayerPrefs::close();
    auto rows = readStoreFile(prefsPath());
    // The 535 listed keys plus "check".
    EXPECT_EQ(rows.size(), 536u);
    EXPECT_EQ(std::get<long long>(rows.at("check")), 1);
    EXPECT_EQ(std::get<double>(rows.at("data_volume")), 1.0);
    EXPECT_EQ(std::get<long long>(rows.at("data_vib")), 1);
    EXPECT_EQ(std::get<long long>(rows.at("data_active_count")), 1);
    // Floor 0 is open from the beginning and floor 1 is not; a new player would otherwise start
    // with no floor.
    EXPECT_EQ(std::get<long long>(rows.at("data_idle_floor_open_on[0]")), 1);
    EXPECT_EQ(std::get<long long>(rows.at("data_idle_floor_open_on[1]")), 0);
    EXPECT_EQ(std::get<std::string>(rows.at("data_dl_version")), "1.4.2");

    // The app was updated in between: the player keeps the version they started with.
    engine::Settings::set("app.version", "2.0.0");
    // Drops the first start's log lines, so the counts below belong to the second start alone.
    engine::Debug::clearCaptured();
    openStore();
    boot(3);
    EXPECT_EQ(logCount("=== CONTINUE DATA ==="), 1);
    EXPECT_EQ(logCount("=== RESET DATA ==="), 0);
    EXPECT_EQ(eventCount("dl_version"), 0);
    EXPECT_EQ(main().data_dl_version, "1.4.2");
    // The first start stored 1 and this one adds 1; the next line checks that the new count also
    // reached the store.
    EXPECT_EQ(main().data_active_count, 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("data_active_count"), 2);
}

TEST_F(SaveDataTest, StoreHoldingOnlyCheckReadsZeroes) {
    // "check" alone selects the continue path. Missing keys then read as 0 or an empty text, not
    // as the fresh-install values, which are 1 for both volume and vibration.
    engine::PlayerPrefs::SetInt("check", 1);
    boot(1);
    EXPECT_EQ(logCount("=== CONTINUE DATA ==="), 1);
    const auto& m = main();
    EXPECT_EQ(m.data_money, 0);
    EXPECT_EQ(m.data_current_day_index, 0);
    EXPECT_EQ(m.data_volume, 0.0f);  // sound off
    EXPECT_EQ(m.data_vib, 0);        // vibration off
    EXPECT_EQ(m.data_dl_version, "");
    // The missing start count reads as 0 and this start adds 1.
    EXPECT_EQ(m.data_active_count, 1);
}

// Each key gets its own value; a continue start must read each into its field
// and write it back under the same key (the start count and floor 0 aside).
TEST_F(SaveDataTest, EveryKeyRoundTripsThroughItsField) {
    const auto& keys = SaveData::keys();
    engine::PlayerPrefs::SetInt("check", 1);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The value comes from the key's position, so two swapped fields show up at once:
        // data_volume at position 2 gets 102.5, data_dl_version at position 1 gets "v101".
        const int v = static_cast<int>(i) + 100;
        switch (keys[i].type) {
            case SaveData::Type::Int:
                engine::PlayerPrefs::SetInt(keys[i].name, v);
                break;
            case SaveData::Type::Float:
                // The half shows that the value is not cut to an integer on the way. It is exact
                // in a float, so widening it to double later adds no error.
                engine::PlayerPrefs::SetFloat(keys[i].name, static_cast<float>(v) + 0.5f);
                break;
            case SaveData::Type::Text:
                engine::PlayerPrefs::SetString(keys[i].name, "v" + std::to_string(v));
                break;
        }
    }
    boot(1);
    // data_money is at position 6, hence 106. This checks the loaded field itself, before the file
    // is read back.
    EXPECT_EQ(main().data_money, 106);
    world.reset();
    engine::PlayerPrefs::close();
    auto rows = readStoreFile(prefsPath());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto& name = keys[i].name;
        long long expected = static_cast<long long>(i) + 100;
        // The two keys a start changes by itself: the start count goes from 100 to 101, and floor
        // 0 is set to open whatever was stored.
        if (name == "data_active_count") expected += 1;
        if (name == "data_idle_floor_open_on[0]") expected = 1;
        switch (keys[i].type) {
            case SaveData::Type::Int:
                EXPECT_EQ(std::get<long long>(rows.at(name)), expected) << name;
                break;
            case SaveData::Type::Float:
                EXPECT_DOUBLE_EQ(std::get<double>(rows.at(name)),
                                 static_cast<double>(expected) + 0.5)
                    << name;
                break;
            case SaveData::Type::Text:
                EXPECT_EQ(std::get<std::string>(rows.at(name)), "v" + std::to_string(expected))
                    << name;
                break;
        }
    }
}

// A file that is no preference store is set aside by the store; the game then
// takes the reset path and plays on with a fresh save.
TEST_F(SaveDataTest, UnusablePreferenceFileStartsAFreshSave) {
    // Each case writes its own kind of bad file. The lambdas capture nothing, so they convert to
    // plain function pointers.
    struct Case {
        const char* what;
        void (*make)(const std::string& path);
    };
    const Case cases[] = {
        {"not SQLite",
         [](const std::string& path) {
             // The temporary stream is closed at the end of this statement, so the text is in the
             // file before the store opens it.
             std::ofstream(path, std::ios::binary) << "this is not a database\n";
         }},
        {"prefs table of another shape",
         [](const std::string& path) {
             sqlite3* db = nullptr;
             sqlite3_open(path.c_str(), &db);
             // A valid database whose table has the right name but other columns. It even holds a
             // 'check' row, so accepting it would wrongly look like a save to continue.
             sqlite3_exec(
                 db, "CREATE TABLE prefs(k TEXT, v INTEGER); INSERT INTO prefs VALUES('check', 1);",
                 nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // World and store are let go before the directory is deleted; an open store would keep
        // working on the removed file.
        world.reset();
        engine::PlayerPrefs::close();
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        c.make(prefsPath());
        engine::Debug::clearCaptured();
        openStore();
        // Checked before the boot, because setting the file aside is the work of opening the
        // store, not of the game's start.
        EXPECT_TRUE(engine::PlayerPrefs::wasReset());
        boot(3);
        EXPECT_EQ(logCount("=== RESET DATA ==="), 1);
        EXPECT_EQ(main().data_volume, 1.0f);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("check"), 1);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("data_active_count"), 1);
        // Counts the file names containing "corrupt" by adding each comparison as 0 or 1. One is
        // enough, since more than one file may be set aside.
        int keptAside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            keptAside += entry.path().filename().string().find("corrupt") != std::string::npos;
        EXPECT_GE(keptAside, 1);
    }
}

// Writes save after save, each one stamping its number into every field.
[[noreturn]] void saveForever(const std::string& path, int readyFd) {
    engine::PlayerPrefs::open(path);
    game::MainCode m;
    m.loadData();  // a new store: the first save also writes "check"
    for (int n = 1;; ++n) {
        // Every field gets the same number, so a save that was only partly written would show as a
        // mix of two numbers.
        m.data_active_count = m.data_reward_show_count = m.data_current_day_index = m.data_money =
            n;
        m.data_vib = m.data_idle_office_open = m.data_idle_office_first = m.data_idle_doctor_max =
            n;
        m.data_idle_myself_speed = m.data_idle_doctor_speed = m.data_idle_ope_speed =
            m.data_idle_reward = n;
        m.data_idle_first_bed_open = m.data_idle_first_floor_all_bed_open =
            m.data_idle_show_fukidasi = n;
        m.data_idle_show_fukidasi_count = n;
        m.data_volume = m.data_idle_play_time = static_cast<float>(n);
        m.data_dl_version = std::to_string(n);
        // Overwrites the elements and keeps each array's length, so every save writes the same set
        // of keys.
        for (auto* v :
             {&m.data_box_items_on, &m.data_box_items_index, &m.data_day_start_count,
              &m.data_day_complete_count, &m.data_day_show_idle, &m.data_idle_floor_open_on,
              &m.data_idle_floor_open_money, &m.data_idle_bed_open_on, &m.data_idle_bed_open_money,
              &m.data_idle_bonus_status, &m.data_item_selected})
            std::fill(v->begin(), v->end(), n);
        m.saveData();
        // Tells the parent once, after the third saveData() has returned, that full saves exist
        // and the kill may come.
        if (n == 3) {
            const char ready = 1;
            (void)!write(readyFd, &ready, 1);
        }
    }
}

TEST(SaveCrash, KilledInTheMiddleOfSavesLeavesAWholeSave) {
    // Outlives all rounds; the end of each round empties and recreates the directory, so the next
    // child starts with a new store.
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        // The child opens the store itself after the fork, because an SQLite connection must not
        // be carried across one.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            // Does not return, so the child cannot run on into the parent's part of the loop.
            saveForever(path, fds[1]);
        }
        // The parent gives up its copy of the write end. If the child dies early, read() then
        // returns 0 and the assertion fails, where it would otherwise block forever.
        close(fds[1]);
        char ready = 0;
        ASSERT_EQ(read(fds[0], &ready, 1), 1);
        close(fds[0]);
        // Waits 3, 10, 17 and 24 ms in the four rounds, so the kill lands at different points of
        // the save loop.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + 7 * round));
        // SIGKILL cannot be caught, so the child gets no chance to finish a save or close the
        // store.
        kill(child, SIGKILL);
        int status = 0;
        // Reaps the child, which also makes sure it is gone before its file is read. The assertion
        // below then proves it died from the signal and did not exit by itself.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        // Every key of the last committed save carries the same number.
        auto rows = readStoreFile(path);
        ASSERT_EQ(rows.size(), 536u);
        // Any key could supply the number, since all of them must match it.
        const long long n = std::get<long long>(rows.at("data_money"));
        // The ready byte came after save 3, so an older number would mean that a finished save was
        // lost.
        EXPECT_GE(n, 3);
        for (const auto& key : SaveData::keys()) {
            const Value& v = rows.at(key.name);
            switch (key.type) {
                case SaveData::Type::Int:
                    EXPECT_EQ(std::get<long long>(v), n) << key.name;
                    break;
                case SaveData::Type::Float:
                    EXPECT_EQ(std::get<double>(v), static_cast<double>(n)) << key.name;
                    break;
                case SaveData::Type::Text:
                    EXPECT_EQ(std::get<std::string>(v), std::to_string(n)) << key.name;
                    break;
            }
        }
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
    }
}

}  // namespace
