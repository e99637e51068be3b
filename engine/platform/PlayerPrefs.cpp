#include "engine/platform/PlayerPrefs.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <variant>

#include "engine/core/Debug.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
    "('int','float','text')), value NOT NULL)";
// An update first, an insert only for a new key: a save rewrites keys that
// exist, and the update path is several times cheaper than an upsert.
constexpr const char* kUpdate = "UPDATE prefs SET type = ?2, value = ?3 WHERE key = ?1";
// The common case keeps the type; leaving that column alone skips its CHECK and halves the cost.
constexpr const char* kUpdateValue = "UPDATE prefs SET value = ?3 WHERE key = ?1 AND type = ?2";
constexpr const char* kInsert = "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
// Marks a file as made by this program ("GLFX"), so a damaged one can be told from a stranger's.
constexpr std::int32_t kApplicationId = 0x474C4658;
// Files SQLite keeps beside the store; they belong to it and move with it.
constexpr const char* kSidecars[] = {"-wal", "-shm", "-journal"};

struct Store {
    sqlite3* db = nullptr;
    sqlite3_stmt* update = nullptr;
    sqlite3_stmt* updateValue = nullptr;
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    std::string path;
    std::map<std::string, Value, std::less<>> cache;
    // Values as they were before the running transaction first touched them.
    std::map<std::string, std::optional<Value>, std::less<>> undo;
    int depth = 0;
    bool wasReset = false;
    std::optional<PrefsRecovery> recovery;
    std::string refusal;
    // A write (or the begin) of the running transaction failed: nothing more goes to the file
    // until it ends, so no part of a save lands on its own.
    bool txFailed = false;
    std::string txCause;
    int txCode = SQLITE_OK;
    // The file is behind the memory: the next save writes every value.
    bool fileBehind = false;
    // The file could not be opened for writing; saves try again now and then.
    bool reopenable = false;
    std::chrono::steady_clock::time_point lastReopen{};
    std::string problem;  // why progress is not being saved; empty while it is
    PlayerPrefs::ProblemListener listener;
};

Store& store() {
    static Store s;
    return s;
}

// ---- SQLite helpers ----------------------------------------------------------

