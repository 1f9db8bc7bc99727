#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace mr {
namespace {

class TempDir {
public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "mr-store-cmd-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temp folder from " + pattern);
        }
        _path = pattern;
    }
    ~TempDir() { std::filesystem::remove_all(_path); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

struct Result {
    int ExitCode;
    std::string Out;  // stdout, then stderr when asked for
};

std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// Runs the game executable with the arguments after `prefix` (environment settings).
Result RunGame(const std::vector<std::string>& args, bool withStderr = false,
               const std::string& prefix = "") {
    std::string command = prefix + Quote(MR_EXECUTABLE);
    for (const std::string& arg : args) {
        command += " " + Quote(arg);
    }
    command += withStderr ? " 2>&1" : " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        throw std::runtime_error("cannot run " + command);
    }
    Result run{0, ""};
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.Out.append(buffer, n);
    }
    int status = pclose(pipe);
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class StoreCommandTest : public testing::Test {
protected:
    Result Store(std::vector<std::string> args, bool withStderr = false) {
        args.insert(args.begin(), "store");
        args.insert(args.end(), {"--store", _file.string()});
        return RunGame(args, withStderr);
    }

    TempDir _dir;
    std::filesystem::path _file = _dir.Path() / "store.db";
};

TEST_F(StoreCommandTest, SetThenDumpAndGet) {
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
    EXPECT_EQ("{\"kept\":1}\n", Store({"dump"}).Out);
}

TEST_F(StoreCommandTest, AFileThatIsNotAStoreFailsWithItsName) {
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
        std::string prefix = c.Environment + " ";
        ASSERT_EQ(0, RunGame({"store", "set", "a", "int", "3"}, false, prefix).ExitCode);
        EXPECT_TRUE(std::filesystem::exists(c.File / "monster-runner" / "store.db"))
            << c.Environment;
        EXPECT_EQ("3\n", RunGame({"store", "get", "a"}, false, prefix).Out) << c.Environment;
    }
    Result homeless = RunGame({"store", "dump"}, true, "env -u XDG_DATA_HOME -u HOME ");
    EXPECT_EQ(1, homeless.ExitCode);
    EXPECT_NE(std::string::npos, homeless.Out.find("--store")) << homeless.Out;
}

}  // namespace
}  // namespace mr
