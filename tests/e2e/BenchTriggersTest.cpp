/*
 * Runs the game's "bench triggers" command as a child process and checks its exit code and report.
 * RunGame passes the arguments through a shell and returns the code with all that was printed; the
 * tests then match the whole report or expect a failure.
 */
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
    // Joining stderr to stdout lets the tests find error messages in Out.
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
    // A child that did not exit normally gives -1, which equals neither the 0 nor the 1 expected
    // below.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// The sphere's pace follows the steps: few steps for many boxes still pass every box, and
// steps too few for the boxes' reach fail instead of reporting a short count as success.
TEST(BenchTriggers, PrintsOneLineWithEveryBoxEnteredAndLeftOnce) {
    struct Case {
        const char* Arguments;
        const char* Count;
        const char* Steps;
    };
    // The first case names no step count, so its 3600 is the command's default.
    for (const Case& c :
         {Case{"--count 40", "40", "3600"}, Case{"--count 5000 --steps 5000", "5000", "5000"}}) {
        Result r = RunGame(std::string("bench triggers ") + c.Arguments);
        EXPECT_EQ(r.ExitCode, 0) << r.Out;
        // regex_match has to cover the whole output, so an extra line fails the test. The timings
        // vary between runs, and only their form is checked.
        EXPECT_TRUE(std::regex_match(
            r.Out, std::regex(std::string("triggers ") + c.Count + " steps " + c.Steps +
                              " entered " + c.Count + " exited " + c.Count +
                              " us_per_step [0-9]+\\.[0-9]+ us_per_frame [0-9]+\\.[0-9]+ "
                              "build_ms [0-9]+\\.[0-9]\n")))
            << r.Out;
    }
    // Two boxes a step, where the passing case above has 5000 boxes in 5000 steps, one a step.
    Result skipped = RunGame("bench triggers --count 200 --steps 100");
    EXPECT_EQ(skipped.ExitCode, 1) << skipped.Out;
    EXPECT_NE(skipped.Out.find("not every box was entered and left exactly once"),
              std::string::npos)
        << skipped.Out;
}

TEST(BenchTriggers, RefusesCountsBelowOne) {
    EXPECT_NE(RunGame("bench triggers --count 0").ExitCode, 0);
    EXPECT_NE(RunGame("bench triggers --steps -3").ExitCode, 0);
}

}  // namespace
}  // namespace mr
