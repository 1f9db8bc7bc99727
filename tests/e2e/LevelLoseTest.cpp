#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "e2e/GameProcess.h"
#include "e2e/TraceRead.h"

namespace mr::test {
namespace {

// Headless runs of the game from its boot scene over one store file, with input scripts.
class LevelLoseTest : public testing::Test {
protected:
    ProcessResult Run(const std::string& script, int frames, bool withStderr = false) {
        const std::string input =
            (_dir.Path() / ("input" + std::to_string(_runs++) + ".jsonl")).string();
        std::ofstream(input) << script;
        return RunGameProcess({"headless", "--frames", std::to_string(frames), "--trace", "--input",
                               input, "--store", Store()},
                              withStderr);
    }
    std::string Store() const { return (_dir.Path() / "store.db").string(); }
    std::string SavedGame() const {
        return RunGameProcess({"store", "get", "GameData", "--store", Store()}).Out;
    }
    void NewStore() { std::filesystem::remove(_dir.Path() / "store.db"); }

    // The run's scene lines and its screen, loss and death events, in the output's order.
    static std::vector<std::string> Flow(const std::string& out) {
        std::vector<std::string> flow;
        std::istringstream lines(out);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.rfind("scene ", 0) == 0 || line.rfind("frames ", 0) == 0) {
                flow.push_back(line);
                continue;
            }
            for (const TraceEntry& e : ReadTrace(line)) {
                if (e.Event == "screen") {
                    flow.push_back("screen " + e.Keys.at("name"));
                } else if (e.Event == "level_lost" || e.Event == "death") {
                    flow.push_back(e.Event);
                }
            }
        }
        return flow;
    }
    static int Count(const std::string& out, const std::string& event) {
        int n = 0;
        for (const TraceEntry& e : ReadTrace(out)) {
            n += e.Event == event ? 1 : 0;
        }
        return n;
    }

    TempDir _dir;
    int _runs = 0;
};

// Start, a tap on the start button after it hid with the main menu, the runner's death at a
// wall of the first level, then the lose screen's restart.
constexpr const char* LoseAndRestart = R"({"frame": 20, "tap": "GameStartButton"}
{"frame": 100, "tap": "GameStartButton"}
{"frame": 2200, "tap": "RestartButton"}
)";

TEST_F(LevelLoseTest, DeathAtAWallShowsTheLoseScreenAndRestartLoadsTheSameLevelWithTheSaveKept) {
    const ProcessResult run = Run(LoseAndRestart, 2300);
    ASSERT_EQ(0, run.ExitCode) << run.Out;
    EXPECT_EQ(Flow(run.Out),
              (std::vector<std::string>{
                  "scene 0 Boot", "scene 1 Level1", "screen MainMenuScreenState",
                  "screen GameLoopScreenState", "level_lost", "screen LooseMenuScreenState",
                  "death", "scene 1 Level1", "screen MainMenuScreenState", "frames 2300 scene 1"}));
    // The blow that killed was a wall's.
    const std::vector<TraceEntry> trace = ReadTrace(run.Out);
    int deathFrame = -1, lastWallHit = -2;
    for (const TraceEntry& e : trace) {
        if (e.Event == "wall_hit" && deathFrame < 0) {
            lastWallHit = e.Frame;
        } else if (e.Event == "death") {
            deathFrame = e.Frame;
        }
    }
    EXPECT_EQ(deathFrame, lastWallHit);
    const std::string afterRestart = SavedGame();

    // The saved game is the new game's, as before the lost level.
    NewStore();
    ASSERT_EQ(0, Run(LoseAndRestart, 10).ExitCode);
    EXPECT_EQ(SavedGame(), afterRestart);
}

TEST_F(LevelLoseTest, TapOnAButtonTheSceneLacksIsAnErrorNamingTheLine) {
    const ProcessResult run = Run(R"({"frame": 20, "tap": "GameStartButton"}

{"frame": 30, "tap": "NoSuchButton"}
)",
                                  60, true);
    EXPECT_EQ(1, run.ExitCode);
    EXPECT_NE(std::string::npos, run.Out.find("line 3: no active button \"NoSuchButton\""))
        << run.Out;
}

TEST_F(LevelLoseTest, VibrationSwitchedOffStaysOffAfterARestartAndNoPulsePlays) {
    const ProcessResult off = Run(R"({"frame": 10, "tap": "VibrationButton"})", 30);
    ASSERT_EQ(0, off.ExitCode) << off.Out;
    EXPECT_NE(std::string::npos, off.Out.find("setting vibration=off")) << off.Out;

    // The next program start: the saved switch is applied before anything plays.
    const ProcessResult run = Run(R"({"frame": 20, "tap": "GameStartButton"})", 600);
    ASSERT_EQ(0, run.ExitCode) << run.Out;
    EXPECT_NE(std::string::npos, run.Out.find("setting vibration=off"));
    EXPECT_EQ(std::string::npos, run.Out.find("setting vibration=on"));
    EXPECT_GT(Count(run.Out, "coin"), 0);
    EXPECT_GT(Count(run.Out, "wall_hit"), 0);
    EXPECT_EQ(0, Count(run.Out, "haptic"));

    // Switched on again, the same run pulses.
    ASSERT_EQ(0, Run(R"({"frame": 10, "tap": "VibrationButton"})", 30).ExitCode);
    const ProcessResult on = Run(R"({"frame": 20, "tap": "GameStartButton"})", 600);
    EXPECT_GE(Count(on.Out, "haptic"), Count(on.Out, "coin"));
}

}  // namespace
}  // namespace mr::test
