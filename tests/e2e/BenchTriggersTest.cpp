#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <regex>
#include <stdexcept>
#include <string>

namespace mr {
namespace {

struct Result {
    int ExitCode;
    std::string Out;
};

Result RunGame(const std::string& arguments) {
    std::string command = std::string(MR_EXECUTABLE) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        throw std::runtime_error("cannot run " + command);
    }
    std::string out;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
        out += buffer;
    }
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(BenchTriggers, PrintsOneLineWithEveryBoxEnteredAndLeftOnce) {
    Result r = RunGame("bench triggers --count 40");
    EXPECT_EQ(r.ExitCode, 0) << r.Out;
    EXPECT_TRUE(std::regex_match(
        r.Out,
        std::regex("triggers 40 steps 3600 entered 40 exited 40 us_per_step [0-9]+\\.[0-9]+\n")))
        << r.Out;
}

TEST(BenchTriggers, RefusesCountsBelowOne) {
    EXPECT_NE(RunGame("bench triggers --count 0").ExitCode, 0);
    EXPECT_NE(RunGame("bench triggers --steps -3").ExitCode, 0);
}

}  // namespace
}  // namespace mr
