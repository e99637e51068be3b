// The store on a failing disk: an SQLite file system shim fails the k-th write or
// sync of a save, or every write while the disk is "full". After each failure the
// file holds the save before or after, never a part; the player's progress stays
// in memory, the cause is said once, and the next save that can land writes all.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// ---- the shim: the default file system, with writes and syncs that fail on demand ----------

struct Faults {
    int ops = 0;              // writes and syncs so far
    int failAt = 0;           // the op that fails (1-based); 0: none
    bool full = false;        // every write fails, as on a full disk
    bool refuseOpen = false;  // opening for writing fails, as on a read-only mount
};
// Shared by the shim's callbacks and the tests. SetUp and TearDown both reset it, so a fault armed
// in one test never reaches the next.
Faults g_faults;

// SQLite allocates szOsFile bytes per open file and knows only the base part. base must stay the
// first member, because the same pointer is cast between sqlite3_file and ShimFile. real points at
// the default system's own file object, stored right behind this struct.
struct ShimFile {
    sqlite3_file base;
    sqlite3_file* real;
};
// The file system that was the default before the shim. Null means the shim is not installed yet.
sqlite3_vfs* g_real = nullptr;

sqlite3_file* real(sqlite3_file* f) {
    return reinterpret_cast<ShimFile*>(f)->real;
}

// Counts each call before comparing, so ops is at least 1 here and a failAt of 0 never matches.
// With failAt 3 the first two calls pass, the third fails and later ones pass again.
bool failNow() {
    ++g_faults.ops;
    return g_faults.ops == g_faults.failAt;
}

