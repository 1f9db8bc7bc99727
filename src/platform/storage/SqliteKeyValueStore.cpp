#include "platform/storage/SqliteKeyValueStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

namespace mr {

namespace {

// Written into the file header ("MRKV"), so another program's database is never taken for a
// store and changed.
constexpr int kApplicationId = 0x4D524B56;
constexpr int kBusyTimeoutMs = 5000;

// Resets a statement after use, so it releases its read or write lock at once.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : _statement(statement) {}
    ~ResetOnExit() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* _statement;
};

void CheckFinite(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        throw std::invalid_argument(fmt::format(
            "key-value store: cannot store the non-finite float {} under '{}'", value, key));
    }
}

}  // namespace

void SqliteKeyValueStore::CloseDatabase::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void SqliteKeyValueStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteKeyValueStore::SqliteKeyValueStore(const std::filesystem::path& file, Mode mode)
    : _file(file) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(_file, error);
    if (std::filesystem::is_directory(status)) {
        throw std::runtime_error(
            fmt::format("key-value store '{}' is a folder, not a store file; pass --store FILE",
                        _file.string()));
    }
    if (mode != Mode::CreateOrOpen && !std::filesystem::exists(status)) {
        throw std::runtime_error(fmt::format("no key-value store at '{}'", _file.string()));
    }
    if (mode == Mode::CreateOrOpen && _file.has_parent_path()) {
        std::filesystem::create_directories(_file.parent_path(), error);
        if (error) {
            throw std::runtime_error(
                fmt::format("cannot create the folder of key-value store '{}': {}", _file.string(),
                            error.message()));
        }
    }
    // A reading connection still opens for writing when it may, but with query_only set:
    // a read-only connection to a WAL file leaves a -wal and -shm file behind, while the last
    // writable connection to close removes them.
    const bool writable = access(_file.c_str(), W_OK) == 0;
    const int flags = mode == Mode::CreateOrOpen ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                      : mode == Mode::OpenExisting || writable ? SQLITE_OPEN_READWRITE
                                                               : SQLITE_OPEN_READONLY;
    sqlite3* db = nullptr;
    int result = sqlite3_open_v2(_file.c_str(), &db, flags, nullptr);
    _db.reset(db);  // the handle needs closing even when opening failed
    if (result != SQLITE_OK) {
        Fail("cannot open it");
    }
    sqlite3_extended_result_codes(_db.get(), 1);
    sqlite3_busy_timeout(_db.get(), kBusyTimeoutMs);

    if (mode == Mode::ReadOnly) {
        Execute("PRAGMA query_only = ON", "cannot make the connection read-only");
        CheckReadable();
    } else {
        // SQLite quietly opens a write-protected file for reading only; the game would then
        // fail at its first save, after the player has played.
        if (sqlite3_db_readonly(_db.get(), "main") == 1) {
            throw std::runtime_error(fmt::format(
                "key-value store '{}' is read-only: make it writable, or pass --store with "
                "another file",
                _file.string()));
        }
        InitialiseOrCheckSchema();
        SwitchToWal();
    }
    CheckIntegrity();

    _upsert = Prepare(
        "INSERT INTO entries (key, value) VALUES (?1, ?2) "
        "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    _select = Prepare("SELECT value FROM entries WHERE key = ?1");
    _delete = Prepare("DELETE FROM entries WHERE key = ?1");
    _deleteAll = Prepare("DELETE FROM entries");
    _keys = Prepare("SELECT key FROM entries ORDER BY key");
}

SqliteKeyValueStore::~SqliteKeyValueStore() = default;

