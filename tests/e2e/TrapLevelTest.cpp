#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/GameProcess.h"
#include "e2e/TraceRead.h"

namespace mr {
namespace {

// Level 2 played by a tap on the start control and nothing else: the runner keeps to the
// centre line through the barrel, the lava, the fence, the passive zone and the live electric
// gates (their button lies off the centre), then the cart and the door of the second road.
// Each of them costs health and the breakable ones give rage; the level's health budget lets
// the runner reach the end of the track.
TEST(TrapLevel, ATapToStartRunLosesHealthAndGainsRageAtTheTraps) {
    test::TempDir dir;
    const std::string input = (dir.Path() / "input.jsonl").string();
    std::ofstream(input) << R"({"frame": 20, "x": 540, "y": 900, "down": true}
{"frame": 22, "x": 540, "y": 900, "down": false}
)";
    const std::string scene = std::string(MR_SOURCE_DATA_DIR) + "/scenes/Level2.json";
    test::ProcessResult run =
        test::RunGameProcess({"headless", "--scene", scene, "--frames", "2400", "--trace",
                              "--input", input, "--store", (dir.Path() / "store.db").string()},
                             true);
    ASSERT_EQ(0, run.ExitCode) << run.Out;
    std::vector<test::TraceEntry> samples;
    bool died = false;
    for (test::TraceEntry& entry : test::ReadTrace(run.Out)) {
        died = died || entry.Event == "death";
        if (entry.IsSample()) {
            samples.push_back(std::move(entry));
        }
    }
    ASSERT_FALSE(samples.empty()) << run.Out;
    EXPECT_FALSE(died);
    // Health and rage at the start, after the traps of the first road (before the
    // transition) and at the end.
    auto at = [&](float z, const std::string& segment) {
        for (const test::TraceEntry& s : samples) {
            if (s.Keys.at("segment") == segment && s.Number("z") >= z) {
                return s;
            }
        }
        return samples.back();
    };
    const test::TraceEntry start = at(25.0f, "Road1");
    const test::TraceEntry firstRoad = at(135.0f, "Road1");
    const test::TraceEntry end = at(250.0f, "Road2");
    EXPECT_EQ(start.Number("health"), 20.0f);
    EXPECT_EQ(start.Number("rage"), 0.0f);
    // Barrel 2, lava ticks, fence 1, passive zone ticks, electric gates 1.
    EXPECT_LE(firstRoad.Number("health"), 13.0f) << run.Out;
    EXPECT_GE(firstRoad.Number("rage"), 0.2f);
    EXPECT_LT(end.Number("health"), firstRoad.Number("health"));
    EXPECT_GT(end.Number("health"), 0.0f);
    EXPECT_GT(end.Number("rage"), firstRoad.Number("rage"));
}

}  // namespace
}  // namespace mr