int shimClose(sqlite3_file* f) {
    return real(f)->pMethods->xClose(real(f));
}
int shimRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
    return real(f)->pMethods->xRead(real(f), b, n, o);
}
int shimWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    // failNow() stands first so that a write is counted even while the disk is full. Syncs ignore
    // full and fail only by number.
    if (failNow() || g_faults.full) return SQLITE_FULL;
    return real(f)->pMethods->xWrite(real(f), b, n, o);
}
int shimTruncate(sqlite3_file* f, sqlite3_int64 n) {
    return real(f)->pMethods->xTruncate(real(f), n);
}
int shimSync(sqlite3_file* f, int flags) {
    if (failNow()) return SQLITE_IOERR_FSYNC;
    return real(f)->pMethods->xSync(real(f), flags);
}
int shimFileSize(sqlite3_file* f, sqlite3_int64* n) {
    return real(f)->pMethods->xFileSize(real(f), n);
}
int shimLock(sqlite3_file* f, int l) {
    return real(f)->pMethods->xLock(real(f), l);
}
int shimUnlock(sqlite3_file* f, int l) {
    return real(f)->pMethods->xUnlock(real(f), l);
}
int shimCheckLock(sqlite3_file* f, int* r) {
    return real(f)->pMethods->xCheckReservedLock(real(f), r);
}
int shimControl(sqlite3_file* f, int op, void* a) {
    return real(f)->pMethods->xFileControl(real(f), op, a);
}
int shimSectorSize(sqlite3_file* f) {
    return real(f)->pMethods->xSectorSize(real(f));
}
int shimDevice(sqlite3_file* f) {
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int shimShmMap(sqlite3_file* f, int i, int sz, int ext, void volatile** p) {
    return real(f)->pMethods->xShmMap(real(f), i, sz, ext, p);
}
int shimShmLock(sqlite3_file* f, int o, int n, int fl) {
    return real(f)->pMethods->xShmLock(real(f), o, n, fl);
}
void shimShmBarrier(sqlite3_file* f) {
    real(f)->pMethods->xShmBarrier(real(f));
}
int shimShmUnmap(sqlite3_file* f, int d) {
    return real(f)->pMethods->xShmUnmap(real(f), d);
}

// Version 2 takes in the shared-memory calls that SQLite needs for a write-ahead log. The last two
// entries belong to version 3, so SQLite does not look at them and they may stay null.
const sqlite3_io_methods kShimMethods = {2,
                                         shimClose,
                                         shimRead,
                                         shimWrite,
                                         shimTruncate,
                                         shimSync,
                                         shimFileSize,
                                         shimLock,
                                         shimUnlock,
                                         shimCheckLock,
                                         shimControl,
                                         shimSectorSize,
                                         shimDevice,
                                         shimShmMap,
                                         shimShmLock,
                                         shimShmBarrier,
                                         shimShmUnmap,
                                         nullptr,
                                         nullptr};

int shimOpen(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* out) {
    auto* shim = reinterpret_cast<ShimFile*>(f);
    // SQLite calls xClose after a failed open when pMethods is set. It has to be null before the
    // early return, where real does not point at anything yet.
    shim->base.pMethods = nullptr;
    // Opens for reading only still pass, so a store can be read while it cannot be written.
    if (g_faults.refuseOpen && (flags & SQLITE_OPEN_READWRITE)) return SQLITE_CANTOPEN;
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    // The default system gets its own pointer, not the shim's, because g_shim has its pAppData
    // cleared.
    int rc = g_real->xOpen(g_real, name, shim->real, flags, out);
    // Follows the real file's state whatever rc says: if the default system set its methods, the
    // file needs closing, and that must go through shimClose.
    if (shim->real->pMethods) shim->base.pMethods = &kShimMethods;
    (void)vfs;
    return rc;
}

// SQLite keeps a pointer to this object once it is registered, so it has static lifetime.
sqlite3_vfs g_shim;

// Registers once per process. A second run would find the shim itself as the default, and shimOpen
// would then call itself without end.
void installShim() {
    if (g_real) return;
    g_real = sqlite3_vfs_find(nullptr);
    // The copy keeps the default system's other entry points, such as delete and access; only
    // opening is replaced.
    g_shim = *g_real;
    g_shim.zName = "glowfix-faults";
    // Room for the shim's struct and the real file object behind it, which shimOpen reaches as
    // shim + 1.
    g_shim.szOsFile = static_cast<int>(sizeof(ShimFile)) + g_real->szOsFile;
    g_shim.xOpen = shimOpen;
    g_shim.pAppData = nullptr;
    // As the default, the shim also serves connections that name no file system.
    sqlite3_vfs_register(&g_shim, /*makeDflt=*/1);
}

// ---- the fixture ----------------------------------------------------------------------------

constexpr int kKeys = 40;

class PrefsDiskFailureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        installShim();
        g_faults = {};
        char tmpl[] = "/tmp/glowfix-prefs-disk-XXXXXX";
        // mkdtemp writes the chosen name into its argument, which is why tmpl is a writable array
        // and not a literal.
        dir = mkdtemp(tmpl);
        path = (dir / "prefs.sqlite").string();
        Settings::set("prefs.synchronous", "FULL");  // so a save both writes and syncs
        // The tests expect the very next save after a failure to reach the file, with no waiting
        // time between tries.
        Settings::set("prefs.retry_seconds", "0");
        Debug::setCapture(true);
        Debug::clearCaptured();
        PlayerPrefs::setProblemListener([this](const std::string& p) { heard.push_back(p); });
    }
    void TearDown() override {
        // Faults go first, so that closing the store meets a working disk.
        g_faults = {};
        // The listener holds this fixture's address, so it is removed before close() and before
        // the fixture dies.
        PlayerPrefs::setProblemListener(nullptr);
        PlayerPrefs::close();
        Debug::setCapture(false);
        Settings::reset();
        fs::remove_all(dir);
    }

    // One whole save: every key holds the generation.
    static void save(int generation) {
        // Lives to the end of the function, so all 41 values are set inside one transaction. Key
        // k3 of generation 2 holds 2003.
        PlayerPrefs::Transaction t;
        for (int i = 0; i < kKeys; ++i)
            PlayerPrefs::SetInt("k" + std::to_string(i), generation * 1000 + i);
        PlayerPrefs::SetString("name", "gen" + std::to_string(generation));
    }

    // The generation the file holds, read past the shim; -1 when its keys disagree.
    int fileGeneration() const {
        sqlite3* db = nullptr;
        // Naming the default system keeps this read out of the op count and clear of refuseOpen,
        // so the file can be checked while faults are armed.
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, g_real->zName),
                  SQLITE_OK);
        std::map<std::string, std::string> rows;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
                reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        sqlite3_finalize(st);
        sqlite3_close_v2(db);
        // The 40 numbered keys and "name"; a missing or extra row means the file is not one whole
        // save.
        if (rows.size() != kKeys + 1) return -1;
        const std::string name = rows["name"];
        // Skips the three letters of "gen", so "gen12" gives 12. The loop below then holds every
        // numbered key to that generation.
        const int generation = std::atoi(name.c_str() + 3);
        for (int i = 0; i < kKeys; ++i)
            if (rows["k" + std::to_string(i)] != std::to_string(generation * 1000 + i)) return -1;
        return generation;
    }

    fs::path dir;
    std::string path;
    // What the listener was told, in order; an empty text means that saving works again.
    std::vector<std::string> heard;
};

