/*
 * Feeds the game executable a valid and then a faulty pointer script through one temporary file,
 * and judges each run by its exit code and printed text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "GameProcess.h"

namespace mr {
namespace {

using test::ProcessResult;
using test::RunGameProcess;

// `headless --input FILE`: the run's pointer comes from a script; a bad script stops the run
// before it starts, naming the line.
class HeadlessInputTest : public testing::Test {
protected:
    ProcessResult Headless(const std::string& script) {
        // The temporary stream closes at the end of this statement, so the script is on disk
        // before the process starts; opening truncates, so a second call replaces the first
        // script.
        std::ofstream(_input) << script;
        return RunGameProcess(
            {"headless", "--frames", "4", "--store", _store.string(), "--input", _input.string()},
            true);
    }

    // Declared first because the two paths below are initialised from it.
    test::TempDir _dir;
    std::filesystem::path _store = _dir.Path() / "store.db";
    std::filesystem::path _input = _dir.Path() / "input.jsonl";
};

TEST_F(HeadlessInputTest, ScriptedRunPlaysAndBadLinesAreNamed) {
    ProcessResult good = Headless(
        "{\"screen\": [720, 1280]}\n"
        "{\"frame\": 1, \"x\": 360, \"y\": 200, \"down\": true}\n"
        "{\"frame\": 3, \"x\": 400, \"y\": 200, \"down\": false}\n");
    EXPECT_EQ(0, good.ExitCode) << good.Out;
    EXPECT_NE(good.Out.find("frames 4 scene 1"), std::string::npos) << good.Out;

    ProcessResult bad = Headless(
        "{\"frame\": 1, \"x\": 360, \"y\": 200, \"down\": true}\n"
        "{\"frame\": 2, \"x\": 360, \"y\": 200}\n");
    EXPECT_NE(0, bad.ExitCode);
    EXPECT_NE(bad.Out.find("input.jsonl: line 2: missing \"down\""), std::string::npos) << bad.Out;
    EXPECT_EQ(bad.Out.find("scene 0"), std::string::npos) << "the run started: " << bad.Out;
}

}  // namespace
}  // namespace mr
