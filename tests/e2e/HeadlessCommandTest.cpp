#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "frame/save/GameData.h"
#include "frame/save/SavedGameText.h"
#include "platform/serialization/JsonFloat.h"

namespace mr {
namespace {

using test::ProcessResult;
using test::RunGameProcess;

class HeadlessCommandTest : public testing::Test {
protected:
    ProcessResult Headless(std::vector<std::string> args, bool withStderr = false) {
        args.insert(args.begin(), "headless");
        args.insert(args.end(), {"--store", _store.string()});
        return RunGameProcess(args, withStderr);
    }
    ProcessResult Store(std::vector<std::string> args) {
        args.insert(args.begin(), "store");
        args.insert(args.end(), {"--store", _store.string()});
        return RunGameProcess(args);
    }

    test::TempDir _dir;
    std::filesystem::path _store = _dir.Path() / "store.db";
};

TEST_F(HeadlessCommandTest, FirstRunBootsIntoLevelOneAndStoresANewGame) {
    ProcessResult run = Headless({"--frames", "3"});
    EXPECT_EQ(0, run.ExitCode);
    EXPECT_EQ("scene 0 Boot\nscene 1 Level1\nframes 3 scene 1\n", run.Out);

    // The new game as saved; what level 1's own pieces store beside it (the money counter,
    // the owned monsters its gates read) is theirs to test.
    EXPECT_EQ(Json(SavedGameText::Write(*GameData::CreateNewGameData())).dump() + "\n",
              Store({"get", "GameData"}).Out);
    // The level's money object stores a balance of 0 on a store without one.
    EXPECT_EQ("0\n", Store({"get", "PlayerMoney"}).Out);
}

TEST_F(HeadlessCommandTest, StoredGameLoadsItsLevelAndStaysUnchanged) {
    std::shared_ptr<GameData> game = GameData::CreateNewGameData();
    game->LevelData = {7, 7, 1, 1, 2};
    const std::string stored = SavedGameText::Write(*game);
    ASSERT_EQ(0, Store({"set", "GameData", "string", stored}).ExitCode);

    ProcessResult run = Headless({"--frames", "3", "--seed", "5"});
    EXPECT_EQ(0, run.ExitCode);
    EXPECT_EQ("scene 0 Boot\nscene 7 Level7\nframes 3 scene 7\n", run.Out);
    EXPECT_EQ(Json(stored).dump() + "\n", Store({"get", "GameData"}).Out);
}

TEST_F(HeadlessCommandTest, ZeroFramesStayInTheBootScene) {
    ProcessResult run = Headless({"--frames", "0"});
    EXPECT_EQ(0, run.ExitCode);
    EXPECT_EQ("scene 0 Boot\nframes 0 scene 0\n", run.Out);
}

TEST_F(HeadlessCommandTest, WrongUseAndFailuresExitWithAMessage) {
    struct Case {
        std::vector<std::string> Args;
        int ExitCode;
        std::string Message;  // a part of the output
    };
    const std::vector<Case> cases = {
        {{}, 2, "--frames"},
        {{"--frames", "-1"}, 2, "--frames"},
        // Once a 300-digit range.
        {{"--frames", "-5"}, 2, "-5 is not a whole number from 0 to 2147483647"},
        {{"--frames", "1", "--input", _dir.Path().string()}, 2, "is a folder, not a file"},
        {{"--frames", "x"}, 2, "--frames"},
        {{"--frames", "1", "--data", (_dir.Path() / "none").string()}, 1, "none"},
    };
    for (const Case& c : cases) {
        ProcessResult run = Headless(c.Args, true);
        EXPECT_EQ(c.ExitCode, run.ExitCode) << run.Out;
        EXPECT_NE(std::string::npos, run.Out.find(c.Message)) << run.Out;
    }
    // A store path that is a folder.
    ProcessResult run =
        RunGameProcess({"headless", "--frames", "1", "--store", _dir.Path().string()}, true);
    EXPECT_EQ(1, run.ExitCode);
    EXPECT_NE(std::string::npos, run.Out.find(_dir.Path().string())) << run.Out;
}

// A level that cannot load left the run in the boot scene with exit 0, so CI never noticed a
// broken level; the error names the file without the JSON library's codes.
TEST_F(HeadlessCommandTest, LevelThatCannotLoadExitsWithOne) {
    const std::filesystem::path data = _dir.Path() / "data";
    std::filesystem::copy(MR_SOURCE_DATA_DIR, data, std::filesystem::copy_options::recursive);
    const std::filesystem::path level = data / "scenes" / "Level1.json";
    std::ofstream(level, std::ios::trunc) << "{\"objects\": [";
    ProcessResult run = Headless({"--frames", "3", "--data", data.string()}, true);
    EXPECT_EQ(1, run.ExitCode) << run.Out;
    EXPECT_NE(std::string::npos, run.Out.find(level.string() + ": not valid JSON")) << run.Out;
    EXPECT_EQ(std::string::npos, run.Out.find("json.exception")) << run.Out;
}

// --scene with a file of the scene list runs it under its build index and name.
TEST_F(HeadlessCommandTest, SceneFileOfTheListKeepsItsIndex) {
    const std::string level = std::string(MR_SOURCE_DATA_DIR) + "/scenes/Level1.json";
    ProcessResult run = Headless({"--frames", "1", "--scene", level});
    EXPECT_EQ(0, run.ExitCode);
    EXPECT_EQ("scene 1 Level1\nframes 1 scene 1\n", run.Out);
}

}  // namespace
}  // namespace mr