TEST_F(PrefsDiskFailureTest, AFailureAtAnyWriteOrSyncOfASaveLeavesAWholeSaveAndTheNextSaveLands) {
    ASSERT_TRUE(PlayerPrefs::open(path));
    // Runs before the count, so the measured save changes existing rows, as the saves in the loop
    // do.
    save(1);
    g_faults.ops = 0;
    save(2);
    const int opsPerSave = g_faults.ops;
    ASSERT_GE(opsPerSave, 2) << "a save both writes and syncs";

    int generation = 2;
    for (int k = 1; k <= opsPerSave; ++k) {
        SCOPED_TRACE("failing op " + std::to_string(k) + " of " + std::to_string(opsPerSave));
        // Counting restarts here, so that failAt means the k-th op of this save.
        g_faults.ops = 0;
        g_faults.failAt = k;
        save(generation + 1);
        // If this save took fewer than k ops, a fault left armed could strike the catch-up save
        // below.
        g_faults.failAt = 0;
        const int onDisk = fileGeneration();
        // Both outcomes are right, since the failing op may come before or after the point where
        // the save counts as done. A mixed file gives -1 and fails.
        EXPECT_TRUE(onDisk == generation || onDisk == generation + 1) << "file holds " << onDisk;
        EXPECT_EQ(PlayerPrefs::GetString("name"), "gen" + std::to_string(generation + 1))
            << "the memory keeps the progress";
        if (onDisk == generation) {
            EXPECT_FALSE(PlayerPrefs::savingProblem().empty());
        }

        // The same values again: nothing new to write, yet the file must catch up.
        save(generation + 1);
        EXPECT_EQ(fileGeneration(), generation + 1);
        EXPECT_TRUE(PlayerPrefs::savingProblem().empty()) << PlayerPrefs::savingProblem();
        // The catch-up save has landed, so each round starts from a known whole file: round k
        // begins at generation k + 1.
        generation += 1;
    }
    // Reopening shows that the last generation comes back from the file and not from memory.
    PlayerPrefs::close();
    ASSERT_TRUE(PlayerPrefs::open(path));
    EXPECT_EQ(PlayerPrefs::GetString("name"), "gen" + std::to_string(generation));
}

TEST_F(PrefsDiskFailureTest, AFullDiskIsSaidOnceWithItsRealCauseAndSavingResumesByItself) {
    ASSERT_TRUE(PlayerPrefs::open(path));
    save(1);
    g_faults.full = true;
    // Four saves in a row fail, yet the listener may hear of it only once.
    for (int g = 2; g <= 5; ++g) save(g);
    EXPECT_EQ(fileGeneration(), 1);
    ASSERT_EQ(heard.size(), 1u) << "told once, not once per save";
    EXPECT_NE(heard[0].find("database or disk is full"), std::string::npos) << heard[0];
    EXPECT_TRUE(Debug::capturedContains("database or disk is full"));
    // SQLite may roll back by itself on a full disk, and a further rollback then gives this
    // message. It must not hide the real cause.
    EXPECT_FALSE(Debug::capturedContains("no transaction is active"));
    EXPECT_EQ(PlayerPrefs::GetInt("k0"), 5000) << "the game plays on with its progress";

    g_faults.full = false;
    PlayerPrefs::SetInt("k0", 5000);  // unchanged: still a save attempt that catches up
    save(5);
    EXPECT_EQ(fileGeneration(), 5);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_TRUE(heard[1].empty()) << "saving resumed";
}

TEST_F(PrefsDiskFailureTest, AStoreThatCannotBeOpenedKeepsItsValuesAndIsWrittenOnceItCanBe) {
    ASSERT_TRUE(PlayerPrefs::open(path));
    save(1);
    PlayerPrefs::close();

    // A read-only mount: the file can be read, not written.
    g_faults.refuseOpen = true;
    EXPECT_FALSE(PlayerPrefs::open(path));
    EXPECT_EQ(PlayerPrefs::GetString("name"), "gen1") << "the saved progress is still shown";
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(PlayerPrefs::lastRecovery().has_value()) << "nothing is set aside";
    save(2);
    // The file can be read here although refuseOpen is still set, because fileGeneration bypasses
    // the shim.
    EXPECT_EQ(fileGeneration(), 1);
    EXPECT_EQ(heard.size(), 1u);

    g_faults.refuseOpen = false;
    // No new open() call is made: the save itself has to get the store open for writing.
    save(3);
    EXPECT_EQ(fileGeneration(), 3);
    EXPECT_TRUE(PlayerPrefs::savingProblem().empty());
}

TEST_F(PrefsDiskFailureTest, ADirectoryInThePlaceOfTheStoreIsAFileThatCannotBeOpenedYet) {
    fs::create_directory(path);
    EXPECT_FALSE(PlayerPrefs::open(path));
    EXPECT_FALSE(PlayerPrefs::savingProblem().empty());
    save(1);
    EXPECT_EQ(PlayerPrefs::GetInt("k1"), 1001);
    // Removes only an empty directory and throws otherwise, so this also shows that nothing was
    // put inside it.
    fs::remove(path);
    save(2);
    EXPECT_EQ(fileGeneration(), 2);
    EXPECT_TRUE(PlayerPrefs::savingProblem().empty());
}

}  // namespace