struct OpenFailure {
    bool unusableFile = false;  // the file is there but is no preference store
    std::string reason;
};

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void finalizeStatements(Store& s) {
    // Finalizing a null statement does nothing, so this also works when preparation stopped
    // halfway.
    for (sqlite3_stmt** st : {&s.update, &s.updateValue, &s.insert, &s.remove, &s.removeAll}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
}

void closeDb(Store& s) {
    // Statements go first, because sqlite3_close_v2 keeps a connection alive until its last
    // statement is finalized.
    finalizeStatements(s);
    if (s.db) sqlite3_close_v2(s.db);
    s.db = nullptr;
}

bool isCorruptionCode(int rc) {
    // Extended result codes carry the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267,
    // and 267 & 0xff is 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Drops all white space and folds case, so layout does not matter when schema texts are compared:
// "CHECK (type IN" becomes "check(typein".
std::string normalized(std::string_view sql) {
    std::string out;
    for (char c : sql)
        if (!std::isspace(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string lower(const unsigned char* text) {
    std::string out = text ? reinterpret_cast<const char*>(text) : "";
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Whether the existing "prefs" table has exactly the store's columns and check.
bool hasStoreShape(sqlite3* db, const std::string& createSql) {
    if (normalized(createSql).find("check(typein('int','float','text'))") == std::string::npos)
        return false;
    struct Column {
        const char* name;
        const char* type;
        int notNull;
        int pk;
    };
    // Listed in table order, which the loop relies on. The key has notNull 0 because SQLite does
    // not imply NOT NULL for a text primary key.
    const Column expected[] = {{"key", "text", 0, 1}, {"type", "text", 1, 0}, {"value", "", 1, 0}};
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &st, nullptr) != SQLITE_OK)
        return false;
    std::size_t n = 0;
    bool ok = true;
    while (ok && sqlite3_step(st) == SQLITE_ROW) {
        // A fourth column makes the shape wrong; too few columns are caught by the count after the
        // loop.
        if (n >= std::size(expected)) {
            ok = false;
            break;
        }
        const Column& c = expected[n++];
        ok = lower(sqlite3_column_text(st, 1)) == c.name &&
             lower(sqlite3_column_text(st, 2)) == c.type &&
             sqlite3_column_int(st, 3) == c.notNull && sqlite3_column_int(st, 5) == c.pk;
    }
    sqlite3_finalize(st);
    return ok && n == std::size(expected);
}

bool holdsAnything(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master LIMIT 1", -1, &st, nullptr) !=
        SQLITE_OK)
        return true;
    const bool any = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    return any;
}

// Reads the schema without changing the file: an unreadable or wrongly shaped
// file must be set aside exactly as it was found.
std::optional<OpenFailure> checkSchema(sqlite3* db, bool& needsTable) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(
        db, "SELECT type, sql FROM sqlite_master WHERE name = 'prefs' COLLATE NOCASE", -1, &st,
        nullptr);
    if (rc != SQLITE_OK) return OpenFailure{isCorruptionCode(rc), sqlite3_errmsg(db)};
    rc = sqlite3_step(st);
    std::string kind, sql;
    if (rc == SQLITE_ROW) {
        kind = lower(sqlite3_column_text(st, 0));
        const unsigned char* text = sqlite3_column_text(st, 1);
        sql = text ? reinterpret_cast<const char*>(text) : "";
    }
    std::string err = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return OpenFailure{isCorruptionCode(rc), err};
    needsTable = rc == SQLITE_DONE;
    if (!needsTable && (kind != "table" || !hasStoreShape(db, sql)))
        return OpenFailure{true, "its prefs table has another shape"};
    // A store starts in an empty file; a database that holds other things is someone else's.
    if (needsTable && holdsAnything(db)) return OpenFailure{true, "it is another database"};
    return std::nullopt;
}

std::optional<OpenFailure> checkIntegrity(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
    if (rc != SQLITE_OK) return OpenFailure{isCorruptionCode(rc), sqlite3_errmsg(db)};
    // quick_check gives a single row "ok" for a sound database and rows describing problems
    // otherwise, so the first row decides.
    rc = sqlite3_step(st);
    std::string first = rc == SQLITE_ROW ? lower(sqlite3_column_text(st, 0)) : "";
    std::string err = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) return OpenFailure{isCorruptionCode(rc), err};
    if (first != "ok") return OpenFailure{true, "the database is damaged"};
    return std::nullopt;
}

// Synchronous NORMAL in WAL mode: every commit is atomic and survives a crash of
// the program; Save() checkpoints, which syncs to the disk. FULL or EXTRA may be
// chosen by setting for power-loss durability of every single commit.
std::string synchronousPragma() {
    std::string mode = Settings::get("prefs.synchronous", "NORMAL");
    for (char& c : mode) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Any other word falls back to NORMAL, so only three fixed words can reach the SQL text.
    if (mode != "FULL" && mode != "EXTRA") mode = "NORMAL";
    return "PRAGMA synchronous=" + mode;
}

std::optional<OpenFailure> configure(sqlite3* db, bool needsTable) {
    if (!exec(db, "PRAGMA journal_mode=WAL") || !exec(db, synchronousPragma().c_str()))
        return OpenFailure{isCorruptionCode(sqlite3_extended_errcode(db)), sqlite3_errmsg(db)};
    if (needsTable && !exec(db, kCreateTable))
        return OpenFailure{false, std::string("cannot create the table: ") + sqlite3_errmsg(db)};
    // Stores made before the mark get it too; a file that cannot take it fails its first save.
    exec(db, ("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str());
    return std::nullopt;
}

using Values = std::map<std::string, Value, std::less<>>;

// An integer beyond the store's 32-bit values is refused, never cut to another number.
std::optional<Value> intValue(sqlite3_stmt* st, const std::string& key) {
    const sqlite3_int64 v = sqlite3_column_int64(st, 2);
    if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
    Debug::LogError("PlayerPrefs: " + key + " holds " + std::to_string(v) +
                    ", outside the integer range; it reads as its default");
    return std::nullopt;
}

std::optional<OpenFailure> loadValues(sqlite3* db, Values& out) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &st, nullptr);
    if (rc != SQLITE_OK) return OpenFailure{isCorruptionCode(rc), sqlite3_errmsg(db)};
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(st, 0);
        if (!k) continue;
        std::string key = reinterpret_cast<const char*>(k);
        std::string type = lower(sqlite3_column_text(st, 1));
        if (type == "int") {
            if (std::optional<Value> v = intValue(st, key)) out[key] = *v;
        } else if (type == "float") {
            out[key] = static_cast<float>(sqlite3_column_double(st, 2));
        } else {
            const unsigned char* v = sqlite3_column_text(st, 2);
            out[key] = std::string(v ? reinterpret_cast<const char*>(v) : "");
        }
    }
    std::string err = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        out.clear();
        return OpenFailure{isCorruptionCode(rc), err};
    }
    return std::nullopt;
}