void SqliteKeyValueStore::InitialiseOrCheckSchema() {
    // Checked before anything is written, in one transaction, so two processes creating the
    // same file do not both initialise it and a foreign file is left as it was.
    Execute("BEGIN IMMEDIATE", "cannot start a transaction on it");
    int applicationId = 0;
    int schemaObjects = 0;
    {
        Statement query = Prepare(
            "SELECT (SELECT application_id FROM pragma_application_id), "
            "(SELECT count(*) FROM sqlite_schema)");
        if (sqlite3_step(query.get()) != SQLITE_ROW) {
            Fail("cannot read its header");
        }
        applicationId = sqlite3_column_int(query.get(), 0);
        schemaObjects = sqlite3_column_int(query.get(), 1);
    }
    if (applicationId == 0 && schemaObjects == 0) {
        Execute(fmt::format("PRAGMA application_id = {}", kApplicationId).c_str(),
                "cannot mark it as a store");
        // The value column has no declared type, so SQLite keeps each value's own type:
        // INTEGER for ints, REAL for floats, TEXT for strings. Keys sort by bytes (BINARY).
        Execute(
            "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID",
            "cannot create its table");
    } else if (applicationId != kApplicationId) {
        // Closing the connection rolls the open transaction back.
        throw std::runtime_error(fmt::format(
            "key-value store '{}' is a database of another program, not a monster-runner store",
            _file.string()));
    }
    Execute("COMMIT", "cannot commit its set-up");
}

void SqliteKeyValueStore::CheckReadable() {
    Statement query = Prepare("SELECT (SELECT application_id FROM pragma_application_id)");
    if (sqlite3_step(query.get()) != SQLITE_ROW) {
        Fail("cannot read its header");
    }
    if (sqlite3_column_int(query.get(), 0) != kApplicationId) {
        throw std::runtime_error(
            fmt::format("key-value store '{}' is not a monster-runner store", _file.string()));
    }
}

void SqliteKeyValueStore::CheckIntegrity() {
    // A quick check reads every page once: the store holds a few dozen keys, so this costs
    // little and finds a truncated or overwritten file at open rather than at some later read.
    Statement query = Prepare("PRAGMA quick_check");
    int result = sqlite3_step(query.get());
    if (result != SQLITE_ROW) {
        Fail("cannot check it");
    }
    std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0));
    if (verdict != "ok") {
        throw DamagedError(
            fmt::format("key-value store '{}' is damaged: {}", _file.string(), verdict));
    }
}

void SqliteKeyValueStore::SwitchToWal() {
    Statement query = Prepare("PRAGMA journal_mode = WAL");
    if (sqlite3_step(query.get()) != SQLITE_ROW) {
        Fail("cannot switch it to WAL mode");
    }
    std::string mode = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0));
    if (mode != "wal") {
        throw std::runtime_error(
            fmt::format("key-value store '{}': WAL mode is not available (journal mode stays '{}')",
                        _file.string(), mode));
    }
    // In WAL mode NORMAL still makes every commit survive a process crash; it only skips the
    // fsync of each commit, which guards against power loss and costs most of a write.
    Execute("PRAGMA synchronous = NORMAL", "cannot set its synchronous mode");
}

void SqliteKeyValueStore::Execute(const char* sql, const char* what) {
    if (sqlite3_exec(_db.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail(what);
    }
}

SqliteKeyValueStore::Statement SqliteKeyValueStore::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK) {
        Fail(fmt::format("cannot prepare \"{}\"", sql));
    }
    return Statement(statement);
}

void SqliteKeyValueStore::Fail(const std::string& what) const {
    const char* reason = _db ? sqlite3_errmsg(_db.get()) : "out of memory";
    std::string message = fmt::format("key-value store '{}': {}: {}", _file.string(), what, reason);
    const int code = _db ? sqlite3_errcode(_db.get()) & 0xff : SQLITE_NOMEM;
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
        throw DamagedError(message);
    }
    throw std::runtime_error(message);
}

template <class BindValue>
void SqliteKeyValueStore::Upsert(const std::string& key, BindValue bindValue) {
    sqlite3_stmt* statement = _upsert.get();
    ResetOnExit reset(statement);
    if (sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC) !=
            SQLITE_OK ||
        bindValue(statement) != SQLITE_OK || sqlite3_step(statement) != SQLITE_DONE) {
        Fail(fmt::format("cannot write '{}'", key));
    }
}

