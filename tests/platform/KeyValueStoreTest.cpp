/*
 * Runs one set of key-value tests against both an in-memory and an SQLite store, then tests what
 * concerns the file alone. The shared tests cover types, fallbacks, deletion, key order and
 * refused floats through the common interface. The SQLite tests reopen files, kill a writing
 * process, let two processes write at once, and offer files that are not stores. The process tests
 * fork, and the child reports failure through its exit status because its own assertions would not
 * reach the parent.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include "TempDir.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/storage/SqliteKeyValueStore.h"

namespace mr {
namespace {

using Value = IKeyValueStore::Value;

using test::TempDir;

struct MemoryStore {
    static std::unique_ptr<IKeyValueStore> Open(const std::filesystem::path&) {
        return std::make_unique<MemoryKeyValueStore>();
    }
};

// Both store kinds offer the same static Open, which lets the fixture create either one without
// knowing its constructor.
struct SqliteStore {
    static std::unique_ptr<IKeyValueStore> Open(const std::filesystem::path& dir) {
        return std::make_unique<SqliteKeyValueStore>(dir / "store.db");
    }
};

template <class Store>
class KeyValueStoreTest : public testing::Test {
protected:
    // Must stay above the store: members are initialised in this order, so Open gets a ready
    // folder, and the store is destroyed before it.
    TempDir _dir;
    std::unique_ptr<IKeyValueStore> _store = Store::Open(_dir.Path());
};

using StoreKinds = testing::Types<MemoryStore, SqliteStore>;
TYPED_TEST_SUITE(KeyValueStoreTest, StoreKinds);

void Put(IKeyValueStore& store, const std::string& key, const Value& value) {
    // Picks the setter from the type held in the variant. Anything but int and float goes to
    // SetString, so a new alternative that is no string would fail to compile here.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) {
                store.SetInt(key, v);
            } else if constexpr (std::is_same_v<T, float>) {
                store.SetFloat(key, v);
            } else {
                store.SetString(key, v);
            }
        },
        value);
}

// Values at the edges of each type; each must come back with its type and bits unchanged.
const std::vector<std::pair<std::string, Value>>& EdgeValues() {
    // Built once and kept for the whole run, so the returned reference stays valid. The string
    // with a nul is given its length of 3, as a plain literal would end after the first character.
    static const std::vector<std::pair<std::string, Value>> values = {
        {"int zero", 0},
        {"int min", INT_MIN},
        {"int max", INT_MAX},
        {"float tenth", 0.1f},
        {"float whole", 1.0f},
        {"float negative zero", -0.0f},
        {"float smallest", 1.0e-45f},
        {"float largest", 3.4028235e38f},
        {"string empty", std::string()},
        {"string digits", std::string("42")},  // stays text, never becomes a number
        {"string utf8", std::string("M\xC3\xB6nster \xE2\x9C\x93")},
        {"string with nul", std::string("a\0b", 3)},
        {"string long", std::string(100000, 'x')},
    };
    return values;
}

// The ASSERT lines leave only this helper, not the calling test, so a caller's loop goes on to its
// next key.
void ExpectSame(const Value& expected, const std::optional<Value>& actual, const std::string& key) {
    ASSERT_TRUE(actual.has_value()) << key;
    // The type is checked first, so the std::get<float> below cannot throw on a value of another
    // type.
    ASSERT_EQ(expected.index(), actual->index()) << key;
    if (const float* f = std::get_if<float>(&expected)) {
        // Negative zero equals zero in a comparison, so a lost sign shows up only in the sign bit.
        EXPECT_EQ(std::signbit(*f), std::signbit(std::get<float>(*actual))) << key;
    }
    EXPECT_EQ(expected, *actual) << key;
}

TYPED_TEST(KeyValueStoreTest, KeepsEachTypeAndValue) {
    // Writes the whole set before reading any of it, so a write that disturbed another key would
    // be noticed.
    for (const auto& [key, value] : EdgeValues()) {
        Put(*this->_store, key, value);
    }
    for (const auto& [key, value] : EdgeValues()) {
        ExpectSame(value, this->_store->Get(key), key);
        if (const int* i = std::get_if<int>(&value)) {
            // None of the listed ints is -1, so a fallback cannot pass for the stored value.
            EXPECT_EQ(*i, this->_store->GetInt(key, -1)) << key;
        } else if (const float* f = std::get_if<float>(&value)) {
            EXPECT_EQ(*f, this->_store->GetFloat(key, -1.0f)) << key;
        } else {
            EXPECT_EQ(std::get<std::string>(value), this->_store->GetString(key, "?")) << key;
        }
    }
}

TYPED_TEST(KeyValueStoreTest, WritingAnotherTypeReplacesTheValue) {
    IKeyValueStore& store = *this->_store;
    store.SetInt("k", 7);
    store.SetFloat("k", 2.5f);
    ExpectSame(2.5f, store.Get("k"), "k");
    store.SetString("k", "text");
    ExpectSame(std::string("text"), store.Get("k"), "k");
    store.SetInt("k", 3);
    ExpectSame(3, store.Get("k"), "k");
    // A single key shows that the int, float and string writes shared one entry instead of leaving
    // one per type.
    EXPECT_EQ(std::vector<std::string>{"k"}, store.Keys());
}

TYPED_TEST(KeyValueStoreTest, GettersFallBackOnMissingKeyOrOtherType) {
    IKeyValueStore& store = *this->_store;
    store.SetInt("int", 5);
    store.SetFloat("float", 0.5f);
    store.SetString("string", "s");
    for (const std::string key : {"missing", "int", "float", "string"}) {
        // Skips the getter that matches the key's own type. The others must fall back and not
        // convert: the int 5 read as a float gives -9.5, not 5.
        if (key != "int") {
            EXPECT_EQ(-9, store.GetInt(key, -9)) << key;
            EXPECT_EQ(0, store.GetInt(key)) << key;
        }
        if (key != "float") {
            EXPECT_EQ(-9.5f, store.GetFloat(key, -9.5f)) << key;
            EXPECT_EQ(0.0f, store.GetFloat(key)) << key;
        }
        if (key != "string") {
            EXPECT_EQ("fallback", store.GetString(key, "fallback")) << key;
            EXPECT_EQ("", store.GetString(key)) << key;
        }
    }
    EXPECT_FALSE(store.Get("missing").has_value());
}

TYPED_TEST(KeyValueStoreTest, HasKeyAndDeleteKey) {
    IKeyValueStore& store = *this->_store;
    store.SetInt("a", 1);
    store.SetString("b", "");
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));  // an empty string is still a value
    EXPECT_FALSE(store.HasKey("c"));

    store.DeleteKey("a");
    store.DeleteKey("c");  // missing: nothing happens
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(4, store.GetInt("a", 4));
    EXPECT_EQ(std::vector<std::string>{"b"}, store.Keys());
}

TYPED_TEST(KeyValueStoreTest, DeleteAllEmptiesTheStore) {
    IKeyValueStore& store = *this->_store;
    store.SetInt("a", 1);
    store.SetFloat("b", 1.0f);
    store.SetString("c", "x");
    store.DeleteAll();
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_FALSE(store.HasKey("a"));
    store.SetInt("a", 2);  // still usable afterwards
    EXPECT_EQ(2, store.GetInt("a"));
}

TYPED_TEST(KeyValueStoreTest, KeysInByteOrder) {
    IKeyValueStore& store = *this->_store;
    // Bytes above 0x7F sort after ASCII, upper case before lower case, a prefix first.
    for (const std::string key : {"\xC3\xA9t\xC3\xA9", "b", "a1", "B", "a", "", "a\x01"}) {
        store.SetInt(key, 0);
    }
    // Bytes must compare as unsigned: as signed chars, \xC3 would be negative and sort before "B".
    // The \x01 in "a\x01" is lower than the digit in "a1", and the empty key is valid and comes
    // first.
    std::vector<std::string> expected = {
        "", "B", "a", std::string("a\x01"), "a1", "b", "\xC3\xA9t\xC3\xA9"};
    EXPECT_EQ(expected, store.Keys());
}

TYPED_TEST(KeyValueStoreTest, RefusesNonFiniteFloats) {
    IKeyValueStore& store = *this->_store;
    store.SetFloat("f", 1.5f);
    for (float value : {NAN, INFINITY, -INFINITY}) {
        EXPECT_THROW(store.SetFloat("f", value), std::invalid_argument) << value;
    }
    // A refused write must leave the earlier value in place.
    EXPECT_EQ(1.5f, store.GetFloat("f"));
}

TEST(SqliteKeyValueStoreTest, ValuesSurviveReopeningInNewFolders) {
    TempDir dir;
    // None of these three folders exists yet, so the store has to create them along with the file.
    const std::filesystem::path file = dir.Path() / "not" / "yet" / "there" / "store.db";
    {
        // The block ends this store's life, so the values checked below come from the file and not
        // from its memory.
        SqliteKeyValueStore store(file);
        for (const auto& [key, value] : EdgeValues()) {
            Put(store, key, value);
        }
        store.SetInt("deleted", 1);
        store.DeleteKey("deleted");
    }
    SqliteKeyValueStore store(file);
    for (const auto& [key, value] : EdgeValues()) {
        ExpectSame(value, store.Get(key), key);
    }
    EXPECT_FALSE(store.HasKey("deleted"));
    // The count also catches extra entries, which the lookups by key would miss.
    EXPECT_EQ(EdgeValues().size(), store.Keys().size());
}

// Runs `body` in a child process that exits with 0 when it returns and 1 when it throws.
template <class Body>
pid_t Fork(Body body) {
    pid_t pid = fork();
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        // An exception must not leave the child's branch, or the child would carry on with the
        // rest of the test run as a second copy.
        try {
            body();
        } catch (...) {
            // _exit skips the exit handlers and buffered output copied from the parent, which
            // would otherwise run or be written twice.
            _exit(1);
        }
        _exit(0);
    }
    return pid;
}

// The child writes pairs of values and sends each index through a pipe once both setters have
// returned. The parent kills it after enough of them, then expects each acknowledged pair in the
// file. SIGKILL ends the process but not the system, so this covers a crash of the program, not a
// power cut.
TEST(SqliteKeyValueStoreTest, KeepsEveryAcknowledgedWriteOfAKilledProcess) {
    TempDir dir;
    const std::filesystem::path file = dir.Path() / "store.db";
    const std::string record(600, 'r');
    int acks[2];
    ASSERT_EQ(0, pipe(acks));

    pid_t writer = Fork([&] {
        // With its own copy of the read end open, the child could block on a full pipe for good if
        // the parent went away.
        close(acks[0]);
        SqliteKeyValueStore store(file);
        for (int i = 0;; ++i) {
            store.SetInt("int" + std::to_string(i), i);
            store.SetString("record" + std::to_string(i), record + std::to_string(i));
            // The index goes out only after both writes, so receiving i means that pairs 0 to i
            // were reported as stored.
            if (write(acks[1], &i, sizeof i) != sizeof i) {
                throw std::runtime_error("ack pipe closed");
            }
        }
    });
    // The parent's copy of the write end has to go, or the last read loop would never see the end
    // of the pipe and would hang.
    close(acks[1]);

    // Kill it at some point of its loop, most likely inside a write.
    int acknowledged = 0;
    int i = 0;
    while (acknowledged < 2000 && read(acks[0], &i, sizeof i) == sizeof i) {
        // Indexes start at 0, so receiving 1999 makes the count 2000 and ends the loop.
        acknowledged = i + 1;
    }
    ASSERT_EQ(0, kill(writer, SIGKILL));
    int status = 0;
    ASSERT_EQ(writer, waitpid(writer, &status, 0));
    // A writer that threw would have exited with status 1; only death by a signal shows that it
    // was still writing.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
    while (read(acks[0], &i, sizeof i) == sizeof i) {
        acknowledged = i + 1;  // acknowledged before the kill landed
    }
    close(acks[0]);
    // Falls short if the pipe closed early, when too few writes were made for the test to mean
    // much.
    ASSERT_GE(acknowledged, 2000) << "only " << acknowledged << " writes";

    SqliteKeyValueStore store(file);
    // Stops at the last acknowledged pair. The kill may have cut off a later one, which may be in
    // the file, in part or not at all.
    for (int k = 0; k < acknowledged; ++k) {
        ASSERT_EQ(k, store.GetInt("int" + std::to_string(k), -1)) << k;
        ASSERT_EQ(record + std::to_string(k), store.GetString("record" + std::to_string(k))) << k;
    }
}

TEST(SqliteKeyValueStoreTest, TwoProcessesWriteAtOnce) {
    // Without a busy timeout one side's commit fails while the other holds the write lock.
    TempDir dir;
    const std::filesystem::path file = dir.Path() / "store.db";
    {
        // The block also closes this connection before the fork, since an SQLite connection must
        // not be carried into a child process.
        SqliteKeyValueStore create(file);  // set up once, so the test is about the writes
    }
    constexpr int kWrites = 3000;
    auto writeAll = [&](const std::string& prefix) {
        // Runs once in each process, so each opens a connection of its own.
        SqliteKeyValueStore store(file);
        for (int i = 0; i < kWrites; ++i) {
            store.SetInt(prefix + std::to_string(i), i);
        }
    };
    // The child is started first and not waited for, so that its writes and the parent's can
    // overlap.
    pid_t child = Fork([&] { writeAll("child"); });
    EXPECT_NO_THROW(writeAll("parent"));
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    // The child exits with 1 if any write threw. WEXITSTATUS has a meaning only after a normal
    // exit, so WIFEXITED is tested first.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed to write";
    // The two prefixes keep the keys apart, so 3000 from each side must add up to 6000; a lost
    // write lowers the count.
    EXPECT_EQ(2u * kWrites, SqliteKeyValueStore(file).Keys().size());
}

// Opens the file with SQLite itself: how many tables it has.
int TableCount(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    // Read-only, so that looking at the file cannot create or change it.
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table'", -1,
                       &statement, nullptr);
    // A failed query gives -1, which cannot be mistaken for a count.
    int count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    // The statement has to go before the connection: sqlite3_close refuses to close while one is
    // still open.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
}

TEST(SqliteKeyValueStoreTest, RefusesFilesThatAreNotStores) {
    TempDir dir;
    const std::filesystem::path text = dir.Path() / "notes.db";
    // The temporary stream is destroyed at the end of this statement, so the text is on file
    // before a store tries to open it.
    std::ofstream(text) << "These are notes, not a database. " << std::string(2000, '.');
    const std::filesystem::path foreign = dir.Path() / "foreign.db";
    {
        sqlite3* db = nullptr;
        sqlite3_open(foreign.c_str(), &db);
        // One table made without the store, so the file is a valid database but not one of its
        // own.
        sqlite3_exec(db, "CREATE TABLE scores (name TEXT, points INTEGER)", nullptr, nullptr,
                     nullptr);
        sqlite3_close(db);
    }
    const std::filesystem::path folder = dir.Path() / "folder.db";
    std::filesystem::create_directory(folder);

    struct Case {
        std::filesystem::path File;
        std::string Reason;
    };
    for (const Case& c : {Case{text, "not a database"}, Case{foreign, "another program"},
                          Case{folder, "is a folder"}}) {
        try {
            SqliteKeyValueStore store(c.File);
            // Reached only if the constructor accepted the file. An exception that is not a
            // runtime_error escapes the catch and fails the test too.
            ADD_FAILURE() << c.File << " opened";
        } catch (const std::runtime_error& e) {
            std::string message = e.what();
            // The message has to name the file as well as the reason, so that a user can tell
            // which one was refused.
            EXPECT_NE(std::string::npos, message.find(c.File.string())) << message;
            EXPECT_NE(std::string::npos, message.find(c.Reason)) << message;
        }
    }
    // The file began with one table; a store that set up its own before refusing would have raised
    // the count.
    EXPECT_EQ(1, TableCount(foreign)) << "the other program's database was changed";
}

}  // namespace
}  // namespace mr