std::optional<OpenFailure> prepareStatements(Store& s) {
    // A non-zero result is an error, and the chain stops at the first one. Statements not reached
    // stay null, and tryOpen closes the rest.
    if (sqlite3_prepare_v3(s.db, kUpdate, -1, SQLITE_PREPARE_PERSISTENT, &s.update, nullptr) ||
        sqlite3_prepare_v3(s.db, kUpdateValue, -1, SQLITE_PREPARE_PERSISTENT, &s.updateValue,
                           nullptr) ||
        sqlite3_prepare_v3(s.db, kInsert, -1, SQLITE_PREPARE_PERSISTENT, &s.insert, nullptr) ||
        sqlite3_prepare_v3(s.db, kDelete, -1, SQLITE_PREPARE_PERSISTENT, &s.remove, nullptr) ||
        sqlite3_prepare_v3(s.db, kDeleteAll, -1, SQLITE_PREPARE_PERSISTENT, &s.removeAll, nullptr))
        return OpenFailure{false, sqlite3_errmsg(s.db)};
    return std::nullopt;
}

// Opens the store for writing. The values found are put in `values`, also when the file
// turns out to be read-only, so the player still sees the progress it holds.
std::optional<OpenFailure> tryOpen(Store& s, const std::string& path, Values& values) {
    int rc =
        sqlite3_open_v2(path.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        OpenFailure f{isCorruptionCode(rc), s.db ? sqlite3_errmsg(s.db) : sqlite3_errstr(rc)};
        closeDb(s);
        return f;
    }
    sqlite3_extended_result_codes(s.db, 1);
    sqlite3_busy_timeout(s.db, 2000);
    bool needsTable = false;
    std::optional<OpenFailure> failure = checkSchema(s.db, needsTable);
    if (!failure) failure = checkIntegrity(s.db);
    if (!failure && !needsTable) failure = loadValues(s.db, values);
    if (!failure && sqlite3_db_readonly(s.db, "main") == 1)
        failure = OpenFailure{false, "the file is read-only"};
    if (!failure) failure = configure(s.db, needsTable);
    if (!failure) failure = prepareStatements(s);
    if (failure) closeDb(s);
    return failure;
}

std::string fileUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
            uri += buf;
        } else {
            uri += c;
        }
    }
    return uri;
}