void SqliteKeyValueStore::SetInt(const std::string& key, int value) {
    Upsert(key, [value](sqlite3_stmt* s) { return sqlite3_bind_int(s, 2, value); });
}

void SqliteKeyValueStore::SetFloat(const std::string& key, float value) {
    CheckFinite(key, value);
    Upsert(key, [value](sqlite3_stmt* s) { return sqlite3_bind_double(s, 2, value); });
}

void SqliteKeyValueStore::SetString(const std::string& key, const std::string& value) {
    Upsert(key, [&value](sqlite3_stmt* s) {
        return sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    });
}

std::optional<IKeyValueStore::Value> SqliteKeyValueStore::Get(const std::string& key) const {
    sqlite3_stmt* statement = _select.get();
    ResetOnExit reset(statement);
    if (sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC) !=
        SQLITE_OK) {
        Fail(fmt::format("cannot read '{}'", key));
    }
    int result = sqlite3_step(statement);
    if (result == SQLITE_DONE) {
        return std::nullopt;
    }
    if (result != SQLITE_ROW) {
        Fail(fmt::format("cannot read '{}'", key));
    }
    switch (sqlite3_column_type(statement, 0)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 value = sqlite3_column_int64(statement, 0);
            if (value < std::numeric_limits<int>::min() ||
                value > std::numeric_limits<int>::max()) {
                Fail(fmt::format("'{}' holds {}, which is out of the range of an int", key, value));
            }
            return Value(static_cast<int>(value));
        }
        case SQLITE_FLOAT:
            return Value(static_cast<float>(sqlite3_column_double(statement, 0)));
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            return Value(
                std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, 0))));
        }
        default:
            // Only other tools can have written this (the store writes no blobs or NULLs).
            Fail(fmt::format("'{}' holds a value that is not an int, float or string", key));
    }
}

int SqliteKeyValueStore::GetInt(const std::string& key, int fallback) const {
    std::optional<Value> value = Get(key);
    const int* stored = value ? std::get_if<int>(&*value) : nullptr;
    return stored ? *stored : fallback;
}

float SqliteKeyValueStore::GetFloat(const std::string& key, float fallback) const {
    std::optional<Value> value = Get(key);
    const float* stored = value ? std::get_if<float>(&*value) : nullptr;
    return stored ? *stored : fallback;
}

std::string SqliteKeyValueStore::GetString(const std::string& key,
                                           const std::string& fallback) const {
    std::optional<Value> value = Get(key);
    std::string* stored = value ? std::get_if<std::string>(&*value) : nullptr;
    return stored ? std::move(*stored) : fallback;
}

bool SqliteKeyValueStore::HasKey(const std::string& key) const {
    return Get(key).has_value();
}

void SqliteKeyValueStore::DeleteKey(const std::string& key) {
    sqlite3_stmt* statement = _delete.get();
    ResetOnExit reset(statement);
    if (sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC) !=
            SQLITE_OK ||
        sqlite3_step(statement) != SQLITE_DONE) {
        Fail(fmt::format("cannot delete '{}'", key));
    }
}

void SqliteKeyValueStore::DeleteAll() {
    sqlite3_stmt* statement = _deleteAll.get();
    ResetOnExit reset(statement);
    if (sqlite3_step(statement) != SQLITE_DONE) {
        Fail("cannot delete all keys");
    }
}

std::vector<std::string> SqliteKeyValueStore::Keys() const {
    sqlite3_stmt* statement = _keys.get();
    ResetOnExit reset(statement);
    std::vector<std::string> keys;
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        keys.emplace_back(text, static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
    }
    if (result != SQLITE_DONE) {
        Fail("cannot list the keys");
    }
    return keys;
}

}  // namespace mr
