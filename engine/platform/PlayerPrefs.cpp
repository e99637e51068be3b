/*
 * Keeps typed preferences in a memory map and mirrors each change into an SQLite table. Opening
 * checks the file, loads its rows into the map and prepares the write statements; from then on
 * reads use only the map. A file that proves to be no preference store is renamed and a fresh one
 * is started, while other open failures leave the preferences in memory. Transactions nest by a
 * counter and keep the old values, so a rollback restores the map together with the file. All of
 * it shares one unlocked process-wide store.
 */
#include "engine/platform/PlayerPrefs.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <map>
#include <variant>

#include "engine/core/Debug.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

// hasStoreShape compares existing tables with this text and its columns, so the two must change
// together. The value column has no declared type, so SQLite stores integers, reals and text as
// they are bound.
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
// Files SQLite keeps beside the store; they belong to it and move with it.
constexpr const char* kSidecars[] = {"-wal", "-shm", "-journal"};

struct Store {
    // Null means memory only: values still work, and the write helpers return early. The prepared
    // statements below belong to this connection and must not outlive it.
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
    // Number of nested transactions. Only the step from 0 to 1 begins one in SQLite, and only the
    // step from 1 to 0 commits it.
    int depth = 0;
    bool writeFailing = false;
    // This flag and recovery survive close(), so the outcome of the last open can still be asked
    // for; the next open clears both.
    bool wasReset = false;
    std::optional<PrefsRecovery> recovery;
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

// Reads the schema without changing the file: an unreadable or wrongly shaped
// file must be set aside exactly as it was found.
std::optional<OpenFailure> checkSchema(sqlite3* db, bool& needsTable) {
    sqlite3_stmt* st = nullptr;
    // SQLite reads the file lazily, so a file that is not a database usually shows itself here and
    // not at the open. NOCASE matches SQLite's own rule for table names.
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
    // Copied before the statement is finalized, since later SQLite calls may replace the
    // connection's message.
    std::string err = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return OpenFailure{isCorruptionCode(rc), err};
    // No row means a new file or a database without this table. Both are accepted, and configure
    // adds the table. A view or index named prefs is refused by the kind check.
    needsTable = rc == SQLITE_DONE;
    if (!needsTable && (kind != "table" || !hasStoreShape(db, sql)))
        return OpenFailure{true, "its prefs table has another shape"};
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
    // Switching to WAL can change the file, which is why this runs only after the schema and
    // integrity checks have passed.
    if (!exec(db, "PRAGMA journal_mode=WAL") || !exec(db, synchronousPragma().c_str()))
        return OpenFailure{isCorruptionCode(sqlite3_extended_errcode(db)), sqlite3_errmsg(db)};
    // Failing to create the table does not mark the file as unusable, so it is reported but not
    // moved aside.
    if (needsTable && !exec(db, kCreateTable))
        return OpenFailure{false, std::string("cannot create the table: ") + sqlite3_errmsg(db)};
    return std::nullopt;
}

std::optional<OpenFailure> loadValues(Store& s) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(s.db, "SELECT key, type, value FROM prefs", -1, &st, nullptr);
    if (rc != SQLITE_OK) return OpenFailure{isCorruptionCode(rc), sqlite3_errmsg(s.db)};
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(st, 0);
        // A text primary key may hold NULL in SQLite; such a row has no usable name and is
        // skipped.
        if (!k) continue;
        std::string key = reinterpret_cast<const char*>(k);
        std::string type = lower(sqlite3_column_text(st, 1));
        if (type == "int") {
            s.cache[key] = static_cast<int>(sqlite3_column_int64(st, 2));
        } else if (type == "float") {
            s.cache[key] = static_cast<float>(sqlite3_column_double(st, 2));
        } else {
            const unsigned char* v = sqlite3_column_text(st, 2);
            s.cache[key] = std::string(v ? reinterpret_cast<const char*>(v) : "");
        }
    }
    std::string err = sqlite3_errmsg(s.db);
    sqlite3_finalize(st);
    // A read that breaks off drops the rows loaded so far, so no half-filled set of preferences
    // stays in memory.
    if (rc != SQLITE_DONE) {
        s.cache.clear();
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

std::optional<OpenFailure> tryOpen(Store& s, const std::string& path) {
    int rc =
        sqlite3_open_v2(path.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite may hand out a connection even when opening fails. Its message is copied before
        // closeDb releases it.
        OpenFailure f{isCorruptionCode(rc), s.db ? sqlite3_errmsg(s.db) : sqlite3_errstr(rc)};
        closeDb(s);
        return f;
    }
    sqlite3_extended_result_codes(s.db, 1);
    // Waits up to 2000 ms for another connection's lock before a call fails as busy.
    sqlite3_busy_timeout(s.db, 2000);
    bool needsTable = false;
    // The order matters: the reading checks come before configure changes the file, and loading
    // and preparing need the table that configure may create. The first failure skips the
    // remaining steps and closes the connection.
    std::optional<OpenFailure> failure = checkSchema(s.db, needsTable);
    if (!failure) failure = checkIntegrity(s.db);
    if (!failure) failure = configure(s.db, needsTable);
    if (!failure) failure = loadValues(s);
    if (!failure) failure = prepareStatements(s);
    if (failure) closeDb(s);
    return failure;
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

void reportWrite(Store& s, bool ok, const char* what) {
    // A success ends the run of failures, so the next failure is logged again.
    if (ok) {
        s.writeFailing = false;
        return;
    }
    // One line per run of failures, not one per key.
    if (!s.writeFailing)
        Debug::LogError(std::string("PlayerPrefs: cannot ") + what + " in " + s.path + ": " +
                        sqlite3_errmsg(s.db));
    s.writeFailing = true;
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

// The bound texts are only borrowed: the statement is reset before returning.
void writeRow(Store& s, std::string_view key, const Value& v, bool known, bool sameType) {
    if (!s.db) return;
    if (known) {
        sqlite3_stmt* st = sameType ? s.updateValue : s.update;
        bindRow(st, key, v);
        bool ok = stepReset(st);
        // An update that matches no row also succeeds, with 0 changes. The map can hold a key the
        // file lacks, for example after a failed write, so that case goes on to the insert.
        if (ok && sqlite3_changes(s.db) > 0) return reportWrite(s, true, "write a value");
        if (!ok) return reportWrite(s, false, "write a value");
    }
    bindRow(s.insert, key, v);
    reportWrite(s, stepReset(s.insert), "write a value");
}

void deleteRow(Store& s, std::string_view key) {
    if (!s.db) return;
    sqlite3_bind_text(s.remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    reportWrite(s, stepReset(s.remove), "delete a value");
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
    // Variants are equal only if the type matches too, so storing float 1.0 over int 1 is a change
    // and is written.
    if (it != s.cache.end() && it->second == v) return;  // unchanged: nothing to write
    rememberForUndo(s, key);
    const bool known = it != s.cache.end();
    // Runs before the map changes, because it compares the old type with the new one and v is
    // moved away afterwards. The map takes the new value even if the write fails.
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

bool PlayerPrefs::open(const std::string& path) {
    // Finishes the previous store first, including a commit of its open transaction, before the
    // state is reused.
    close();
    Store& s = store();
    s.wasReset = false;
    s.recovery.reset();
    s.path = path;
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);

    std::optional<OpenFailure> failure = tryOpen(s, path);
    // Only a file judged to be no preference store is moved. One that is locked or may not be
    // opened stays where it is.
    if (failure && failure->unusableFile) {
        std::string movedTo = moveAside(path);
        s.wasReset = true;
        s.recovery = PrefsRecovery{path, movedTo, failure->reason};
        if (movedTo.empty()) {
            Debug::LogError("PlayerPrefs: " + path + " is not a preference store (" +
                            failure->reason +
                            ") and could not be moved aside; keeping preferences in memory");
            return false;
        }
        Debug::LogError("PlayerPrefs: " + path + " is not a preference store (" + failure->reason +
                        "); kept it as " + movedTo + " and started a fresh store");
        // The path is free now, so this second attempt creates a new, empty store there.
        failure = tryOpen(s, path);
    }
    if (failure) {
        Debug::LogError("PlayerPrefs: cannot open " + path + " (" + failure->reason +
                        "); keeping preferences in memory");
        return false;
    }
    return true;
}

void PlayerPrefs::close() {
    Store& s = store();
    if (s.depth > 0) {
        // Collapses the nested levels into one, so the single call below really commits and does
        // not just leave an inner level.
        s.depth = 1;
        commitTransaction();
    }
    closeDb(s);
    s.cache.clear();
    s.undo.clear();
    s.path.clear();
    s.writeFailing = false;
}

bool PlayerPrefs::isOpen() {
    return store().db != nullptr;
}
const std::string& PlayerPrefs::path() {
    return store().path;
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
    // Must run while the value is still in the map, since that is where the undo copy comes from.
    rememberForUndo(s, key);
    deleteRow(s, key);
    s.cache.erase(it);
}

void PlayerPrefs::DeleteAll() {
    Store& s = store();
    // Saves each value not already remembered in this transaction; outside one the calls do
    // nothing.
    for (const auto& [key, value] : s.cache) rememberForUndo(s, key);
    if (s.db) reportWrite(s, stepReset(s.removeAll), "delete all values");
    s.cache.clear();
}

void PlayerPrefs::Save() {
    Store& s = store();
    // Writes already reach the database as they are made, so this only moves the log into the main
    // file. Inside a transaction it does nothing.
    if (!s.db || s.depth > 0) return;
    // A passive checkpoint does not wait for other readers or writers; it copies as much of the
    // log as it can.
    int rc = sqlite3_wal_checkpoint_v2(s.db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    reportWrite(s, rc == SQLITE_OK, "flush the store");
}

// ---- transactions ------------------------------------------------------------

void PlayerPrefs::beginTransaction() {
    Store& s = store();
    // The depth rises even without a database, so undo also works for preferences kept in memory.
    if (s.depth++ > 0 || !s.db) return;
    // IMMEDIATE takes the write lock now, so a conflict with another writer shows here and not at
    // a later write.
    reportWrite(s, exec(s.db, "BEGIN IMMEDIATE"), "begin a transaction");
}

void PlayerPrefs::commitTransaction() {
    Store& s = store();
    // A commit without a matching begin is ignored, and an inner commit only lowers the depth:
    // from 2 to 1 nothing is written yet.
    if (s.depth == 0 || --s.depth > 0) return;
    s.undo.clear();
    // Autocommit is on when no SQLite transaction is active, for example because BEGIN failed; a
    // COMMIT would then be an error.
    if (!s.db || sqlite3_get_autocommit(s.db)) return;
    bool ok = exec(s.db, "COMMIT");
    if (!ok) exec(s.db, "ROLLBACK");
    // The memory keeps the new values; the file keeps the last whole save.
    reportWrite(s, ok, "commit a save");
}

void PlayerPrefs::rollbackTransaction() {
    Store& s = store();
    if (s.depth == 0) return;
    // Ends every level at once, whatever the nesting. Commits that outer levels still make then
    // find depth 0 and do nothing.
    s.depth = 0;
    for (auto& [key, old] : s.undo) {
        if (old)
            s.cache[key] = *old;
        else
            s.cache.erase(key);
    }
    s.undo.clear();
    // SQLite may have rolled back on its own after an error, so this is sent only while a
    // transaction is active.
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