bool loadReadOnlyFrom(const std::string& uri, Values& values) {
    sqlite3* db = nullptr;
    bool ok = false;
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
        SQLITE_OK) {
        bool needsTable = false;
        ok = !checkSchema(db, needsTable) && !needsTable && !loadValues(db, values);
    }
    sqlite3_close_v2(db);
    return ok;
}

// The values of a store that cannot be opened for writing (a read-only file or mount): read
// with its log file when that can be done, else from the main file alone.
void loadReadOnly(const std::string& path, Values& values) {
    if (!loadReadOnlyFrom(fileUri(path), values))
        (void)loadReadOnlyFrom(fileUri(path) + "?immutable=1", values);
}

// Whether a file that is no usable store was made by this program (and may be set aside):
// it carries the mark, or it is a store from before the mark with its "prefs" table.
bool madeByUs(const std::string& path) {
    unsigned char header[100] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    if (std::string_view(reinterpret_cast<const char*>(header), 16) !=
        std::string_view("SQLite format 3\0", 16))
        return false;
    const std::int32_t id =
        static_cast<std::int32_t>((static_cast<std::uint32_t>(header[68]) << 24) |
                                  (header[69] << 16) | (header[70] << 8) | header[71]);
    if (id == kApplicationId) return true;
    if (id != 0) return false;
    sqlite3* db = nullptr;
    bool hasPrefs = false;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db,
                               "SELECT 1 FROM sqlite_master WHERE name = 'prefs' COLLATE NOCASE",
                               -1, &st, nullptr) == SQLITE_OK)
            hasPrefs = sqlite3_step(st) == SQLITE_ROW;
        sqlite3_finalize(st);
    }
    sqlite3_close_v2(db);
    return hasPrefs;
}

// ---- setting a file aside ----------------------------------------------------

std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// Renames without ever replacing an existing file.
bool renameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Only these two codes mean the flag is unsupported. Other errors return with errno intact,
    // because moveAside looks for EEXIST.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // File systems without RENAME_NOREPLACE: a hard link fails on an existing name.
    if (link(from.c_str(), to.c_str()) != 0) return false;
    return unlink(from.c_str()) == 0;
}

bool exists(const std::string& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link still counts as a taken name.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// Moves the store and its sidecar files to "<path>.corrupt-<stamp>[-n]".
std::string moveAside(const std::string& path) {
    const std::string base = path + ".corrupt-" + utcStamp();
    // The first try has no number and the second ends in "-2". A name is used only if the sidecar
    // names built from it are free as well, so the set stays together.
    for (int n = 1; n < 1000; ++n) {
        std::string target = n == 1 ? base : base + "-" + std::to_string(n);
        bool taken = exists(target);
        for (const char* side : kSidecars) taken = taken || exists(target + side);
        if (taken) continue;
        if (!renameNoReplace(path, target)) {
            // The name was taken between the check and the rename, so the next number is tried.
            // Other errors give up with an empty result, which the caller treats as not moved.
            if (errno == EEXIST) continue;
            return {};
        }
        for (const char* side : kSidecars)
            if (exists(path + side)) renameNoReplace(path + side, target + side);
        return target;
    }
    return {};
}

// ---- writing -----------------------------------------------------------------

void tellListener(Store& s) {
    if (s.listener) s.listener(s.problem);
}

// Said once per run of failures, with SQLite's own words for the first cause.
void noteFailure(Store& s, const std::string& cause) {
    if (!s.problem.empty()) return;
    s.problem = cause.empty() ? "unknown cause" : cause;
    Debug::LogError("PlayerPrefs: progress is not being saved to " + s.path + ": " + s.problem);
    tellListener(s);
}

void noteSaved(Store& s) {
    if (s.problem.empty()) return;
    s.problem.clear();
    Debug::Log("PlayerPrefs: progress is being saved to " + s.path + " again");
    tellListener(s);
}

void failTransaction(Store& s, const char* what) {
    if (s.txFailed) return;
    s.txFailed = true;
    s.txCode = sqlite3_extended_errcode(s.db);
    s.txCause = std::string("cannot ") + what + ": " + sqlite3_errmsg(s.db);
}

bool stepReset(sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    // Reset makes the statement reusable, and clearing the bindings drops the pointers to the
    // caller's text. The result comes from the step, taken before both.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_DONE;
}

void bindRow(sqlite3_stmt* st, std::string_view key, const Value& v) {
    // The update and insert statements number their parameters alike: 1 key, 2 type, 3 value.
    // SQLITE_STATIC makes no copy, so key and v must stay alive until stepReset has run.
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&v)) {
        sqlite3_bind_text(st, 2, "int", 3, SQLITE_STATIC);
        sqlite3_bind_int64(st, 3, *i);
    } else if (const float* f = std::get_if<float>(&v)) {
        sqlite3_bind_text(st, 2, "float", 5, SQLITE_STATIC);
        sqlite3_bind_double(st, 3, static_cast<double>(*f));
    } else {
        const std::string& t = std::get<std::string>(v);
        sqlite3_bind_text(st, 2, "text", 4, SQLITE_STATIC);
        sqlite3_bind_text(st, 3, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
    }
}

