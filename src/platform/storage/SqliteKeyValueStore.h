#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/storage/IKeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace mr {

// The key-value store in one SQLite file. The file runs in WAL mode with synchronous=NORMAL:
// every write is its own committed transaction, so a killed process loses no write that
// returned (only a power cut can drop the last few). Other processes may open the same file;
// a busy timeout makes them wait for each other's writes instead of failing.
// One connection per object, used from one thread.
class SqliteKeyValueStore final : public IKeyValueStore {
public:
    enum class Mode {
        // Creates the file and its missing parent folders.
        CreateOrOpen,
        // A missing file is an error; nothing is created.
        OpenExisting,
        // For commands that only read: nothing is created, initialised or written.
        ReadOnly,
    };

    // SQLite's damage reports at open (not a database, a malformed file): the file is
    // unusable as it is, and the caller may keep it aside and start a fresh one.
    class DamagedError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Throws DamagedError for a damaged file, std::runtime_error naming the file when it
    // cannot be opened, is read-only (unless opened ReadOnly), or is not a store of this game.
    explicit SqliteKeyValueStore(const std::filesystem::path& file, Mode mode = Mode::CreateOrOpen);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;

    int GetInt(const std::string& key, int fallback = 0) const override;
    float GetFloat(const std::string& key, float fallback = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;

    std::optional<Value> Get(const std::string& key) const override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    std::vector<std::string> Keys() const override;

    const std::filesystem::path& File() const { return _file; }

private:
    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    void Execute(const char* sql, const char* what);
    Statement Prepare(const char* sql);
    void InitialiseOrCheckSchema();
    void CheckReadable();
    void CheckIntegrity();
    void SwitchToWal();
    // Binds the key and runs the upsert; `bindValue` binds parameter 2.
    template <class BindValue>
    void Upsert(const std::string& key, BindValue bindValue);
    [[noreturn]] void Fail(const std::string& what) const;

    std::filesystem::path _file;
    // Declared before the statements, so they are finalized before the connection closes.
    std::unique_ptr<sqlite3, CloseDatabase> _db;
    Statement _upsert;
    Statement _select;
    Statement _delete;
    Statement _deleteAll;
    Statement _keys;
};

}  // namespace mr
