// Feeds arbitrary rows into a preference store file and loads the game's save
// from it: values of the wrong type, out of range or of any size must load as
// something the game can play with. One row per line:
//   <binding> key TAB type TAB value   with binding i (int64), f (double), t (text), b (blob).
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/PlayerPrefs.h"
#include "fuzz/FuzzTarget.h"
#include "game/main/MainCode.h"

namespace {

constexpr const char* kSchema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
    "('int','float','text')), value NOT NULL)";

void bindValue(sqlite3_stmt* st, char binding, const std::string& value) {
    switch (binding) {
        case 'i':
            sqlite3_bind_int64(st, 3, std::strtoll(value.c_str(), nullptr, 10));
            break;
        case 'f':
            sqlite3_bind_double(st, 3, std::strtod(value.c_str(), nullptr));
            break;
        case 'b':
            sqlite3_bind_blob(st, 3, value.data(), static_cast<int>(value.size()),
                              SQLITE_TRANSIENT);
            break;
        default:
            sqlite3_bind_text(st, 3, value.data(), static_cast<int>(value.size()),
                              SQLITE_TRANSIENT);
    }
}

void insertRow(sqlite3_stmt* st, std::string_view line) {
    if (line.empty()) return;
    const char binding = line.front();
    line.remove_prefix(1);
    const std::size_t a = line.find('\t');
    const std::size_t b = a == std::string_view::npos ? a : line.find('\t', a + 1);
    if (b == std::string_view::npos) return;
    const std::string key(line.substr(0, a)), type(line.substr(a + 1, b - a - 1)),
        value(line.substr(b + 1));
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, type.data(), static_cast<int>(type.size()), SQLITE_TRANSIENT);
    bindValue(st, binding, value);
    (void)sqlite3_step(st);  // a row the table refuses is simply not there
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
}

void writeStore(const std::string& path, std::string_view rows) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
        sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES (?, ?, ?)", -1, &st,
                               nullptr) == SQLITE_OK) {
            for (std::size_t start = 0; start <= rows.size();) {
                std::size_t end = rows.find('\n', start);
                if (end == std::string_view::npos) end = rows.size();
                insertRow(st, rows.substr(start, end - start));
                start = end + 1;
            }
            sqlite3_finalize(st);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

}  // namespace

GLOWFIX_FUZZ_TARGET(prefs_values) {
    static const std::string path = (std::filesystem::temp_directory_path() /
                                     ("glowfix-fuzz-prefs-" + std::to_string(::getpid())))
                                        .string();
    writeStore(path, fuzz::textOf(bytes, size));
    engine::PlayerPrefs::open(path);
    {
        game::MainCode main;
        main.loadData();
    }
    const bool setAside = engine::PlayerPrefs::wasReset();
    engine::PlayerPrefs::close();
    // Leave nothing behind in the temporary folder, not even a store set aside.
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(path + suffix, ec);
    if (setAside)
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(path).parent_path(), ec))
            if (entry.path().string().rfind(path + ".corrupt", 0) == 0)
                std::filesystem::remove(entry.path(), ec);
    return 0;
}