bool writing(const Store& s) {
    return s.db && !s.txFailed;
}

// The bound texts are only borrowed: the statement is reset before returning.
void writeRow(Store& s, std::string_view key, const Value& v, bool known, bool sameType) {
    if (!writing(s)) return;
    if (known) {
        sqlite3_stmt* st = sameType ? s.updateValue : s.update;
        bindRow(st, key, v);
        bool ok = stepReset(st);
        if (ok && sqlite3_changes(s.db) > 0) return;
        if (!ok) return failTransaction(s, "write a value");
    }
    bindRow(s.insert, key, v);
    if (!stepReset(s.insert)) failTransaction(s, "write a value");
}

void deleteRow(Store& s, std::string_view key) {
    if (!writing(s)) return;
    sqlite3_bind_text(s.remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (!stepReset(s.remove)) failTransaction(s, "delete a value");
}

// After a failed save the file holds an older whole save; this makes it the memory's again.
void rewriteAll(Store& s) {
    if (!writing(s)) return;
    if (!stepReset(s.removeAll)) return failTransaction(s, "delete all values");
    for (const auto& [key, value] : s.cache) {
        if (!writing(s)) return;
        bindRow(s.insert, key, value);
        if (!stepReset(s.insert)) failTransaction(s, "write a value");
    }
}

// Reopens a store that could not be written, at most once per retry interval; the memory
// is newer than the file, so the file is rewritten at the next commit.
void retryOpen(Store& s) {
    if (s.db || !s.reopenable) return;
    const auto now = std::chrono::steady_clock::now();
    const auto interval =
        std::chrono::duration<double>(Settings::getFloat("prefs.retry_seconds", 2.0f));
    if (s.lastReopen != std::chrono::steady_clock::time_point{} && now - s.lastReopen < interval)
        return;
    s.lastReopen = now;
    Values ignored;
    if (!tryOpen(s, s.path, ignored)) s.fileBehind = true;
}

void rememberForUndo(Store& s, std::string_view key) {
    // Only the first touch in a transaction counts: if a value goes 5, 6, 7, the 5 is kept. An
    // empty optional records that the key did not exist, so a rollback erases it.
    if (s.depth == 0 || s.undo.find(key) != s.undo.end()) return;
    auto it = s.cache.find(key);
    s.undo.emplace(std::string(key),
                   it == s.cache.end() ? std::nullopt : std::optional<Value>(it->second));
}

void set(std::string_view key, Value v) {
    Store& s = store();
    auto it = s.cache.find(key);
    if (it != s.cache.end() && it->second == v) return;  // unchanged: nothing to write
    // A single write is a save of its own.
    PlayerPrefs::Transaction single;
    rememberForUndo(s, key);
    const bool known = it != s.cache.end();
    writeRow(s, key, v, known, known && it->second.index() == v.index());
    if (it != s.cache.end())
        it->second = std::move(v);
    else
        s.cache.emplace(std::string(key), std::move(v));
}

// Returns null both for a missing key and for one stored as another type, so GetInt on a float
// value gives the default and does not convert. The pointer refers into the map and is valid only
// until that entry is changed or removed.
template <typename T>
const T* lookup(std::string_view key) {
    const Store& s = store();
    auto it = s.cache.find(key);
    return it == s.cache.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

// ---- open and close ----------------------------------------------------------

bool PlayerPrefs::open(const std::string& path, Adoption adoption) {
    close();
    Store& s = store();
    s.wasReset = false;
    s.recovery.reset();
    s.refusal.clear();
    s.path = path;
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);

    Values values;
    std::optional<OpenFailure> failure = tryOpen(s, path, values);
    if (failure && failure->unusableFile) {
        if (adoption == Adoption::OwnFilesOnly && !madeByUs(path)) {
            s.refusal = path + " is not a preference store made by this game (" + failure->reason +
                        "); it was left untouched";
            Debug::LogError("PlayerPrefs: " + s.refusal);
            s.path.clear();
            return false;
        }
        std::string movedTo = moveAside(path);
        s.wasReset = true;
        s.recovery = PrefsRecovery{path, movedTo, failure->reason};
        if (movedTo.empty()) {
            Debug::LogError("PlayerPrefs: " + path + " is not a preference store (" +
                            failure->reason +
                            ") and could not be moved aside; keeping preferences in memory");
            noteFailure(s, "it could not be moved aside");
            return false;
        }
        Debug::LogError("PlayerPrefs: " + path + " is not a preference store (" + failure->reason +
                        "); kept it as " + movedTo + " and started a fresh store");
        values.clear();
        failure = tryOpen(s, path, values);
    }
    if (failure && values.empty()) loadReadOnly(path, values);
    s.cache = std::move(values);
    if (failure) {
        Debug::LogError("PlayerPrefs: cannot open " + path + " (" + failure->reason +
                        "); keeping preferences in memory");
        // Saves try again, so progress goes to the file once the disk allows.
        s.reopenable = true;
        s.lastReopen = std::chrono::steady_clock::now();
        noteFailure(s, "cannot open the store: " + failure->reason);
        return false;
    }
    return true;
}

void PlayerPrefs::close() {
    Store& s = store();
    if (s.depth > 0) {
        s.depth = 1;
        commitTransaction();
    }
    closeDb(s);
    s.cache.clear();
    s.undo.clear();
    s.path.clear();
    s.txFailed = false;
    s.fileBehind = false;
    s.reopenable = false;
    s.lastReopen = {};
    s.problem.clear();
}

bool PlayerPrefs::isOpen() {
    return store().db != nullptr;
}
const std::string& PlayerPrefs::path() {
    return store().path;
}
const std::string& PlayerPrefs::refusal() {
    return store().refusal;
}
const std::string& PlayerPrefs::savingProblem() {
    return store().problem;
}
void PlayerPrefs::setProblemListener(ProblemListener listener) {
    store().listener = std::move(listener);
}
std::optional<int> PlayerPrefs::savedInt(std::string_view key) {
    Store& s = store();
    if (s.db && !s.fileBehind) {
        const int* v = lookup<int>(key);
        return v ? std::optional<int>(*v) : std::nullopt;
    }
    if (s.path.empty()) return std::nullopt;
    Values values;
    loadReadOnly(s.path, values);
    auto it = values.find(key);
    if (it == values.end() || !std::holds_alternative<int>(it->second)) return std::nullopt;
    return std::get<int>(it->second);
}

bool PlayerPrefs::wasReset() {
    return store().wasReset;
}
const std::optional<PrefsRecovery>& PlayerPrefs::lastRecovery() {
    return store().recovery;
}

// ---- values ------------------------------------------------------------------

void PlayerPrefs::SetInt(std::string_view key, int value) {
    set(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    set(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* v = lookup<int>(key);
    return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* v = lookup<float>(key);
    return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* v = lookup<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return store().cache.find(key) != store().cache.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& s = store();
    auto it = s.cache.find(key);
    if (it == s.cache.end()) return;
    Transaction single;
    rememberForUndo(s, key);
    deleteRow(s, key);
    s.cache.erase(it);
}

void PlayerPrefs::DeleteAll() {
    Store& s = store();
    Transaction single;
    for (const auto& [key, value] : s.cache) rememberForUndo(s, key);
    if (writing(s) && !stepReset(s.removeAll)) failTransaction(s, "delete all values");
    s.cache.clear();
}

void PlayerPrefs::Save() {
    Store& s = store();
    if (!s.db || s.depth > 0) return;
    // The commits are already in the log file; a checkpoint that fails is tried again next time.
    int rc = sqlite3_wal_checkpoint_v2(s.db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK)
        Debug::LogWarning("PlayerPrefs: cannot flush " + s.path + ": " + sqlite3_errmsg(s.db));
}

// ---- transactions ------------------------------------------------------------

void PlayerPrefs::beginTransaction() {
    Store& s = store();
    if (s.depth++ > 0) return;
    s.txFailed = false;
    s.txCause.clear();
    retryOpen(s);
    if (s.db && !exec(s.db, "BEGIN IMMEDIATE")) failTransaction(s, "begin a save");
}

void PlayerPrefs::commitTransaction() {
    Store& s = store();
    if (s.depth == 0 || --s.depth > 0) return;
    s.undo.clear();
    if (!s.db) {
        if (s.reopenable) s.fileBehind = true;
        return;
    }
    if (s.fileBehind) rewriteAll(s);
    if (!s.txFailed && !exec(s.db, "COMMIT")) failTransaction(s, "commit a save");
    if (s.txFailed) {
        // The memory keeps the new values; the file keeps the last whole save.
        if (!sqlite3_get_autocommit(s.db)) exec(s.db, "ROLLBACK");
        s.fileBehind = true;
        noteFailure(s, s.txCause);
        s.txFailed = false;
        // A file that turned read-only under us is opened again later.
        if ((s.txCode & 0xff) == SQLITE_READONLY) {
            closeDb(s);
            s.reopenable = true;
        }
        return;
    }
    s.fileBehind = false;
    noteSaved(s);
}

void PlayerPrefs::rollbackTransaction() {
    Store& s = store();
    if (s.depth == 0) return;
    s.depth = 0;
    for (auto& [key, old] : s.undo) {
        if (old)
            s.cache[key] = *old;
        else
            s.cache.erase(key);
    }
    s.undo.clear();
    s.txFailed = false;
    if (s.db && !sqlite3_get_autocommit(s.db)) exec(s.db, "ROLLBACK");
}

bool PlayerPrefs::inTransaction() {
    return store().depth > 0;
}

// The count is taken so that the destructor can tell a new exception from one already in flight:
// created during unwinding it starts at 1, and only a count of 2 then causes a rollback.
PlayerPrefs::Transaction::Transaction() : exceptionsAtStart_(std::uncaught_exceptions()) {
    beginTransaction();
}

PlayerPrefs::Transaction::~Transaction() {
    if (!open_) return;
    if (std::uncaught_exceptions() > exceptionsAtStart_)
        rollbackTransaction();
    else
        commitTransaction();
}

void PlayerPrefs::Transaction::commit() {
    if (!open_) return;
    // Cleared before the work, so the destructor does not end the transaction a second time.
    open_ = false;
    commitTransaction();
}

void PlayerPrefs::Transaction::rollback() {
    if (!open_) return;
    open_ = false;
    rollbackTransaction();
}

}  // namespace engine
