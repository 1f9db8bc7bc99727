#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "GameProcess.h"

namespace mr {
namespace {

namespace fs = std::filesystem;
using test::ProcessResult;
using test::RunGameProcess;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

class StoreFaultsTest : public testing::Test {
protected:
    ProcessResult Headless(int frames = 3) {
        return RunGameProcess(
            {"headless", "--frames", std::to_string(frames), "--store", _store.string()}, true);
    }
    ProcessResult Store(std::vector<std::string> args) {
        args.insert(args.begin(), "store");
        args.insert(args.end(), {"--store", _store.string()});
        return RunGameProcess(args, true);
    }
    // A store the game has played with: a saved game and a few keys.
    std::string PlayedStoreBytes() {
        EXPECT_EQ(0, Headless().ExitCode);
        EXPECT_EQ(0, Store({"set", "Marker", "string", "kept"}).ExitCode);
        return ReadBytes(_store);  // the WAL is folded in when the last connection closes
    }

    test::TempDir _dir;
    fs::path _store = _dir.Path() / "store.db";
};

// A store file that SQLite reports as damaged stopped every launch. Now the game keeps the
// file aside byte for byte, says so in one line, starts a new game and plays.
TEST_F(StoreFaultsTest, DamagedFileIsKeptAsideAndAFreshStoreStarts) {
    struct Case {
        std::string Name;
        std::function<std::string(const std::string&)> Damage;
    };
    const std::vector<Case> cases = {
        {"truncated to half", [](const std::string& s) { return s.substr(0, s.size() / 2); }},
        {"random bytes", [](const std::string& s) { return std::string(s.size(), '\x5a'); }},
        {"header overwritten",
         [](const std::string& s) { return std::string(100, '\x01') + s.substr(100); }},
        {"pages overwritten",
         [](const std::string& s) {
             return s.substr(0, 1024) + std::string(s.size() - 1024, 'x');
         }},
    };
    for (const Case& c : cases) {
        fs::remove_all(_dir.Path());
        fs::create_directories(_dir.Path());
        const std::string damaged = c.Damage(PlayedStoreBytes());
        WriteBytes(_store, damaged);

        ProcessResult run = Headless();
        EXPECT_EQ(0, run.ExitCode) << c.Name << ": " << run.Out;
        EXPECT_NE(run.Out.find("scene 1 Level1"), std::string::npos) << c.Name << ": " << run.Out;
        const fs::path aside = _dir.Path() / "store.db.damaged-1";
        EXPECT_EQ(ReadBytes(aside), damaged) << c.Name;
        EXPECT_NE(run.Out.find(aside.string()), std::string::npos) << c.Name << ": " << run.Out;
        EXPECT_EQ(0, Store({"get", "GameData"}).ExitCode) << c.Name;

        // The next launch finds a sound store and keeps nothing more aside.
        ProcessResult again = Headless();
        EXPECT_EQ(0, again.ExitCode) << c.Name;
        EXPECT_FALSE(fs::exists(_dir.Path() / "store.db.damaged-2")) << c.Name;
        EXPECT_EQ(again.Out.find("[warning]"), std::string::npos) << c.Name << ": " << again.Out;
    }
}

// Faults that are not damage stop the run with a message naming the file, exit 1, and leave
// the user's file as it was.
TEST_F(StoreFaultsTest, UnusableFileFailsWithItsNameAndStaysUntouched) {
    struct Case {
        std::string Name;
        std::function<void(const fs::path&)> Make;
        std::string Message;
    };
    std::vector<Case> cases = {
        {"a folder", [](const fs::path& f) { fs::create_directories(f / "inside"); }, "folder"},
    };
    if (geteuid() != 0) {  // root writes through file permissions
        cases.push_back({"read-only",
                         [this](const fs::path& f) {
                             PlayedStoreBytes();
                             fs::permissions(f, fs::perms::owner_read);
                         },
                         "read-only"});
    }
    for (const Case& c : cases) {
        fs::remove_all(_dir.Path());
        fs::create_directories(_dir.Path());
        c.Make(_store);
        const bool folder = fs::is_directory(_store);
        const std::string before = folder ? "" : ReadBytes(_store);
        ProcessResult run = Headless();
        EXPECT_EQ(1, run.ExitCode) << c.Name << ": " << run.Out;
        EXPECT_NE(run.Out.find(_store.string()), std::string::npos) << c.Name << ": " << run.Out;
        EXPECT_NE(run.Out.find(c.Message), std::string::npos) << c.Name << ": " << run.Out;
        if (folder) {
            EXPECT_TRUE(fs::exists(_store / "inside")) << c.Name;
        } else {
            EXPECT_EQ(ReadBytes(_store), before) << c.Name;
        }
        EXPECT_FALSE(fs::exists(_dir.Path() / "store.db.damaged-1")) << c.Name;
    }
}

// An empty file is an empty store: the game starts in it.
TEST_F(StoreFaultsTest, ZeroByteFileBecomesANewStore) {
    WriteBytes(_store, "");
    ProcessResult run = Headless();
    EXPECT_EQ(0, run.ExitCode) << run.Out;
    EXPECT_EQ(0, Store({"get", "GameData"}).ExitCode);
}

// Reading commands never create or change a file; a missing store is an error.
TEST_F(StoreFaultsTest, ReadingAMissingStoreCreatesNothing) {
    const fs::path missing = _dir.Path() / "no" / "such" / "s.db";
    for (const std::vector<std::string>& args : {std::vector<std::string>{"dump"},
                                                 {"get", "GameData"},
                                                 {"delete", "GameData"},
                                                 {"clear"}}) {
        std::vector<std::string> full = {"store"};
        full.insert(full.end(), args.begin(), args.end());
        full.insert(full.end(), {"--store", missing.string()});
        ProcessResult run = RunGameProcess(full, true);
        EXPECT_EQ(1, run.ExitCode) << args[0] << ": " << run.Out;
        EXPECT_NE(run.Out.find("no key-value store at"), std::string::npos) << run.Out;
        EXPECT_FALSE(fs::exists(_dir.Path() / "no")) << args[0];
    }
    // A dump of an existing store leaves its bytes and its folder as they were.
    PlayedStoreBytes();
    const std::string before = ReadBytes(_store);
    ASSERT_EQ(0, Store({"dump"}).ExitCode);
    EXPECT_EQ(ReadBytes(_store), before);
    EXPECT_FALSE(fs::exists(_dir.Path() / "store.db-wal"));
}

// One value with bytes that are not UTF-8 (a damaged saved game kept aside as it was) made
// the whole dump fail.
TEST_F(StoreFaultsTest, DumpShowsValuesThatAreNotUtf8) {
    ASSERT_EQ(0, Store({"set", "GameData", "string", "{\"LevelData\": \"\xff\xfe\"}"}).ExitCode);
    ASSERT_EQ(0, Headless().ExitCode);
    ProcessResult dump = Store({"dump"});
    EXPECT_EQ(0, dump.ExitCode) << dump.Out;
    EXPECT_NE(dump.Out.find("\"GameData.unreadable\""), std::string::npos) << dump.Out;
    EXPECT_NE(dump.Out.find("\xef\xbf\xbd"), std::string::npos) << dump.Out;  // U+FFFD
}

// A headless run whose input script is refused leaves no store behind.
TEST_F(StoreFaultsTest, RefusedInputScriptCreatesNoStore) {
    const fs::path script = _dir.Path() / "bad.jsonl";
    WriteBytes(script, "{\"frame\": 0, \"x\": 1}\n");
    ProcessResult run = RunGameProcess(
        {"headless", "--frames", "3", "--input", script.string(), "--store", _store.string()},
        true);
    EXPECT_EQ(1, run.ExitCode) << run.Out;
    EXPECT_NE(run.Out.find(script.string()), std::string::npos) << run.Out;
    EXPECT_FALSE(fs::exists(_store));
}

}  // namespace
}  // namespace mr
