/*
 * Runs the game's store command as a child process and checks its exit code and printed text, so
 * argument parsing, the database file and the JSON output are tested together. The fixture points
 * its runs at a database in a temporary folder, and values pass from one run to the next through
 * that file alone. Exit code 0 means success, 2 a wrong use and 1 a store that cannot be used. The
 * last test leaves out the store option, to check how the default location follows from the
 * environment.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "e2e/GameProcess.h"

namespace mr {
namespace {

using test::TempDir;
using Result = test::ProcessResult;

std::string Quote(const std::string& text) {
    return test::ShellQuote(text);
}

Result RunGame(const std::vector<std::string>& args, bool withStderr = false,
               const std::string& prefix = "") {
    return test::RunGameProcess(args, withStderr, prefix);
}

class StoreCommandTest : public testing::Test {
protected:
    // The option goes last, after whatever the test passed, so a deliberately short list such as
    // "get" still reaches the program without its key.
    Result Store(std::vector<std::string> args, bool withStderr = false) {
        args.insert(args.begin(), "store");
        args.insert(args.end(), {"--store", _file.string()});
        return RunGame(args, withStderr);
    }

    TempDir _dir;
    // Built from _dir, so it must stay declared after it: members are initialised in declaration
    // order.
    std::filesystem::path _file = _dir.Path() / "store.db";
};

TEST_F(StoreCommandTest, SetThenDumpAndGet) {
    // Keys are set in the order c, b, a while the dump is expected as a, b, c, so the output order
    // cannot come from insertion.
    ASSERT_EQ(0, Store({"set", "c", "string", "x"}).ExitCode);
    ASSERT_EQ(0, Store({"set", "b", "float", "0.1"}).ExitCode);
    ASSERT_EQ(0, Store({"set", "a", "int", "1"}).ExitCode);
    Result dump = Store({"dump"});
    EXPECT_EQ(0, dump.ExitCode);
    EXPECT_EQ("{\"a\":1,\"b\":0.1,\"c\":\"x\"}\n", dump.Out);

    struct Case {
        std::string Key;
        std::string Json;
    };
    for (const Case& c : {Case{"a", "1"}, Case{"b", "0.1"}, Case{"c", "\"x\""}}) {
        Result get = Store({"get", c.Key});
        EXPECT_EQ(0, get.ExitCode) << c.Key;
        EXPECT_EQ(c.Json + "\n", get.Out) << c.Key;
    }
}

TEST_F(StoreCommandTest, ValuesAreParsedByType) {
    struct Case {
        std::string Type;
        std::string Value;
        std::string Json;
    };
    // The float 2 must come back as 2.0 and the string 12 in quotes, so the stored type shows in
    // the JSON. The cases share one key, so a set must also replace a value of another type.
    for (const Case& c :
         {Case{"int", "-5", "-5"}, Case{"float", "2", "2.0"}, Case{"float", "-1e-3", "-0.001"},
          Case{"string", "12", "\"12\""}, Case{"string", "say \"hi\"", "\"say \\\"hi\\\"\""}}) {
        ASSERT_EQ(0, Store({"set", "k", c.Type, c.Value}).ExitCode) << c.Type << " " << c.Value;
        EXPECT_EQ(c.Json + "\n", Store({"get", "k"}).Out) << c.Type << " " << c.Value;
    }
}

TEST_F(StoreCommandTest, DeleteAndClear) {
    Store({"set", "a", "int", "1"});
    Store({"set", "b", "int", "2"});
    EXPECT_EQ(0, Store({"delete", "a"}).ExitCode);
    EXPECT_EQ("{\"b\":2}\n", Store({"dump"}).Out);
    EXPECT_EQ(0, Store({"clear"}).ExitCode);
    EXPECT_EQ("{}\n", Store({"dump"}).Out);
}

TEST_F(StoreCommandTest, WrongUseExitsWithTwoAndLeavesTheStoreAlone) {
    Store({"set", "kept", "int", "1"});
    // 99999999999 does not fit a 32-bit int, and 1.5 must be refused rather than cut to 1.
    const std::vector<std::vector<std::string>> wrongUses = {
        {"get", "missing"},
        {"delete", "missing"},
        {"set", "k", "double", "1"},
        {"set", "k", "int", "1.5"},
        {"set", "k", "int", "99999999999"},
        {"set", "k", "float", "abc"},
        {"set", "k", "float", "nan"},
        {"set", "k", "int"},
        {"get"},
        {"rename", "a", "b"},
    };
    for (const auto& args : wrongUses) {
        Result run = Store(args, true);
        std::string shown = args[0] + (args.size() > 1 ? " " + args[1] : "");
        EXPECT_EQ(2, run.ExitCode) << shown << ": " << run.Out;
        EXPECT_FALSE(run.Out.empty()) << shown << " gave no message";
    }
    // A refused set that still wrote something would show up here as a key k.
    EXPECT_EQ("{\"kept\":1}\n", Store({"dump"}).Out);
}

TEST_F(StoreCommandTest, AFileThatIsNotAStoreFailsWithItsName) {
    // A folder at the store's path cannot be opened as a database file.
    std::filesystem::create_directory(_file);
    Result run = Store({"dump"}, true);
    EXPECT_EQ(1, run.ExitCode);
    EXPECT_NE(std::string::npos, run.Out.find(_file.string())) << run.Out;
}

TEST(StoreCommandDefaultTest, UsesTheStoreInTheUsersDataFolder) {
    TempDir dir;
    struct Case {
        std::string Environment;
        std::filesystem::path File;
    };
    for (const Case& c : {Case{"XDG_DATA_HOME=" + Quote(dir.Path() / "xdg"), dir.Path() / "xdg"},
                          Case{"env -u XDG_DATA_HOME HOME=" + Quote(dir.Path() / "home"),
                               dir.Path() / "home" / ".local" / "share"},
                          // A relative XDG_DATA_HOME does not count (it would follow the cwd).
                          Case{"cd " + Quote(dir.Path()) +
                                   " && XDG_DATA_HOME=relative HOME=" + Quote(dir.Path() / "home2"),
                               dir.Path() / "home2" / ".local" / "share"}}) {
        // The space separates the environment settings from the program's command.
        std::string prefix = c.Environment + " ";
        ASSERT_EQ(0, RunGame({"store", "set", "a", "int", "3"}, false, prefix).ExitCode);
        EXPECT_TRUE(std::filesystem::exists(c.File / "monster-runner" / "store.db"))
            << c.Environment;
        EXPECT_EQ("3\n", RunGame({"store", "get", "a"}, false, prefix).Out) << c.Environment;
    }
    // With both variables unset there is no default folder, so the message has to point to the
    // option that names a file.
    Result homeless = RunGame({"store", "dump"}, true, "env -u XDG_DATA_HOME -u HOME ");
    EXPECT_EQ(1, homeless.ExitCode);
    EXPECT_NE(std::string::npos, homeless.Out.find("--store")) << homeless.Out;
}

}  // namespace
}  // namespace mr
