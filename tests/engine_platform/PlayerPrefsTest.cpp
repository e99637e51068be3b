/*
 * Exercises the preference store against real SQLite files: typed values across a reopen,
 * transactions, unusable files and a writer killed in mid-save. The store is reached through
 * static calls and has one current file, so tests close it before they open it again or touch the
 * file through another connection. Each test works in its own temporary directory, and captured
 * log lines show what the store reported.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Matches a whole file name: the store's name, a stamp of eight and six digits, and an optional
// number that tells apart files set aside with the same stamp. The live prefs.sqlite does not
// match.
const std::regex& setAsideName() {
    static const std::regex r(R"(prefs\.sqlite\.corrupt-\d{8}T\d{6}Z(-\d+)?)");
    return r;
}

class PlayerPrefsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // An array and not a pointer to a literal, because mkdtemp writes the final name over the
        // X's.
        char tmpl[] = "/tmp/glowfix-prefs-XXXXXX";
        dir = mkdtemp(tmpl);
        path = (dir / "prefs.sqlite").string();
        Debug::setCapture(true);
        Debug::clearCaptured();
    }
    void TearDown() override {
        // Closed before the directory is removed, so no open database loses its file, and so the
        // next test does not inherit this one's values.
        PlayerPrefs::close();
        Debug::setCapture(false);
        Settings::reset();
        fs::remove_all(dir);
    }

    std::vector<fs::path> setAside() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (std::regex_match(e.path().filename().string(), setAsideName()))
                out.push_back(e.path());
        // Directory iteration has no defined order; sorting makes the result repeatable.
        std::sort(out.begin(), out.end());
        return out;
    }

    // Writes through a connection of its own, to build files the store itself would not produce.
    // sqlite3_open creates the file if it is missing. A failed ASSERT returns from this helper
    // only, and the calling test carries on.
    static void execSql(const std::string& file, const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    fs::path dir;
    std::string path;
};

TEST_F(PlayerPrefsTest, ValuesKeepTheirTypeAcrossReopen) {
    ASSERT_TRUE(PlayerPrefs::open(path));
    EXPECT_FALSE(PlayerPrefs::wasReset());
    PlayerPrefs::SetInt("data_money", 99999999);
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest int cannot be
    // given as one negated literal.
    PlayerPrefs::SetInt("neg", -2147483647 - 1);
    PlayerPrefs::SetFloat("data_volume", 0.1f);
    PlayerPrefs::SetString("data_dl_version", "1.0.0");
    // The quotes and the semicolon would break a statement that had the key pasted into its text.
    // The value is two characters of three UTF-8 bytes each.
    PlayerPrefs::SetString("it's \"quoted\"; DROP TABLE prefs; --", "\xe6\x97\xa5\xe6\x9c\xac");
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetInt("changed", 1);
    // Writing a key again with another type replaces both the value and the type.
    PlayerPrefs::SetString("changed", "now text");
    PlayerPrefs::close();
    EXPECT_EQ(PlayerPrefs::GetInt("data_money"), 0);  // closed: nothing cached

    ASSERT_TRUE(PlayerPrefs::open(path));
    EXPECT_EQ(PlayerPrefs::GetInt("data_money"), 99999999);
    EXPECT_EQ(PlayerPrefs::GetInt("neg"), -2147483647 - 1);
    // Exact equality on purpose: the float must come back unchanged, not merely close.
    EXPECT_EQ(PlayerPrefs::GetFloat("data_volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("data_dl_version"), "1.0.0");
    EXPECT_EQ(PlayerPrefs::GetString("it's \"quoted\"; DROP TABLE prefs; --"),
              "\xe6\x97\xa5\xe6\x9c\xac");
    // GetString gives an empty string for a missing key too, so only HasKey can tell a stored
    // empty text from none.
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("changed"), "now text");

    // Another type, or no key at all, reads as the default.
    EXPECT_EQ(PlayerPrefs::GetInt("data_volume", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("data_money", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("data_money", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("check"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("check"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("check"), "");
    EXPECT_FALSE(PlayerPrefs::HasKey("check"));

    PlayerPrefs::DeleteKey("data_money");
    // Checked at once and again after the reopen, since the key has to leave both the memory and
    // the file.
    EXPECT_FALSE(PlayerPrefs::HasKey("data_money"));
    PlayerPrefs::close();
    ASSERT_TRUE(PlayerPrefs::open(path));
    EXPECT_FALSE(PlayerPrefs::HasKey("data_money"));
    EXPECT_TRUE(PlayerPrefs::HasKey("data_volume"));
    PlayerPrefs::DeleteAll();
    PlayerPrefs::close();
    ASSERT_TRUE(PlayerPrefs::open(path));
    EXPECT_FALSE(PlayerPrefs::HasKey("data_volume"));
}

TEST_F(PlayerPrefsTest, CreatesTheDocumentedTable) {
    ASSERT_TRUE(PlayerPrefs::open(path));
    PlayerPrefs::SetInt("check", 1);
    PlayerPrefs::close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE name='prefs'", -1, &st,
                                 nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // SQLite keeps the text of the CREATE statement, so this comparison is sensitive to spacing
    // and to the order of columns. Rewording the store's statement fails here even if the table
    // would behave the same.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
                 "('int','float','text')), value NOT NULL)");
    // Finalized before st is used for the next query; sqlite3_close also refuses to close while a
    // statement is still open.
    sqlite3_finalize(st);
    ASSERT_EQ(
        sqlite3_prepare_v2(db, "SELECT type, value FROM prefs WHERE key='check'", -1, &st, nullptr),
        SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "int");
    EXPECT_EQ(sqlite3_column_int(st, 1), 1);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST_F(PlayerPrefsTest, RollbackUndoesMemoryAndFile) {
    ASSERT_TRUE(PlayerPrefs::open(path));
    PlayerPrefs::SetInt("a", 1);
    try {
        // The exception leaves the scope without a commit, so the destructor rolls back while the
        // stack unwinds. The old value of a returns and b, which was new, disappears.
        PlayerPrefs::Transaction save;
        PlayerPrefs::SetInt("a", 2);
        PlayerPrefs::SetInt("b", 2);
        throw std::runtime_error("save failed half way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(PlayerPrefs::inTransaction());
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    {
        // Reaching the end of the scope normally commits. No explicit call is needed.
        PlayerPrefs::Transaction save;
        PlayerPrefs::SetInt("a", 3);
    }
    PlayerPrefs::close();
    ASSERT_TRUE(PlayerPrefs::open(path));
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

// An unusable file is kept aside untouched under a new name, with one log
// line, and a fresh store takes its place; a second one never overwrites the first.
TEST_F(PlayerPrefsTest, UnusableFilesAreSetAsideAndAFreshStoreStarts) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    // The last two are valid databases: one lacks the type column, the other has the right columns
    // but no CHECK. A table is accepted by its definition and not just by its name.
    const Case cases[] = {
        {"not a database",
         [](const std::string& p) {
             std::ofstream(p) << std::string(4096, 'x') << "this is no database";
         }},
        {"prefs table of another shape",
         [](const std::string& p) {
             execSql(p,
                     "CREATE TABLE prefs(key TEXT, value TEXT); "
                     "INSERT INTO prefs VALUES('data_money','5')");
         }},
        {"prefs table without the type check",
         [](const std::string& p) {
             execSql(
                 p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL)");
         }},
    };
    // Grows by one per case, because the files set aside earlier stay in the directory. Cases that
    // run within the same second therefore need different names.
    std::size_t expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make(path);
        // Taken before the open, to show below that the file was moved whole and not rewritten.
        std::uintmax_t size = fs::file_size(path);
        Debug::clearCaptured();

        EXPECT_TRUE(PlayerPrefs::open(path));
        ASSERT_TRUE(PlayerPrefs::wasReset());
        ASSERT_TRUE(PlayerPrefs::lastRecovery().has_value());
        const PrefsRecovery& r = *PlayerPrefs::lastRecovery();
        EXPECT_TRUE(std::regex_match(fs::path(r.movedTo).filename().string(), setAsideName()))
            << r.movedTo;
        EXPECT_EQ(fs::file_size(r.movedTo), size);
        EXPECT_EQ(setAside().size(), ++expected);
        ASSERT_EQ(Debug::captured().size(), 1u);
        EXPECT_TRUE(Debug::capturedContains("is not a preference store"));
        EXPECT_TRUE(Debug::capturedContains(r.movedTo));

        EXPECT_EQ(PlayerPrefs::GetInt("data_money"), 0);
        PlayerPrefs::SetInt("data_money", 42);
        PlayerPrefs::close();
        // The replacement is an ordinary store: it opens again without another reset and has kept
        // the new value.
        ASSERT_TRUE(PlayerPrefs::open(path));
        EXPECT_FALSE(PlayerPrefs::wasReset());
        EXPECT_EQ(PlayerPrefs::GetInt("data_money"), 42);
        PlayerPrefs::close();
        fs::remove(path);
    }
}

// Stream-buffer iterators copy every byte, whitespace included, as the before and after comparison
// needs.
static std::string fileText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A file the player named is set aside only when this program made it; a stranger's
// file is refused and left exactly as it was.
TEST_F(PlayerPrefsTest, OnlyAFileThisProgramMadeIsSetAsideWhenThePlayerNamedIt) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        bool ours;
    };
    const Case cases[] = {
        {"a user's notes",
         [](const std::string& p) {
             std::ofstream(p) << "shopping: milk\n" << std::string(900, '-');
         },
         false},
        {"an unrelated database",
         [](const std::string& p) { execSql(p, "CREATE TABLE songs(title TEXT)"); }, false},
        {"a store of ours, damaged",
         [](const std::string& p) {
             // Builds a real store first, then overwrites 4096 bytes from offset 4096. The start
             // of the file, with the SQLite header, stays as the store wrote it, so the file can
             // still be recognised as its own though its contents are damaged.
             ASSERT_TRUE(PlayerPrefs::open(p));
             PlayerPrefs::SetInt("data_money", 5);
             PlayerPrefs::close();
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(4096);
             f << std::string(4096, '\x5a');
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make(path);
        const std::string before = fileText(path);
        Debug::clearCaptured();
        // With OwnFilesOnly an open can fail: it returns false and refusal() gives the reason,
        // where the plain open in the test above sets the file aside and starts afresh.
        const bool opened = PlayerPrefs::open(path, PlayerPrefs::Adoption::OwnFilesOnly);
        if (c.ours) {
            EXPECT_TRUE(opened);
            EXPECT_TRUE(PlayerPrefs::refusal().empty());
            ASSERT_EQ(setAside().size(), 1u);
            EXPECT_TRUE(fileText(setAside()[0].string()) == before);
        } else {
            EXPECT_FALSE(opened);
            EXPECT_NE(PlayerPrefs::refusal().find("not a preference store made by this game"),
                      std::string::npos)
                << PlayerPrefs::refusal();
            EXPECT_TRUE(fileText(path) == before) << "the file was changed";
            EXPECT_TRUE(setAside().empty());
        }
        PlayerPrefs::close();
        // Cleared after each case, since the checks above expect exactly one file set aside, or
        // none.
        for (const fs::path& aside : setAside()) fs::remove(aside);
        fs::remove(path);
    }
}

// The store's integers are 32-bit; a wider one in the file is refused with a line
// that names it, never read as another number (2^63-1 as -1).
TEST_F(PlayerPrefsTest, IntegersWiderThanTheStoreAreRefusedNotCut) {
    ASSERT_TRUE(PlayerPrefs::open(path));
    PlayerPrefs::SetInt("data_money", 1);
    PlayerPrefs::close();
    // Each value is just outside or far beyond 32 bits while its type still says int, so the
    // table's CHECK lets it in. Cut to the low 32 bits, 4294967295 would read as -1 and
    // -2147483649 as 2147483647.
    execSql(path,
            "INSERT INTO prefs VALUES('big', 'int', 9223372036854775807);"
            "INSERT INTO prefs VALUES('low', 'int', -2147483649);"
            "UPDATE prefs SET value = 4294967295 WHERE key = 'data_money'");
    Debug::clearCaptured();
    ASSERT_TRUE(PlayerPrefs::open(path));
    EXPECT_EQ(PlayerPrefs::GetInt("big", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("low", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("data_money", 7), 7);
    EXPECT_TRUE(
        Debug::capturedContains("big holds 9223372036854775807, outside the integer range"));
    EXPECT_TRUE(Debug::capturedContains("data_money holds 4294967295"));
}

// A writer killed at any moment of a loop of whole saves leaves the last whole
// save: every key of the file holds the same generation.
TEST_F(PlayerPrefsTest, KilledWriterLeavesOneWholeSave) {
    constexpr int kKeys = 535;
    for (int round = 0; round < 4; ++round) {
        // The child sends one byte through this pipe after its first commit, so the parent does
        // not kill it before a whole save exists.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        // The store is closed in the parent at this point in every round; a SQLite connection must
        // not be carried across a fork.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            PlayerPrefs::open(path);
            // Continues from the generation the previous round left, and from 0 in the first, so
            // the first save writes 1.
            int generation = PlayerPrefs::GetInt("key[0]");
            // Runs until the parent kills it. The child must not return from here, or it would go
            // on as a second test runner and remove the shared directory; its one way out is
            // _exit.
            for (bool told = false;; told = true) {
                ++generation;
                {
                    PlayerPrefs::Transaction save;
                    for (int k = 0; k < kKeys; ++k)
                        PlayerPrefs::SetInt("key[" + std::to_string(k) + "]", generation);
                }
                if (!told && write(ready[1], "g", 1) != 1) _exit(3);
            }
        }
        // With the parent's copy of the write end closed, a child that dies early makes the read
        // return 0 and fail the assertion instead of blocking for good.
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        // Waits of 3, 10, 17 and 24 ms, so the kill lands at different moments of the save loop.
        usleep(static_cast<useconds_t>(3000 + round * 7000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Confirms that the signal ended the child. Having waited for it also means no other
        // process holds the file when it is opened next.
        ASSERT_TRUE(WIFSIGNALED(status));

        ASSERT_TRUE(PlayerPrefs::open(path));
        EXPECT_FALSE(PlayerPrefs::wasReset());
        int generation = PlayerPrefs::GetInt("key[0]");
        EXPECT_GE(generation, 1);
        int mismatched = 0;
        // The default of -1 can never equal a generation of 1 or more, so a missing key counts as
        // a mismatch too.
        for (int k = 0; k < kKeys; ++k)
            if (PlayerPrefs::GetInt("key[" + std::to_string(k) + "]", -1) != generation)
                ++mismatched;
        EXPECT_EQ(mismatched, 0) << "round " << round << ", generation " << generation;
        PlayerPrefs::close();
    }
}

// Nothing is opened here: values and a committed transaction live in memory alone, and isOpen()
// stays false throughout.
TEST_F(PlayerPrefsTest, WithoutAFileTheStoreWorksInMemory) {
    PlayerPrefs::SetInt("a", 5);
    {
        PlayerPrefs::Transaction save;
        PlayerPrefs::SetFloat("b", 1.5f);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("b"), 1.5f);
    EXPECT_FALSE(PlayerPrefs::isOpen());
    PlayerPrefs::close();
}

}  // namespace
