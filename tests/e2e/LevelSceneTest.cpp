#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "e2e/GameProcess.h"
#include "e2e/TraceRead.h"

namespace mr {
namespace {

// The keys of the `t` lines of a trace, by frame.
std::map<int, std::map<std::string, std::string>> Samples(const std::string& out) {
    std::map<int, std::map<std::string, std::string>> samples;
    for (const test::TraceEntry& entry : test::ReadTrace(out)) {
        if (entry.IsSample()) {
            samples[entry.Frame] = entry.Keys;
        }
    }
    return samples;
}

// The level scene played headless: a tap on the start control at frame 20, then a drag of
// 500 pixels to the right (sensitivity 0.01: 5 units, far past the lane limit of 2.4), then
// 200 pixels back, on a straight road of 120 units.
TEST(LevelScene, RunStartsWithTheTapFollowsTheDragInTheLaneAndStopsAtTheFinisher) {
    test::TempDir dir;
    const std::string input = (dir.Path() / "input.jsonl").string();
    std::ofstream(input) << R"({"frame": 20, "x": 540, "y": 900, "down": true}
{"frame": 22, "x": 540, "y": 900, "down": false}
{"frame": 60, "x": 300, "y": 600, "down": true}
{"frame": 70, "x": 550, "y": 600, "down": true}
{"frame": 80, "x": 800, "y": 600, "down": true}
{"frame": 100, "x": 600, "y": 600, "down": true}
{"frame": 110, "x": 600, "y": 600, "down": false}
)";
    test::ProcessResult run = test::RunGameProcess(
        {"headless", "--scene", std::string(MR_SOURCE_DATA_DIR) + "/scenes/Level.json", "--frames",
         "1200", "--trace", "--input", input, "--store", (dir.Path() / "store.db").string()},
        true);
    ASSERT_EQ(0, run.ExitCode) << run.Out;
    auto samples = Samples(run.Out);
    ASSERT_EQ(120u, samples.size()) << run.Out;
    auto number = [&](int frame, const char* key) { return std::stof(samples[frame].at(key)); };

    // Nothing moves before the start press.
    EXPECT_FLOAT_EQ(0.0f, number(20, "z"));
    EXPECT_GT(number(30, "z"), 0.0f);
    // A sample is taken after its frame, and a script line acts from its own frame on: the
    // press alone moves nothing, 250 pixels reach the lane edge, 500 stay pinned there, and
    // 200 back come off the edge at once.
    EXPECT_FLOAT_EQ(0.0f, number(70, "offset"));
    EXPECT_NEAR(2.4f, number(80, "offset"), 1e-3f);
    EXPECT_NEAR(2.4f, number(90, "offset"), 1e-3f);
    EXPECT_NEAR(0.4f, number(110, "offset"), 1e-3f);
    float lastZ = 0.0f;
    for (auto& [frame, keys] : samples) {
        EXPECT_LE(std::abs(number(frame, "offset")), 2.4f + 1e-3f) << frame;
        EXPECT_GE(number(frame, "z"), lastZ) << frame;
        lastZ = number(frame, "z");
        EXPECT_EQ("20", keys.at("health")) << frame;
        EXPECT_EQ("Runner", keys.at("monster")) << frame;
    }
    // The finisher at z = 70 stops the runner at its attack point, 3 units on: it stays there.
    EXPECT_NEAR(73.0f, number(1100, "z"), 0.1f);
    EXPECT_FLOAT_EQ(number(1100, "z"), number(1200, "z"));
}

}  // namespace
}  // namespace mr
