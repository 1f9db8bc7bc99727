#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "e2e/GameProcess.h"
#include "e2e/TraceRead.h"

namespace mr::test {
namespace {

// The scripts beside this test, in the source tree next to the game's data.
const std::filesystem::path Scripts =
    std::filesystem::path(MR_SOURCE_DATA_DIR).parent_path() / "tests" / "e2e" / "data";

// The whole loop of a level from a new game, headless, with one input script: the main menu's
// start, level 1 steered to its finisher, the boss fight tapped through, then the won-level
// screens: the unlock screen's ad (a monster waits: the beaten boss's), the multiplier's ad,
// and the next level's scene.
class LevelLoopTest : public testing::Test {
protected:
    void SetUp() override {
        _run = RunGameProcess({"headless", "--frames", "4200", "--trace", "--input",
                               (Scripts / "LevelLoop.jsonl").string(), "--store", Store()});
    }
    std::string Store() const { return (_dir.Path() / "store.db").string(); }
    std::string Stored(const std::string& key) const {
        return RunGameProcess({"store", "get", key, "--store", Store()}).Out;
    }

    TempDir _dir;
    ProcessResult _run;
};

TEST_F(LevelLoopTest, AWonLevelGoesThroughVictoryUnlockAndMultiplierToTheNextLevel) {
    ASSERT_EQ(0, _run.ExitCode) << _run.Out;
    std::vector<std::string> flow;
    std::istringstream lines(_run.Out);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("scene ", 0) == 0) {
            flow.push_back(line);
        }
        for (const TraceEntry& e : ReadTrace(line)) {
            if (e.Event == "screen") {
                flow.push_back(e.Keys.at("name"));
            } else if (e.Event == "level_won" || e.Event == "unlock" || e.Event == "reward") {
                flow.push_back(e.Event);
            }
        }
    }
    EXPECT_EQ(
        flow,
        (std::vector<std::string>{
            "scene 0 Boot", "scene 1 Level1", "MainMenuScreenState", "GameLoopScreenState",
            "BossFightScreenState", "level_won", "VictoryMenuScreenState", "MonsterUnlockScreen",
            "unlock", "MoneyMultiplierScreen", "reward", "scene 2 Level2", "MainMenuScreenState"}));
    std::string unlocked;
    for (const TraceEntry& e : ReadTrace(_run.Out)) {
        if (e.Event == "level_won") {
            EXPECT_GT(std::stoi(e.Keys.at("score")), 0);
        } else if (e.Event == "unlock") {
            unlocked = e.Keys.at("monster");
        }
    }
    // The beaten boss's family, by its display name.
    EXPECT_EQ("Cinder Husk", unlocked);
    // The level record advanced and was saved; the unlocked monster is owned.
    EXPECT_NE(std::string::npos, Stored("GameData").find("\\\"LevelNumber\\\":2,"))
        << Stored("GameData");
    EXPECT_NE(std::string::npos, Stored("MonstersSaveSystem").find("\\\"CinderHusk"));
}

}  // namespace
}  // namespace mr::test
