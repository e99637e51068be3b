#pragma once
// The persistent key-value preference store: integers, floats and texts by key,
// kept in one SQLite file (table "prefs"). Values are cached in memory, so reads
// never touch the disk; writes go through at once, and a Transaction makes many
// writes (one whole save) land together or not at all. A save that fails leaves
// the file at the last whole save and the next save writes everything again.
//
// Before open() (or after close()) the store works in memory only, which is
// what most tests want.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What open() did with a file it could not use.
struct PrefsRecovery {
    std::string path;     // the store that was opened
    std::string movedTo;  // where the unusable file now lies ("" if it could not be moved)
    std::string reason;   // why it was unusable
};

class PlayerPrefs {
  public:
    // Which unusable files open() may set aside: any (the store in our own data
    // directory), or only those this program made (a file the user named).
    enum class Adoption { AnyDamagedFile, OwnFilesOnly };

    // Opens (creating if needed) the store at path and loads every value. A file
    // that is not a preference store is kept aside as "<path>.corrupt-<UTC time>"
    // and a fresh store started; with OwnFilesOnly a file this program did not
    // make is left untouched and refused (see refusal()). Returns false when no
    // file could be used (the store then runs in memory; a file that cannot be
    // written yet, read-only or on a full disk, is tried again by later saves).
    static bool open(const std::string& path, Adoption adoption = Adoption::AnyDamagedFile);
    static void close();
    [[nodiscard]] static bool isOpen();
    [[nodiscard]] static const std::string& path();

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    // An absent key, or one that holds another type, reads as the default.
    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0);
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    [[nodiscard]] static std::string GetString(std::string_view key,
                                               std::string_view defaultValue = {});
    [[nodiscard]] static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Makes every committed write durable on disk (also against power loss).
    static void Save();

    // Why the last open() refused its file; empty when it did not.
    [[nodiscard]] static const std::string& refusal();

    // Why progress is not reaching the file (SQLite's words for the first cause),
    // empty while saves land. The listener hears each change, once per run of
    // failures and once when saving resumes.
    using ProblemListener = std::function<void(const std::string& problem)>;
    [[nodiscard]] static const std::string& savingProblem();
    static void setProblemListener(ProblemListener listener);
    // The integer the file holds for key (not the memory's newer value while saves fail);
    // nothing when the file holds none or cannot be read.
    [[nodiscard]] static std::optional<int> savedInt(std::string_view key);

    // True when the last open() had to set an unusable file aside.
    [[nodiscard]] static bool wasReset();
    [[nodiscard]] static const std::optional<PrefsRecovery>& lastRecovery();

    // Writes between begin and commit are one unit on disk. Nesting is counted:
    // only the outermost commit writes. A rollback undoes the writes in memory too.
    static void beginTransaction();
    static void commitTransaction();
    static void rollbackTransaction();
    [[nodiscard]] static bool inTransaction();

    // Scoped transaction: commits when the scope ends normally (or on commit()),
    // rolls back when the scope is left by an exception.
    class Transaction {
      public:
        Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();
        void commit();
        void rollback();

      private:
        int exceptionsAtStart_;
        bool open_ = true;
    };
};

}  // namespace engine
