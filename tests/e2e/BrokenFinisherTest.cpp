#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TempDir.h"
#include "e2e/GameProcess.h"
#include "e2e/TraceRead.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

// A copy of the game's data with one finisher fault: `file` gets `from` replaced by `to`.
// Each load of level 1 must report it in exactly one error line holding `expected` and the
// scene file; the level still runs, is lost at the walls and restarts.
struct Fault {
    const char* Kind;
    const char* File;
    const char* From;
    const char* To;
    const char* Expected;
};

const Fault Faults[] = {
    {"no finisher", "scenes/Level1.json",
     R"({"template": "Finisher/Finisher", "name": "Finisher", "position": [8, 0, 300]})",
     R"({"name": "NoFinisher", "position": [8, 0, 300]})",
     "level scene \"Level1.json\" has no active Finisher"},
    {"no boss place", "templates/Finisher/Finisher.json", R"(, "_spawnPoint": "BossPlace")", "",
     "has no _spawnPoint"},
    {"no line", "templates/Finisher/Finisher.json",
     R"("_bossDefeatStage": ".", "_multipliersLine": "MultipliersLine")",
     R"("_bossDefeatStage": ".")", "no _multipliersLine"},
    {"boss ID not in the catalogue", "resources/FinisherFightsConfiguration.json",
     R"("MonsterData": 37)", R"("MonsterData": 999)",
     "the boss names a monster the catalogue does not have (Invalid ID: 999)"},
};

class BrokenFinisher : public testing::TestWithParam<Fault> {};

TEST_P(BrokenFinisher, IsReportedOncePerLoadAndTheLevelCanBeLostAndRestarted) {
    const Fault& f = GetParam();
    test::TempDir dir;
    const fs::path data = dir.Path() / "data";
    fs::copy(MR_SOURCE_DATA_DIR, data, fs::copy_options::recursive);
    std::stringstream text;
    text << std::ifstream(data / f.File).rdbuf();
    std::string content = text.str();
    const size_t at = content.find(f.From);
    ASSERT_NE(at, std::string::npos) << f.Kind << ": the data changed under the test";
    content.replace(at, std::string(f.From).size(), f.To);
    std::ofstream(data / f.File) << content;
    const fs::path script = dir.Path() / "tap.jsonl";
    // Starts the run, which ends at the walls, then restarts from the lose screen.
    std::ofstream(script) << R"({"frame": 20, "tap": "StartButton"}
{"frame": 2300, "tap": "RestartButton"}
)";
    const test::ProcessResult run = test::RunGameProcess(
        {"headless", "--data", data.string(), "--frames", "2400", "--seed", "7", "--store",
         (dir.Path() / "store.db").string(), "--input", script.string(), "--trace"},
        true);
    ASSERT_EQ(run.ExitCode, 0) << f.Kind << "\n" << run.Out;

    // Error lines go to stderr, read together with stdout: an error may follow a trace line's
    // text without a line break, so each "[error]" starts a report.
    int reports = 0;
    for (size_t at = run.Out.find("[error]"); at != std::string::npos;
         at = run.Out.find("[error]", at + 1)) {
        const std::string report = run.Out.substr(at, run.Out.find('\n', at) - at);
        if (report.find(f.Expected) != std::string::npos) {
            ++reports;
            EXPECT_NE(report.find("Level1.json"), std::string::npos) << report;
        }
    }
    int loads = 0;
    int lost = 0;
    int finisher = 0;
    std::istringstream lines(run.Out);
    for (std::string line; std::getline(lines, line);) {
        loads += line == "scene 1 Level1" ? 1 : 0;
        lost += line.ends_with(" level_lost") ? 1 : 0;
        finisher += line.ends_with(" finisher") ? 1 : 0;
    }
    EXPECT_EQ(loads, 2) << f.Kind << "\n" << run.Out;
    EXPECT_EQ(reports, loads) << f.Kind << "\n" << run.Out;
    EXPECT_EQ(lost, 1) << f.Kind;
    EXPECT_EQ(finisher, 0) << f.Kind;
}

INSTANTIATE_TEST_SUITE_P(EachFault, BrokenFinisher, testing::ValuesIn(Faults));

}  // namespace
}  // namespace mr
