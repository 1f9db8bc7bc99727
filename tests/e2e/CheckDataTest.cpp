/*
 * Runs the game's check-data command as a separate process on deliberately damaged copies of the
 * real data, and checks its output and exit code. Each row of a table describes one text edit; the
 * parameterised test copies the whole data folder to a temporary place, applies the edit, runs the
 * command there and looks for the expected line. Every case starts from a fresh copy, so the edits
 * never add up. Bad data must give exit code 1, a data folder that does not exist gives 2.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/GameProcess.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so the search for `From` then fails the test
// instead of passing unnoticed.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One broken copy of the game's data: `file` gets `from` replaced by `to` (its first
// occurrence), and check-data must print `expected` as one of its lines.
struct Breakage {
    // Appears just in failure messages; it does not affect the run.
    const char* Kind;
    // Relative to the data folder.
    const char* File;
    // Matched character for character, spacing included, so reformatting a data file can break a
    // row.
    const char* From;
    const char* To;
    const char* Expected;  // the start of the line: file, object path, field
};

// Each edit should cause the fault it names. For example, 1e39 is valid JSON and fits a double but
// exceeds the largest float, about 3.4e38, and layer 40 lies outside 0 to 31. Some expected texts
// stop early, as after "bad JSON: ", to leave the rest of the message free.
const Breakage Breakages[] = {
    {"bad JSON", "scenes/Level2.json", "\"roads\": [", "\"roads\": [[",
     "scenes/Level2.json: -: -: bad JSON: "},
    {"unknown component", "scenes/Level1.json", "\"type\": \"RoadMeshCreator\"",
     "\"type\": \"RoadMeshMaker\"",
     "scenes/Level1.json: Road1: -: unknown component type \"RoadMeshMaker\""},
    {"unknown field", "scenes/Level1.json", "\"_autoMoveForward\"", "\"_autoMoveForwards\"",
     "scenes/Level1.json: Road1: RoadSegment._autoMoveForwards: unknown field"},
    {"wrong type", "scenes/Level1.json", "\"_roadWidth\": 3.0", "\"_roadWidth\": \"wide\"",
     "scenes/Level1.json: Road1: RoadMeshCreator._roadWidth: expected a number"},
    {"number too large for a float", "scenes/Level1.json", "\"_roadWidth\": 3.0",
     "\"_roadWidth\": 1e39", "scenes/Level1.json: Road1: RoadMeshCreator._roadWidth: "},
    {"number out of range", "scenes/Level1.json", "\"name\": \"Road1\",",
     "\"name\": \"Road1\", \"layer\": 40,", "scenes/Level1.json: Road1: layer: must be 0 to 31"},
    {"missing template", "scenes/Level1.json", "\"template\": \"Coin\"", "\"template\": \"Coins\"",
     "scenes/Level1.json: Track/StartCoins: -: templates/Coins.json: no such template"},
    {"missing resource in the level shell", "shells/LevelShell.json", "\"Materials/Meadow\"",
     "\"Materials/Marsh\"",
     "shells/LevelShell.json: Meadow: Renderer._material: resources/Materials/Marsh.json: no "
     "such data asset"},
    {"missing shell", "scenes/Level3.json", "\"shell\": \"LevelShell\"", "\"shell\": \"LevelShel\"",
     "scenes/Level3.json: -: shell: shells/LevelShel.json: no such shell"},
    {"scene member the shell has no slot for", "scenes/Level5.json", "\"track\": [", "\"trakc\": [",
     "scenes/Level5.json: -: -: unknown member \"trakc\""},
    {"override of an object the scene lacks", "scenes/Level4.json", "\"Player/MainCamera\"",
     "\"Player/MainCamra\"",
     "scenes/Level4.json: Player/MainCamra: override: no such object in the scene"},
    {"bad field of a data asset", "resources/Evolutions/Boy.json", "{", "{\"_bogus\": 1, ",
     "resources/Evolutions/Boy.json: -: _bogus: unknown field"},
    {"template that includes itself", "templates/Coin.json", "\"children\": [",
     "\"children\": [{\"template\": \"Coin\"}, ", "templates/Coin.json: Coin/Coin/Coin/"},
    {"transition to no road", "scenes/Level1.json", "\"_targetRoads\": [\"Road2\"]",
     "\"_targetRoads\": []",
     "scenes/Level1.json: Transition: TransitionSegment._targetRoads: the transition leads to "
     "no road"},
    {"transition off the track", "scenes/Level1.json", "\"position\": [0, 1, 141]",
     "\"position\": [30, 1, 141]",
     "scenes/Level1.json: Transition: TransitionSegment._trigger: the trigger lies on no road"},
    {"level without a finisher", "scenes/Level1.json", "\"template\": \"Finisher/Finisher\"",
     "\"template\": \"Coin\"", "scenes/Level1.json: -: Finisher: a level without a finisher"},
    {"catalogue ID that does not exist", "resources/FinisherFightsConfiguration.json",
     "\"MonsterData\": 10", "\"MonsterData\": 999",
     "resources/FinisherFightsConfiguration.json: -: MonstersOrder[1].MonsterData: no monster "
     "with catalogue ID 999"},
};

class CheckDataBreakage : public testing::TestWithParam<Breakage> {};

TEST_P(CheckDataBreakage, IsReportedWithItsFileObjectAndFieldAndFails) {
    const Breakage& b = GetParam();
    test::TempDir dir;
    const fs::path data = dir.Path() / "data";
    // The recursive option brings the subfolders along; the copy also creates `data`, which does
    // not exist yet.
    fs::copy(MR_SOURCE_DATA_DIR, data, fs::copy_options::recursive);
    std::string text = ReadAll(data / b.File);
    size_t at = text.find(b.From);
    ASSERT_NE(std::string::npos, at) << b.Kind << ": the data changed under the test";
    // The length removed is that of `From`, so `To` may be longer or shorter.
    text.replace(at, std::string(b.From).size(), b.To);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the game process reads it.
    std::ofstream(data / b.File) << text;

    test::ProcessResult run = test::RunGameProcess({"check-data", "--data", data.string()});
    EXPECT_EQ(1, run.ExitCode) << b.Kind << "\n" << run.Out;
    bool found = false;
    std::istringstream lines(run.Out);
    for (std::string line; std::getline(lines, line);) {
        // One edit may produce several lines, in any order; a single match is enough.
        found = found || line.starts_with(b.Expected);
    }
    EXPECT_TRUE(found) << b.Kind << ": no line starting with\n  " << b.Expected << "\nin\n"
                       << run.Out;
}

// Cases are numbered by their position in the table, so a row inserted in the middle renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(EachKind, CheckDataBreakage, testing::ValuesIn(Breakages));

TEST(CheckData, AMissingDataFolderIsAUsageError) {
    test::TempDir dir;
    // The temporary folder exists but "none" is never created in it.
    test::ProcessResult run =
        test::RunGameProcess({"check-data", "--data", (dir.Path() / "none").string()}, true);
    EXPECT_EQ(2, run.ExitCode) << run.Out;
}

}  // namespace
}  // namespace mr
